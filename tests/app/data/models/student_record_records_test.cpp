/*
 * Tests the records kept about pupils: evaluations and their areas, evaluation results, anecdotal
 * records with their kinds, and submission items. Reads go through fromMap and writes through
 * toFirestore, with a FakeClock fixing now so that defaults and update stamps equal kNow. Text
 * fields of the wrong kind throw RecordTypeError. Lists skip entries of the wrong kind, and some
 * fields fall back to defaults.
 */
#include "app/core/utils/stored_fields.h"
#include "app/data/models/anecdotal_record.h"
#include "app/data/models/evaluation.h"
#include "app/data/models/evaluation_result.h"
#include "app/data/models/submission_item.h"
#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

const QDateTime kNow(QDate(2026, 4, 20), QTime(10, 15));

// Turns an expected time into the form toFirestore stores, for direct comparison.
QVariant at(const QDateTime& dateTime) {
    return stored::timestamp(dateTime);
}

// The "skip" text entry is dropped and the areas are sorted by order, with a missing order reading
// as 0. The subject comes from the id argument, so the stored "무시" is ignored, and a text
// updatedAt reads as none.
TEST(EvaluationTest, AreasReadInOrderAndStampedWhenWritten) {
    test::FakeClock clock(kNow);
    const QVariantMap area2{{"id", "area_2"}, {"name", "쓰기"}, {"order", 2}};
    const QVariantMap area0{{"id", "area_0"}, {"name", "듣기"}};
    const QVariantMap area1{{"id", "area_1"}, {"name", "읽기"}, {"order", 1.0}};
    const Evaluation evaluation =
        Evaluation::fromMap("국어", {{"areas", QVariantList{area2, "skip", area0, area1}},
                                     {"updatedAt", "yesterday"},
                                     {"subject", "무시"}});
    ASSERT_EQ(evaluation.areas.size(), 3);
    EXPECT_EQ(evaluation.subject, QStringLiteral("국어"));
    EXPECT_EQ(evaluation.areas[0].id, QStringLiteral("area_0"));
    EXPECT_EQ(evaluation.areas[1].order, 1);
    EXPECT_EQ(evaluation.areas[2].name, QStringLiteral("쓰기"));
    EXPECT_EQ(evaluation.updatedAt, std::nullopt);

    // The area's copyWith changes only the name. toFirestore writes the subject and stamps
    // updatedAt with the clock's time.
    const QVariantMap stored = evaluation.copyWith({evaluation.areas[0].copyWith("말하기")}).toFirestore();
    EXPECT_EQ(stored.value("subject"), QStringLiteral("국어"));
    EXPECT_EQ(stored.value("areas").toList(),
              (QVariantList{QVariantMap{{"id", "area_0"}, {"name", "말하기"}, {"order", 0}}}));
    EXPECT_EQ(stored.value("updatedAt"), at(kNow));

    // A wrong kind in any area field makes the whole evaluation unreadable.
    for (const QVariantMap& area :
         {QVariantMap{{"id", 1}}, QVariantMap{{"name", true}}, QVariantMap{{"order", "1"}}}) {
        EXPECT_THROW(Evaluation::fromMap("국어", {{"areas", QVariantList{area}}}), RecordTypeError);
    }
}

TEST(EvaluationResultTest, CommentsOfAnyKindReadAsText) {
    // Any comment value is turned into text: 3 becomes "3" and an invalid value becomes empty.
    // studentId comes from the id argument.
    const EvaluationResult result = EvaluationResult::fromMap(
        "s1", {{"comments", QVariantMap{{"a", "잘함"}, {"b", 3}, {"c", QVariant()}}}, {"grade", 3}});
    EXPECT_EQ(result.studentId, QStringLiteral("s1"));
    EXPECT_EQ(result.comments, (QMap<QString, QString>{{"a", "잘함"}, {"b", "3"}, {"c", ""}}));
    EXPECT_TRUE(EvaluationResult::fromMap("s1", {}).comments.isEmpty());
}

TEST(AnecdotalRecordTest, KindsFallBackToObservation) {
    // fromId matches ids exactly, so a different letter case falls back to observation, as does no
    // id.
    EXPECT_EQ(AnecdotalRecordKind::fromId("counseling"), AnecdotalRecordKind::counseling);
    EXPECT_EQ(AnecdotalRecordKind::fromId("Counseling"), AnecdotalRecordKind::observation);
    EXPECT_EQ(AnecdotalRecordKind::fromId(std::nullopt), AnecdotalRecordKind::observation);
    QStringList labels;
    // values() lists the kinds in the order observation, counseling, behavior, etc.
    for (AnecdotalRecordKind kind : AnecdotalRecordKind::values())
        labels.append(kind.label());
    EXPECT_EQ(labels, (QStringList{"관찰", "상담", "행동", "기타"}));
}

TEST(AnecdotalRecordTest, ReadsAndWritesTheDayAtMidnight) {
    test::FakeClock clock(kNow);
    // A numeric kind falls back to observation, a missing date reads as today from the clock, and
    // createdAt stays none.
    const AnecdotalRecord missing = AnecdotalRecord::fromMap("r1", {{"kind", 2}});
    EXPECT_EQ(missing.date, kNow.date());
    EXPECT_EQ(missing.kind, AnecdotalRecordKind::observation);
    EXPECT_EQ(missing.createdAt, std::nullopt);

    const AnecdotalRecord record{.id = "r1",
                                 .studentId = "s1",
                                 .date = QDate(2026, 4, 3),
                                 .content = "수업 중 발표",
                                 .kind = AnecdotalRecordKind::behavior,
                                 .createdAt = kNow};
    const QVariantMap stored = record.toFirestore();
    // The date is written as a timestamp at midnight and the kind as its id text. An unset
    // updatedAt is left out.
    EXPECT_EQ(stored.value("date"), at(QDateTime(QDate(2026, 4, 3), QTime(0, 0))));
    EXPECT_EQ(stored.value("kind"), QStringLiteral("behavior"));
    EXPECT_FALSE(stored.contains("updatedAt"));
    EXPECT_EQ(AnecdotalRecord::fromMap("r1", stored), record);

    // copyWith replaces only the given fields and keeps id and studentId.
    const AnecdotalRecord edited = record.copyWith({.content = "수정", .kind = AnecdotalRecordKind::etc});
    EXPECT_EQ(edited.id, QStringLiteral("r1"));
    EXPECT_EQ(edited.content, QStringLiteral("수정"));
    EXPECT_EQ(edited.studentId, QStringLiteral("s1"));

    // Here a date held as text fails the read instead of falling back.
    for (const QVariantMap& data : {QVariantMap{{"studentId", 1}}, QVariantMap{{"content", QVariantList{}}},
                                    QVariantMap{{"date", "2026-04-03"}}}) {
        EXPECT_THROW(AnecdotalRecord::fromMap("r1", data), RecordTypeError) << data.firstKey().toStdString();
    }
}

TEST(SubmissionItemTest, ReadsNullsAsNoneAndTheIdsAsASet) {
    test::FakeClock clock(kNow);
    // Stored nulls read as none, and a missing createdAt reads as now. The id list loses its
    // duplicate "s1" and the number 4.
    const SubmissionItem item =
        SubmissionItem::fromMap("i1", {{"title", "가정통신문"},
                                       {"description", QVariant::fromValue(nullptr)},
                                       {"dueDate", QVariant::fromValue(nullptr)},
                                       {"submittedStudentIds", QVariantList{"s1", "s2", "s1", 4}}});
    EXPECT_EQ(item.description, std::nullopt);
    EXPECT_EQ(item.dueDate, std::nullopt);
    EXPECT_EQ(item.createdAt, kNow);
    EXPECT_EQ(item.submittedStudentIds, (QSet<QString>{"s1", "s2"}));
    EXPECT_THROW(SubmissionItem::fromMap("i1", {{"title", 1}}), RecordTypeError);
    // The deleted-item exception carries a fixed message meant for the user.
    EXPECT_EQ(SubmissionItemDeletedException().userMessage(),
              QStringLiteral("이미 삭제된 항목입니다. 목록을 확인해 주세요."));
}

}  // namespace
}  // namespace quillory
