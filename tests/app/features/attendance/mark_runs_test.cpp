/*
 * Checks markRunsOf, which turns each rostered pupil's marks in a month into runs. A run joins
 * consecutive day numbers that carry the same mark and takes the pupil's first non-empty note
 * inside it. The result has one group per pupil who has marks, ordered by pupil number.
 */
#include "app/features/attendance/utils/mark_runs.h"
#include "tests/support/pupils.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::pupil;

// Inserts the mark on each day from first to last inclusive, overwriting any earlier mark on the
// same days.
void mark(AttendanceMonth& month, const QString& id, int first, int last, AttendanceMark value) {
    for (int day = first; day <= last; ++day)
        month.marks[id].insert(day, value);
}

// March 2026: the 13th is a Friday, the 16th the Monday after.
TEST(MarkRunsTest, OnlyTheMarkAndConsecutiveDayNumbersJoinDays) {
    AttendanceMonth month = AttendanceMonth::empty(QStringLiteral("2026-03"));
    mark(month, "s1", 3, 5, AttendanceMark::sickAbsent);
    mark(month, "s1", 6, 6, AttendanceMark::unauthorizedLate);
    mark(month, "s1", 13, 13, AttendanceMark::otherLate);
    mark(month, "s1", 16, 16, AttendanceMark::otherLate);          // an unmarked weekend between
    mark(month, "s1", 20, 23, AttendanceMark::sickEarlyLeave);     // written over a weekend
    month.docs["s1"].insert(21, AttendanceDocs{.sickDoc = true});  // papers do not split a run
    month.notes["s1"].insert(22, QStringLiteral("병원"));          // nor do notes

    // One pupil with marks gives exactly one group.
    const QList<StudentMarkRuns> groups = markRunsOf(month, {pupil("s1", 1, "김하늘")});
    ASSERT_EQ(groups.size(), 1);
    // The 6th has a different mark, so it starts a new run even though it follows the 5th. The
    // 13th and 16th share a mark but are not consecutive numbers, so they stay apart. The note of
    // the 20 to 23 run comes from the 22nd.
    const QList<MarkRun> expected{
        {"s1", 3, 5, AttendanceMark::sickAbsent, ""},
        {"s1", 6, 6, AttendanceMark::unauthorizedLate, ""},
        {"s1", 13, 13, AttendanceMark::otherLate, ""},
        {"s1", 16, 16, AttendanceMark::otherLate, ""},
        {"s1", 20, 23, AttendanceMark::sickEarlyLeave, "병원"},
    };
    EXPECT_EQ(groups.first().runs, expected);
    // A run's key joins the pupil id with its first and last day.
    EXPECT_EQ(groups.first().runs.first().key(), QStringLiteral("s1_3_5"));
}

// The run covers the 9th to the 11th; the 9th has only a class note, so the first own note is the
// 10th's, not the 11th's.
TEST(MarkRunsTest, ARunsNoteIsItsFirstOwnNonEmptyNote) {
    AttendanceMonth month = AttendanceMonth::empty(QStringLiteral("2026-03"));
    mark(month, "s1", 9, 11, AttendanceMark::sickAbsent);
    month.notes["s1"].insert(10, QStringLiteral("감기"));
    month.notes["s1"].insert(11, QStringLiteral("병원"));
    month.dayNotes.insert(9, QStringLiteral("학급 행사"));  // the class's note is not the pupil's
    const auto groups = markRunsOf(month, {pupil("s1", 1, "김하늘")});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first().runs.first().note, QStringLiteral("감기"));
}

// The roster gives a number 4, b number 12, and c number 3; c has no marks and "gone" is not on
// the roster, so neither appears, and a comes before b.
TEST(MarkRunsTest, PupilsComeByNumberAndOnlyThoseOnTheRosterWithMarks) {
    AttendanceMonth month = AttendanceMonth::empty(QStringLiteral("2026-03"));
    mark(month, "a", 2, 2, AttendanceMark::sickAbsent);
    mark(month, "b", 2, 2, AttendanceMark::sickAbsent);
    mark(month, "gone", 2, 2, AttendanceMark::sickAbsent);
    const QList<Student> roster{pupil("b", 12, "이바다"), pupil("c", 3, "최구름"), pupil("a", 4, "박별")};
    QStringList shown;
    for (const StudentMarkRuns& group : markRunsOf(month, roster))
        shown.append(group.student.id);
    EXPECT_EQ(shown, (QStringList{"a", "b"}));
}

}  // namespace
}  // namespace quillory
