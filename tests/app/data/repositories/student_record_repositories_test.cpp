/*
 * Tests the evaluation, specialist evaluation, anecdotal record and submission repositories
 * against the cloud database of the RepositoryTest fixture. Each repository is built from the
 * fixture's auth(), db() and kYear, so its writes land below yearPath() or below the user's
 * settings. A test acts through repository calls, then checks raw documents with stored() and
 * exists(), or watches a stream through a StreamProbe. The fixed clock stamps every write with
 * kNow, and clock.advanceSecs moves it forward so that later stamps can be told apart from earlier
 * ones.
 */
#include "app/data/repositories/anecdotal_record_repository.h"
#include "app/data/repositories/evaluation_repository.h"
#include "app/data/repositories/specialist_evaluation_repository.h"
#include "app/data/repositories/submission_repository.h"
#include "tests/app/data/repositories/repository_test.h"

namespace quillory {
namespace {

using test::await;
using test::sameFields;

// Holds both the homeroom and the specialist evaluation repository, so one test can check where
// each of them writes.
class EvaluationRepositoryTest : public test::RepositoryTest {
protected:
    // Only subject and areas are set here, so the updatedAt seen in the stored document must come
    // from the repository's own stamp.
    static Evaluation plan(const QString& subject, QList<EvaluationArea> areas) {
        return Evaluation{.subject = subject, .areas = std::move(areas)};
    }

    EvaluationRepository evaluations{auth(), db(), kYear};
    SpecialistEvaluationRepository specialist{auth(), db(), kYear};
};

// The second upsert of 국어 replaces the area list whole instead of merging it: area_1 disappears
// and area_2's order goes from 1 to 0.
TEST_F(EvaluationRepositoryTest, PlansReplaceTheirAreasWholeAndListBySubject) {
    // The probe is opened before any write, so its first value is nullopt for a subject that has
    // no document.
    test::StreamProbe<std::optional<Evaluation>> korean(evaluations.watchBySubject("국어"));
    EXPECT_EQ(korean.latest(), std::nullopt);

    await(evaluations.upsertEvaluation(plan("국어", {{"area_1", "듣기", 0}, {"area_2", "쓰기", 1}})));
    await(evaluations.upsertEvaluation(plan("국어", {{"area_2", "쓰기", 0}})));
    // A plan with an empty area list still creates a document, which is why 과학 shows up in the
    // listing below.
    await(evaluations.upsertEvaluation(plan("과학", {})));
    ASSERT_TRUE(exists(yearPath() + "/evaluations/국어"));
    const QVariantMap document = stored(yearPath() + "/evaluations/국어");
    EXPECT_TRUE(sameFields(
        document, {{"subject", "국어"},
                   {"areas", QVariantList{QVariantMap{{"id", "area_2"}, {"name", "쓰기"}, {"order", 0}}}},
                   {"updatedAt", at(kNow)}}));
    // The predicate waits for the snapshot with one area, because earlier snapshots from the first
    // upsert may still carry two.
    EXPECT_EQ(korean.latest([](const auto& plan) { return plan && plan->areas.size() == 1; })->updatedAt,
              kNow);

    test::StreamProbe<QList<Evaluation>> all(evaluations.watchEvaluations());
    QStringList subjects;
    for (const Evaluation& e : all.latest())
        subjects.append(e.subject);
    // The listing is ordered by subject, not by write order: 과학 was written last but comes first.
    EXPECT_EQ(subjects, (QStringList{"과학", "국어"}));
}

// Comments for the same pupil and subject in different areas are merged into one result whose
// comments map is keyed by area id, so the second call does not overwrite the first.
TEST_F(EvaluationRepositoryTest, ACommentJoinsThePupilsOtherAreas) {
    await(evaluations.updateAreaComment("area_b", "s1", "국어", "또박또박 읽음"));
    await(evaluations.updateAreaComment("area_a", "s1", "국어", "경청함"));
    const QList<EvaluationResult> results = await(evaluations.getResults("국어"));
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].comments,
              (QMap<QString, QString>{{"area_a", "경청함"}, {"area_b", "또박또박 읽음"}}));
    // The live stream must give exactly the list that the one-shot getResults returned.
    test::StreamProbe<QList<EvaluationResult>> live(evaluations.watchResults("국어"));
    EXPECT_EQ(live.latest(), results);

    // The specialist result is stored under the subject at the id 3_2_15, and it records grade 3
    // and class 2 next to the comment map.
    await(specialist.updateAreaComment("area_a", 2, 3, "3_2_15", "음악", "리듬감이 좋음"));
    EXPECT_TRUE(sameFields(stored(yearPath() + "/specialistEvaluations/음악/results/3_2_15"),
                           {{"grade", 3},
                            {"classNumber", 2},
                            {"comments", QVariantMap{{"area_a", "리듬감이 좋음"}}},
                            {"updatedAt", at(kNow)}}));
}

// The homeroom order lives in the user's settings and the specialist order in the year's
// specialistSettings, and both readers drop malformed values.
TEST_F(EvaluationRepositoryTest, SubjectOrdersReadOnlyTexts) {
    test::StreamProbe<QStringList> order(evaluations.watchSubjectOrder());
    // With no settings document the order is an empty list, not an error.
    EXPECT_EQ(order.latest(), QStringList{});
    await(evaluations.updateSubjectOrder({"수학", "국어"}));
    EXPECT_EQ(order.latest([](const QStringList& subjects) { return !subjects.isEmpty(); }),
              (QStringList{"수학", "국어"}));
    // This path has no year segment, so the homeroom subject order is shared across school years.
    EXPECT_TRUE(sameFields(stored("users/" + uid + "/settings/evaluation_ui"),
                           {{"subjectOrder", QVariantList{"수학", "국어"}}, {"updatedAt", at(kNow)}}));

    // subjectOrder stored as a single string instead of a list is read as an empty order.
    write(yearPath() + "/specialistSettings/evaluation_ui", {{"subjectOrder", "음악"}});
    test::StreamProbe<QStringList> specialistOrder(specialist.watchSubjectOrder());
    EXPECT_EQ(specialistOrder.latest(), QStringList{});
    // A non-string entry such as 3 is dropped, and the strings around it keep their order.
    write(yearPath() + "/specialistSettings/evaluation_ui",
          {{"subjectOrder", QVariantList{"음악", 3, "미술"}}});
    EXPECT_EQ(specialistOrder.latest([](const QStringList& subjects) { return !subjects.isEmpty(); }),
              (QStringList{"음악", "미술"}));
}

class AnecdotalRecordRepositoryTest : public test::RepositoryTest {
protected:
    AnecdotalRecordRepository records{auth(), db(), kYear};
};

// add ignores the id carried by the record and returns a newly generated one.
TEST_F(AnecdotalRecordRepositoryTest, AddStampsTheTimesAndStoresTheDayAtMidnight) {
    const AnecdotalRecord record{.id = "ignored",
                                 .studentId = "s1",
                                 .date = QDate(2026, 4, 3),
                                 .content = "친구를 도와줌",
                                 .kind = AnecdotalRecordKind::behavior};
    const QString id = await(records.add(record));
    EXPECT_NE(id, QStringLiteral("ignored"));
    // The date is stored as a timestamp at midnight of that day, and createdAt and updatedAt both
    // start at kNow.
    EXPECT_TRUE(sameFields(stored(yearPath() + "/anecdotalRecords/" + id), {{"studentId", "s1"},
                                                                            {"date", midnightOf(2026, 4, 3)},
                                                                            {"content", "친구를 도와줌"},
                                                                            {"kind", "behavior"},
                                                                            {"createdAt", at(kNow)},
                                                                            {"updatedAt", at(kNow)}}));

    // Moving the clock by 60 s makes the update's updatedAt differ from the createdAt it has to
    // keep.
    clock.advanceSecs(60);
    await(records.add(record.copyWith({.date = QDate(2026, 4, 10)})));
    test::StreamProbe<QList<AnecdotalRecord>> all(records.watchAll());
    ASSERT_EQ(all.latest().size(), 2);
    // The list is newest date first, so the April 10 record sits at index 0 even though it was
    // added second.
    EXPECT_EQ(all.values().last()[0].date, QDate(2026, 4, 10));

    // Index 1 is the April 3 record, whose id is id.
    AnecdotalRecord edited = all.values().last()[1];
    edited.content = "상담 후 기록";
    await(records.update(edited));
    const QVariantMap updated = stored(yearPath() + "/anecdotalRecords/" + id);
    EXPECT_EQ(updated.value("content"), "상담 후 기록");
    // update keeps the original createdAt and only restamps updatedAt.
    EXPECT_EQ(updated.value("createdAt"), at(kNow));
    EXPECT_EQ(updated.value("updatedAt"), at(kNow.addSecs(60)));
    await(records.remove(id));
    EXPECT_FALSE(exists(yearPath() + "/anecdotalRecords/" + id));
}

class SubmissionRepositoryTest : public test::RepositoryTest {
protected:
    QVariantMap item(const QString& id) { return stored(yearPath() + "/submissions/" + id); }

    SubmissionRepository submissions{auth(), db(), kYear};
};

// A null description is left out of the document on add, while an empty one on edit is stored as
// null.
TEST_F(SubmissionRepositoryTest, EmptyDescriptionsAreLeftOutOnAddAndNulledOnEdit) {
    const QString id = await(submissions.addItem("가정통신문", QString(), std::nullopt));
    EXPECT_TRUE(sameFields(
        item(id),
        {{"title", "가정통신문"}, {"createdAt", at(kNow)}, {"submittedStudentIds", QVariantList{}}}));

    // An empty description and a nullopt due date both read back as null.
    await(submissions.updateItemFields(id, "가정통신문 회신", "", std::nullopt));
    EXPECT_TRUE(item(id).value("description").isNull());
    EXPECT_TRUE(item(id).value("dueDate").isNull());
    test::StreamProbe<QList<SubmissionItem>> all(submissions.watchItems());
    // A stored null description reaches the model as nullopt, not as an empty string.
    EXPECT_EQ(all.latest().value(0).description, std::nullopt);

    const QDateTime due(QDate(2026, 4, 24), QTime(9, 0));
    await(submissions.updateItemFields(id, "가정통신문 회신", "서명 필요", due));
    EXPECT_EQ(item(id).value("description"), "서명 필요");
    EXPECT_EQ(item(id).value("dueDate"), at(due));
}

// Toggling the same pupil on twice keeps a single entry, and toggling a pupil off removes it.
TEST_F(SubmissionRepositoryTest, ToggledPupilsAppearOnceAndDeletedItemsSaySo) {
    const QString id = await(submissions.addItem("체험학습 신청서", QString("보호자 서명"), std::nullopt));
    await(submissions.toggleStudent(id, "s1", true));
    await(submissions.toggleStudent(id, "s1", true));
    await(submissions.toggleStudent(id, "s2", true));
    await(submissions.toggleStudent(id, "s2", false));
    EXPECT_EQ(item(id).value("submittedStudentIds").toList(), QVariantList{"s1"});

    // Five seconds later the new item gets a later createdAt, so the list puts it first.
    clock.advanceSecs(5);
    await(submissions.addItem("newer", std::nullopt, std::nullopt));
    test::StreamProbe<QList<SubmissionItem>> all(submissions.watchItems());
    EXPECT_EQ(all.latest().value(0).title, QStringLiteral("newer"));

    // After deletion the two writes fail differently: updateItemFields throws
    // SubmissionItemDeletedException, while toggleStudent fails with the cloud code not-found.
    await(submissions.deleteItem(id));
    EXPECT_THROW(await(submissions.updateItemFields(id, "t", "", std::nullopt)),
                 SubmissionItemDeletedException);
    EXPECT_EQ(test::cloudErrorOf(submissions.toggleStudent(id, "s1", true)), QStringLiteral("not-found"));
}

// All three repositories are built while signed in, so the check is made when an operation runs,
// and each message begins with its repository's name.
TEST_F(SubmissionRepositoryTest, NobodySignedInFailsWithEachRepositorysText) {
    EvaluationRepository evaluations(auth(), db(), kYear);
    AnecdotalRecordRepository records(auth(), db(), kYear);
    cloud.signOut();
    EXPECT_EQ(test::stateErrorOf([&] { submissions.watchItems(); }),
              QStringLiteral("SubmissionRepository: 로그인된 사용자가 없습니다"));
    EXPECT_EQ(test::stateErrorOf([&] { await(evaluations.updateSubjectOrder({})); }),
              QStringLiteral("EvaluationRepository: 로그인된 사용자가 없습니다"));
    EXPECT_EQ(test::stateErrorOf([&] { await(records.remove("r")); }),
              QStringLiteral("AnecdotalRecordRepository: 로그인된 사용자가 없습니다"));
}

}  // namespace
}  // namespace quillory
