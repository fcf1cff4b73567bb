/*
 * Checks the attendance model: the fixed set of marks and their groups, how AttendanceMonth reads
 * a stored month map, and its per-student queries. fromMap tolerates bad entries inside each part
 * by leaving them out, but throws RecordTypeError when a whole part has the wrong type. The query
 * tests build a month by hand from empty() and check the note fallback and the day-filtered
 * counts.
 */
#include "app/data/models/attendance_month.h"
#include "app/core/utils/stored_fields.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// The student id shared by most entries below.
const QString kStudent = QStringLiteral("s1");

// values() lists the 16 marks four per group in the order absent, late, earlyLeave, result, so i /
// 4 picks the group; for example, index 9 is earlyLeave.
TEST(AttendanceMarkTest, SixteenMarksInFourGroupsReadByExactName) {
    ASSERT_EQ(AttendanceMark::values().size(), 16u);
    const MarkGroup groups[] = {MarkGroup::absent, MarkGroup::late, MarkGroup::earlyLeave, MarkGroup::result};
    for (int i = 0; i < AttendanceMark::count; ++i) {
        const AttendanceMark mark = AttendanceMark::values()[static_cast<std::size_t>(i)];
        EXPECT_EQ(mark.group(), groups[i / 4]) << mark.name().toStdString();
        EXPECT_EQ(AttendanceMark::fromCode(mark.name()), mark);
    }
    EXPECT_EQ(AttendanceMark(AttendanceMark::otherEarlyLeave).name(), QStringLiteral("otherEarlyLeave"));
    // fromCode needs an exact, case-sensitive mark name: "late" is not one, "SickAbsent" differs
    // in case, and nullopt reads as no mark.
    EXPECT_EQ(AttendanceMark::fromCode(QStringLiteral("late")), std::nullopt);
    EXPECT_EQ(AttendanceMark::fromCode(QStringLiteral("SickAbsent")), std::nullopt);
    EXPECT_EQ(AttendanceMark::fromCode(std::nullopt), std::nullopt);
}

TEST(AttendanceMonthTest, ReadsOnlyWellFormedEntries) {
    // Only day 5 of s1 survives among the marks. "05" reads as day 5, while "late" and "unknown"
    // are not codes, "x" is not a day, and null, along with s2's non-map value, is dropped.
    const QVariantMap data{
        {QStringLiteral("marks"),
         QVariantMap{{kStudent, QVariantMap{{QStringLiteral("05"), QStringLiteral("sickAbsent")},
                                            {QStringLiteral("6"), QStringLiteral("late")},
                                            {QStringLiteral("x"), QStringLiteral("otherLate")},
                                            {QStringLiteral("7"), QVariant()}}},
                     {QStringLiteral("s2"), QStringLiteral("not a map")},
                     {QStringLiteral("s3"), QVariantMap{{QStringLiteral("1"), QStringLiteral("unknown")}}}}},
        {QStringLiteral("notes"),
         QVariantMap{{kStudent, QVariantMap{{QStringLiteral("5"), QStringLiteral("감기")},
                                            {QStringLiteral("6"), QString()},
                                            {QStringLiteral("8"), 12}}}}},
        {QStringLiteral("docs"),
         QVariantMap{
             {kStudent, QVariantMap{{QStringLiteral("5"), QVariantMap{{QStringLiteral("sickDoc"), true}}},
                                    {QStringLiteral("6"), QVariantMap{{QStringLiteral("sickDoc"), false}}},
                                    {QStringLiteral("7"),
                                     QVariantMap{{QStringLiteral("applyDoc"), QStringLiteral("true")}}},
                                    {QStringLiteral("9"), true}}}}},
        {QStringLiteral("dayNotes"), QVariantMap{{QStringLiteral("3"), QStringLiteral("현장체험학습")},
                                                 {QStringLiteral("4"), QString()}}},
        {QStringLiteral("updatedAt"), stored::timestamp(QDateTime(QDate(2026, 4, 5), QTime(9, 0)))},
    };
    // Notes drop the empty text and turn the number 12 into "12". Docs keep day 5's sickDoc, and
    // drop day 6 (all false), day 7 (the string "true" is not a flag) and day 9 (not a map). The
    // empty day note is dropped.
    const AttendanceMonth month = AttendanceMonth::fromMap(QStringLiteral("2026-04"), data);
    AttendanceMonth expected = AttendanceMonth::empty(QStringLiteral("2026-04"));
    expected.marks = {{kStudent, {{5, AttendanceMark::sickAbsent}}}};
    expected.notes = {{kStudent, {{5, QStringLiteral("감기")}, {8, QStringLiteral("12")}}}};
    expected.docs = {{kStudent, {{5, AttendanceDocs{.sickDoc = true}}}}};
    expected.dayNotes = {{3, QStringLiteral("현장체험학습")}};
    EXPECT_EQ(month, expected);
}

TEST(AttendanceMonthTest, PartsOfAnotherKindFailTheRead) {
    const QList<QVariantMap> documents{
        {{QStringLiteral("marks"), QStringLiteral("x")}},
        {{QStringLiteral("notes"), QVariantList{}}},
        {{QStringLiteral("docs"), 1}},
        {{QStringLiteral("dayNotes"), true}},
    };
    for (const QVariantMap& data : documents) {
        // A whole part of the wrong type throws RecordTypeError, while a map with no parts at all
        // reads as the empty month.
        EXPECT_THROW(AttendanceMonth::fromMap(QStringLiteral("2026-04"), data), RecordTypeError)
            << data.firstKey().toStdString();
    }
    EXPECT_EQ(AttendanceMonth::fromMap(QStringLiteral("2026-04"), {}),
              AttendanceMonth::empty(QStringLiteral("2026-04")));
}

// Found by a probe: one mark stored as a number made the whole month fail to read. The month now keeps its
// other entries and names the one it left out.
TEST(AttendanceMonthTest, AMarkOfAnotherKindIsLeftOutAndNamed) {
    const AttendanceMonth month = AttendanceMonth::fromMap(
        QStringLiteral("2026-04"),
        {{QStringLiteral("marks"),
          QVariantMap{{kStudent, QVariantMap{{QStringLiteral("5"), 3}, {QStringLiteral("6"), "sickAbsent"}}},
                      {QStringLiteral("s2"), QVariantMap{{QStringLiteral("5"), "otherLate"}}}}},
         {QStringLiteral("notes"), QVariantMap{{kStudent, QVariantMap{{QStringLiteral("5"), "병원"}}}}}});
    EXPECT_EQ(month.markOf(kStudent, 5), std::nullopt);
    EXPECT_EQ(month.markOf(kStudent, 6), AttendanceMark::sickAbsent);
    EXPECT_EQ(month.markOf(QStringLiteral("s2"), 5), AttendanceMark::otherLate);
    EXPECT_EQ(month.personalNoteOf(kStudent, 5), QStringLiteral("병원"));
    // The left-out entry is named by its path, part.student.day.
    EXPECT_EQ(month.unreadableEntries, QStringList{"marks." + kStudent + ".5"});
}

TEST(AttendanceMonthTest, QueriesFallBackAndCountOnlyTheGivenDays) {
    AttendanceMonth month = AttendanceMonth::empty(QStringLiteral("2026-04"));
    month.marks = {{kStudent,
                    {{3, AttendanceMark::sickAbsent},
                     {4, AttendanceMark::otherLate},
                     {10, AttendanceMark::unauthorizedAbsent},
                     {13, AttendanceMark::acknowledgedResult}}}};
    month.notes = {{kStudent, {{3, QStringLiteral("병원")}}}};
    month.docs = {{kStudent, {{3, AttendanceDocs{.applyDoc = true}}}}};
    month.dayNotes = {{3, QStringLiteral("학급 전체")}, {4, QStringLiteral("우천")}};

    // A day with no mark gives nullopt.
    EXPECT_EQ(month.markOf(kStudent, 3), AttendanceMark::sickAbsent);
    EXPECT_EQ(month.markOf(kStudent, 5), std::nullopt);
    EXPECT_EQ(month.noteOf(kStudent, 3), QStringLiteral("병원"));
    // noteOf falls back to the day's shared note when the student has none (day 4 gives "우천"),
    // while personalNoteOf does not. A student with no docs on a day gets default AttendanceDocs.
    EXPECT_EQ(month.noteOf(kStudent, 4), QStringLiteral("우천"));
    EXPECT_EQ(month.personalNoteOf(kStudent, 4), std::nullopt);
    EXPECT_EQ(month.noteOf(QStringLiteral("other"), 5), std::nullopt);
    EXPECT_EQ(month.docsOf(kStudent, 3), AttendanceDocs{.applyDoc = true});
    EXPECT_EQ(month.docsOf(kStudent, 4), AttendanceDocs{});

    // Only listed days count. Days 3 and 4 give one absence (sickAbsent) and one late (otherLate).
    // Adding days 10 and 13 gives a second absence and one result, and an unknown student gets
    // zero counts.
    EXPECT_EQ(month.countsFor(kStudent, {3, 4}), (AttendanceCounts{.absent = 1, .late = 1}));
    EXPECT_EQ(month.countsFor(kStudent, {3, 4, 10, 13}),
              (AttendanceCounts{.absent = 2, .late = 1, .result = 1}));
    EXPECT_EQ(month.countsFor(QStringLiteral("other"), {3, 4}), AttendanceCounts{});
}

TEST(AttendanceMonthTest, MonthIdsArePadded) {
    // The month is zero-padded to two digits.
    EXPECT_EQ(AttendanceMonth::formatYearMonth(QDate(2026, 3, 31)), QStringLiteral("2026-03"));
    EXPECT_EQ(AttendanceMonth::formatYearMonth(QDate(2026, 12, 1)), QStringLiteral("2026-12"));
}

}  // namespace
}  // namespace quillory
