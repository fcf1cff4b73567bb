/*
 * Checks the helpers that present one pupil's month. isNextSchoolDay skips weekends and nothing
 * else. studentRanges folds a pupil's marks into ranges of one mark over consecutive school days.
 * rangeChipText formats a range as text, and collectIssues lists every marked day with the pupil's
 * own note. Unlike markRunsOf, studentRanges joins a Friday to the following Monday and drops
 * Saturday marks.
 */
#include "app/features/attendance/utils/pupil_month_marks.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using Marks = QMap<int, AttendanceMark>;

// The marks always go to pupil "a"; the id only names the month, e.g. "2026-03".
AttendanceMonth monthWith(const QString& id, const Marks& marks) {
    AttendanceMonth month = AttendanceMonth::empty(id);
    month.marks["a"] = marks;
    return month;
}

// Public holidays are not consulted: the Monday holiday counts as a school day, so Friday to
// Tuesday is not "next". A later date in the same month never wraps back to an earlier number.
TEST(PupilMonthMarksTest, NextSchoolDaySkipsWeekendsOnly) {
    const struct {
        int year, month, a, b;
        bool next;
    } cases[] = {
        {2026, 3, 5, 6, true},     // Thursday, Friday
        {2026, 3, 6, 9, true},     // Friday, Monday
        {2026, 3, 6, 7, false},    // Friday, Saturday
        {2026, 3, 9, 11, false},   // Monday, Wednesday
        {2026, 5, 22, 26, false},  // Friday, Tuesday after the Monday holiday
        {2026, 5, 22, 25, true},   // the holiday itself is a school day here
        {2026, 7, 31, 3, false},   // never into the next month
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNextSchoolDay(c.year, c.month, c.a, c.b), c.next) << c.month << "/" << c.a << "→" << c.b;
}

TEST(PupilMonthMarksTest, RangesFoldOneMarkOverConsecutiveSchoolDays) {
    const AttendanceMark sick = AttendanceMark::sickAbsent;
    const AttendanceMark late = AttendanceMark::unauthorizedLate;
    const struct {
        const char* what;
        QString month;
        Marks marks;
        QList<AttendanceRange> ranges;
    } cases[] = {
        {"Thursday to Monday", "2026-03", {{5, sick}, {6, sick}, {9, sick}}, {{5, 9, sick}}},
        {"Monday and Wednesday", "2026-03", {{9, sick}, {11, sick}}, {{9, 9, sick}, {11, 11, sick}}},
        {"Friday and Tuesday over an unmarked holiday",
         "2026-05",
         {{22, sick}, {26, sick}},
         {{22, 22, sick}, {26, 26, sick}}},
        {"Friday to Tuesday with the holiday marked",
         "2026-05",
         {{22, sick}, {25, sick}, {26, sick}},
         {{22, 26, sick}}},
        {"a Saturday mark", "2026-03", {{7, sick}}, {}},
        {"two marks on consecutive days", "2026-03", {{10, late}, {9, sick}}, {{9, 9, sick}, {10, 10, late}}},
        {"another mark between two runs",
         "2026-03",
         {{9, sick}, {10, late}, {11, sick}},
         {{9, 9, sick}, {10, 10, late}, {11, 11, sick}}},
    };
    for (const auto& c : cases) {
        // The year is the first four characters of the month id and the month is the last two:
        // "2026-05" gives 2026 and 5.
        const int year = c.month.left(4).toInt();
        const int month = c.month.right(2).toInt();
        EXPECT_EQ(studentRanges(monthWith(c.month, c.marks), "a", year, month), c.ranges) << c.what;
    }
    // A missing month yields no ranges.
    EXPECT_TRUE(studentRanges(std::nullopt, "a", 2026, 3).isEmpty());
    // Marks for another pupil are not this pupil's ranges.
    EXPECT_TRUE(studentRanges(monthWith("2026-03", {{5, sick}}), "b", 2026, 3).isEmpty());
}

// Month and day are padded to two digits, a range joins its ends with "~", and the mark name
// follows with no space.
TEST(PupilMonthMarksTest, ChipTextsPadMonthAndDay) {
    EXPECT_EQ(rangeChipText({5, 5, AttendanceMark::sickAbsent}, 3), QStringLiteral("03/05질병결석"));
    EXPECT_EQ(rangeChipText({9, 11, AttendanceMark::unauthorizedLate}, 3),
              QStringLiteral("03/09~03/11미인정지각"));
    EXPECT_EQ(rangeChipText({30, 30, AttendanceMark::sickResult}, 11), QStringLiteral("11/30결석결과"));
}

// The 7th is a Saturday and still listed, unlike in studentRanges. Issues come in day order, and
// the 9th's note stays empty because only the class has a note there.
TEST(PupilMonthMarksTest, IssuesListEveryMarkedDayWithTheOwnNote) {
    AttendanceMonth month =
        monthWith("2026-03", {{9, AttendanceMark::otherLate}, {7, AttendanceMark::sickAbsent}});
    month.notes["a"] = {{7, "토요 행사"}};
    month.dayNotes = {{9, "현장체험학습"}};  // the class's note is not the pupil's
    const QList<AttendanceIssue> expected{{7, AttendanceMark::sickAbsent, "토요 행사"},
                                          {9, AttendanceMark::otherLate, ""}};
    EXPECT_EQ(collectIssues(month, "a"), expected);
    // A pupil without marks, and a missing month, both give no issues.
    EXPECT_TRUE(collectIssues(month, "b").isEmpty());
    EXPECT_TRUE(collectIssues(std::nullopt, "a").isEmpty());
}

}  // namespace
}  // namespace quillory
