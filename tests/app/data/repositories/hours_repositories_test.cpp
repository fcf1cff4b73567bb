/*
 * Checks the three hours-target repositories on a fresh store. Subject and specialist targets are
 * saved one semester at a time, and dropped subjects are removed only from the edited semester.
 * The teacher's targets replace the stored maps whole, but entries the watch could not read are
 * written back untouched. Each test saves through a repository, then checks the stored document
 * with sameFields and the value a StreamProbe on watch() last received. The last test checks the
 * StateError text each repository gives when nobody is signed in.
 */
#include "app/data/repositories/specialist_hours_repository.h"
#include "app/data/repositories/specialist_teacher_hours_repository.h"
#include "app/data/repositories/subject_hours_repository.h"
#include "app/features/class_management/utils/hours_target_rules.h"
#include "tests/app/data/repositories/repository_test.h"

namespace quillory {
namespace {

using test::await;
using test::sameFields;

// Adds nothing of its own: sign-in, the store, kYear and the path helpers all come from
// RepositoryTest.
class HoursRepositoryTest : public test::RepositoryTest {};

TEST_F(HoursRepositoryTest, SavingRemovesOnlyTheEditedSemestersDroppedSubjects) {
    SubjectHoursRepository repository(auth(), db(), kYear);
    // Subject targets live in one document, current, under the year path, with one map per
    // semester.
    const QString path = yearPath() + "/subjectHours/current";
    write(path, {{"semester1", QVariantMap{{"국어", 34}, {"음악", 17}}},
                 {"semester2", QVariantMap{{"국어", 30}, {"음악", 17}, {"미술", 10}}}});

    SubjectHoursTarget target;
    target.semester1 = {{"국어", 35}};
    target.semester2 = {{"국어", 31}};
    // Semester 2 is edited with 음악 and 국어 dropped. 음악 is missing from the target's semester2, so
    // it is deleted there, and 국어 is present, so it is overwritten with 31. 미술 is not in the
    // dropped list and survives. In semester 1 국어 becomes 35, but 음악 17 stays because semester 1
    // is not the edited one.
    await(repository.saveRemoving(target, {"음악", "국어"}, 2));
    EXPECT_TRUE(sameFields(stored(path), {{"semester1", QVariantMap{{"국어", 35}, {"음악", 17}}},
                                          {"semester2", QVariantMap{{"국어", 31}, {"미술", 10}}}}));

    // The watch opened after the save shows the semester2 map as it is stored.
    test::StreamProbe<SubjectHoursTarget> live(repository.watch());
    EXPECT_EQ(live.latest().semester2, (SubjectHours{{"국어", 31}, {"미술", 10}}));
}

TEST_F(HoursRepositoryTest, TheRemovalPayloadDeletesOnlyWhatTheTargetLacks) {
    SpecialistHoursTarget target;
    target.semester1 = {{"영어", 68}};
    // removalPayload builds the update map without touching the store. In the edited semester, a
    // dropped subject the target still has (영어) carries its value, and one it lacks (체육) becomes a
    // delete sentinel.
    const QVariantMap payload = SpecialistHoursRepository::removalPayload(target, {"영어", "체육"}, 1);
    const QVariantMap first = payload.value("semester1").toMap();
    EXPECT_EQ(first.value("영어"), 68);
    EXPECT_EQ(first.value("체육").value<cloud::FieldValue>().kind(), cloud::FieldValue::Kind::Delete);
    // Semester 2 is not edited, so it gets an empty map and nothing is written or deleted there.
    EXPECT_EQ(payload.value("semester2").toMap(), QVariantMap{});
}

TEST_F(HoursRepositoryTest, MissingDocumentsReadEmptyAndTheTeachersTargetsAreReplacedWhole) {
    SpecialistHoursRepository homeroomSpecialist(auth(), db(), kYear);
    SpecialistTeacherHoursRepository teacher(auth(), db(), kYear);
    test::StreamProbe<SpecialistHoursTarget> specialistTargets(homeroomSpecialist.watch());
    test::StreamProbe<SpecialistTeacherHoursTarget> teacherTargets(teacher.watch());
    // With no document stored, each watch emits the default or empty target instead of failing.
    EXPECT_EQ(specialistTargets.latest(), SpecialistHoursTarget());
    EXPECT_EQ(teacherTargets.latest(), SpecialistTeacherHoursTarget::empty());

    SpecialistTeacherHoursTarget both;
    both.semester1 = {{"3_2", {{"음악", 34}}}, {"3_1", {{"음악", 34}}}};
    await(teacher.save(both));
    SpecialistTeacherHoursTarget one;
    one.semester1 = {{"3_2", {{"음악", 30}}}};
    // This target holds only 3_2 and is saved after one holding both classes; no 3_1 key is left,
    // so the teacher's save replaces the maps rather than merging them.
    await(teacher.save(one));
    EXPECT_TRUE(sameFields(
        stored(yearPath() + "/specialistTeacherHours/current"),
        {{"semester1", QVariantMap{{"3_2", QVariantMap{{"음악", 30}}}}}, {"semester2", QVariantMap{}}}));
    // latest with a predicate waits for the emission that matches, since the probe may still hold
    // the value from before the second save.
    EXPECT_EQ(teacherTargets.latest([](const auto& target) { return target.semester1.size() == 1; }), one);
}

// Class 3-1 is edited; the entries the watch could not read come back from the save as they were stored.
TEST_F(HoursRepositoryTest, TheTeachersSaveWritesBackWhatItCouldNotRead) {
    SpecialistTeacherHoursRepository teacher(auth(), db(), kYear);
    const QString path = yearPath() + "/specialistTeacherHours/current";
    // The watch leaves each of these out, as the checks below show: an hour held as text, a class
    // mapped to a text, and a value too large for an int.
    const QVariantMap unreadFirst{{"5_3", QVariantMap{{"체육", "4"}}}, {"6_1", "junk"}};
    const QVariantMap unreadSecond{{"5_3", QVariantMap{{"체육", Q_INT64_C(12345678901)}}}};
    QVariantMap first = unreadFirst;
    first.insert("3_1", QVariantMap{{"음악", 10}});
    write(path, {{"semester1", first}, {"semester2", unreadSecond}});

    test::StreamProbe<SpecialistTeacherHoursTarget> live(teacher.watch());
    const SpecialistTeacherHoursTarget read = live.latest();
    // Only 3_1 survives the read. 5_3 and 6_1 are dropped, and semester 2 reads as empty.
    EXPECT_EQ(read.semester1.keys(), QList<QString>{"3_1"});
    EXPECT_TRUE(read.semester2.isEmpty());
    // Fields are keyed class|semester|subject. 3_1 semester 1 becomes 11, and the empty text for
    // semester 2 adds nothing there.
    await(teacher.save(
        teacherHoursTargetFromFields(read, {{"3_1|1|음악", "11"}, {"3_1|2|음악", ""}}, std::nullopt)));

    // Expected document: the unread entries unchanged in both semesters, and only 3_1 in semester
    // 1 raised from 10 to 11.
    first.insert("3_1", QVariantMap{{"음악", 11}});
    EXPECT_TRUE(sameFields(stored(path), {{"semester1", first}, {"semester2", unreadSecond}}));
}

TEST_F(HoursRepositoryTest, NobodySignedInFailsWithEachRepositorysText) {
    SubjectHoursRepository subject(auth(), db(), kYear);
    SpecialistHoursRepository specialist(auth(), db(), kYear);
    SpecialistTeacherHoursRepository teacher(auth(), db(), kYear);
    // The repositories were built while signed in, so the failures below show the sign-in is
    // checked on each call, not at construction.
    cloud.signOut();
    EXPECT_EQ(test::stateErrorOf([&] { subject.watch(); }),
              QStringLiteral("SubjectHoursRepository: 로그인된 사용자가 없습니다"));
    EXPECT_EQ(test::stateErrorOf([&] { await(specialist.saveRemoving({}, {}, 1)); }),
              QStringLiteral("SpecialistHoursRepository: 로그인된 사용자가 없습니다"));
    EXPECT_EQ(test::stateErrorOf([&] { await(teacher.save({})); }),
              QStringLiteral("SpecialistTeacherHoursRepository: 로그인된 사용자가 없습니다"));
}

}  // namespace
}  // namespace quillory
