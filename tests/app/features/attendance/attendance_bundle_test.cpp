/*
 * Checks the attendance bundle utilities for one pupil: how DayContent compares days, how a day
 * test from sameContentAs is grown by expandSameContentBundle into the run of consecutive equal
 * days around an opened day, and which stretches originalBundleClearRanges reports for erasing
 * once the run's range is changed. MarchMonth writes day ranges into a March AttendanceMonth and
 * feeds it through sameContentAs to the expansion, so each table case lists only the written
 * ranges, the opened day and the expected span.
 */
#include "app/features/attendance/utils/attendance_bundle.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

const QString kPupil = QStringLiteral("s1");

QDate march(int day) {
    return QDate(2026, 3, day);
}

// March 2026 as stored: the 9th is a Monday.
class MarchMonth {
public:
    // Writes the mark on each day from first to last inclusive, and the note and papers only when
    // given; days written without them carry no note or papers and so compare by mark alone.
    // Returns itself so writes chain.
    MarchMonth& write(int first, int last, AttendanceMark mark, const QString& note = {},
                      AttendanceDocs docs = {}) {
        for (int day = first; day <= last; ++day) {
            month_.marks[kPupil].insert(day, mark);
            if (!note.isEmpty())
                month_.notes[kPupil].insert(day, note);
            if (docs.any())
                month_.docs[kPupil].insert(day, docs);
        }
        return *this;
    }
    SameContentTest around(int openedDay) const { return sameContentAs(month_, kPupil, march(openedDay)); }
    DateSpan run(int openedDay) const { return expandSameContentBundle(around(openedDay), march(openedDay)); }

private:
    // Starts with no marks, notes or papers, so every unwritten day has no content.
    AttendanceMonth month_ = AttendanceMonth::empty(QStringLiteral("2026-03"));
};

TEST(AttendanceBundleTest, DayContentComparesMarkOwnNoteAndPapers) {
    AttendanceMonth month = AttendanceMonth::empty(QStringLiteral("2026-03"));
    month.dayNotes.insert(5, QStringLiteral("현장체험학습"));
    EXPECT_FALSE(DayContent::of(month, kPupil, 5).hasContent());  // the class's day note is not the pupil's
    month.docs[kPupil].insert(6, AttendanceDocs{.reportDoc = true});
    EXPECT_TRUE(DayContent::of(month, kPupil, 6).hasContent());
    // A day with papers and a day with only the class's note do not compare equal.
    EXPECT_FALSE(DayContent::of(month, kPupil, 6) == DayContent::of(month, kPupil, 5));
}

TEST(AttendanceBundleTest, RunsCoverConsecutiveDaysWithTheSameContentInsideTheMonth) {
    struct Case {
        const char* what;
        MarchMonth month;
        int opened;
        DateSpan expected;
    };
    const AttendanceDocs report{.sickDoc = true};
    // The 13th is a Friday: the second case leaves the 14th and 15th empty, so a run opened on the
    // 16th stays there, while the third writes the weekend and runs from the 13th to the 16th. In
    // the paper case only the 11th and 12th carry the sick flag, so opening the 12th gives just
    // those two days.
    const Case cases[] = {
        {"Monday to Friday",
         MarchMonth().write(9, 13, AttendanceMark::sickLate, "감기"),
         11,
         {march(9), march(13)}},
        {"an empty weekend ends the run",
         MarchMonth().write(13, 13, AttendanceMark::sickLate).write(16, 16, AttendanceMark::sickLate),
         16,
         {march(16), march(16)}},
        {"a written weekend joins Friday to Monday",
         MarchMonth().write(13, 16, AttendanceMark::otherAbsent),
         13,
         {march(13), march(16)}},
        {"cut at the month's end",
         MarchMonth().write(30, 31, AttendanceMark::sickAbsent),
         31,
         {march(30), march(31)}},
        {"split by a note",
         MarchMonth()
             .write(9, 10, AttendanceMark::sickLate, "감기")
             .write(11, 12, AttendanceMark::sickLate, "병원"),
         9,
         {march(9), march(10)}},
        {"split by a paper flag",
         MarchMonth()
             .write(9, 10, AttendanceMark::sickAbsent)
             .write(11, 12, AttendanceMark::sickAbsent, {}, report),
         12,
         {march(11), march(12)}},
        {"split by the mark",
         MarchMonth().write(9, 10, AttendanceMark::sickAbsent).write(11, 12, AttendanceMark::sickLate),
         10,
         {march(9), march(10)}},
        {"from the month's first day",
         MarchMonth().write(1, 3, AttendanceMark::sickAbsent),
         2,
         {march(1), march(3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.month.run(c.opened), c.expected);
    }
}

TEST(AttendanceBundleTest, ARunNeverCrossesIntoTheNextMonthEvenWhenWritten) {
    AttendanceMonth april = AttendanceMonth::empty(QStringLiteral("2026-04"));
    april.marks[kPupil].insert(1, AttendanceMark::sickAbsent);
    april.marks[kPupil].insert(30, AttendanceMark::sickAbsent);
    // The same day numbers in March must not be taken for April's.
    const SameContentTest test = sameContentAs(april, kPupil, QDate(2026, 4, 30));
    // April's 30th is marked, but the test is false for May 1st and for March 30th, so the run
    // opened on the 30th stays a single day.
    EXPECT_FALSE(test(QDate(2026, 5, 1)));
    EXPECT_FALSE(test(QDate(2026, 3, 30)));
    EXPECT_EQ(expandSameContentBundle(test, QDate(2026, 4, 30)),
              (DateSpan{QDate(2026, 4, 30), QDate(2026, 4, 30)}));
}

TEST(AttendanceBundleTest, AnEndlessTestStopsAfterAYearEachWay) {
    // A test that is true for every day would grow forever, so the expansion stops 366 days before
    // and after the opened day.
    const DateSpan run = expandSameContentBundle([](const QDate&) { return true; }, march(15));
    EXPECT_EQ(run.start, march(15).addDays(-366));
    EXPECT_EQ(run.end, march(15).addDays(366));
}

TEST(AttendanceBundleTest, ASaveErasesTheDaysOfTheOldRunItNoLongerCovers) {
    const MarchMonth fiveDays = MarchMonth().write(9, 13, AttendanceMark::sickLate, "감기");
    struct Case {
        const char* what;
        int newStart;
        int newEnd;
        QList<DateSpan> expected;
    };
    // The old run covers the 9th to the 13th, opened on the 11th; each expected list holds the old
    // days outside the new range, so narrowing to the 10th–12th leaves the 9th and the 13th, while
    // a wider range, the same range or the opened day alone lists nothing.
    const Case cases[] = {
        {"narrowed to the middle three days", 10, 12, {{march(9), march(9)}, {march(13), march(13)}}},
        {"narrowed to exactly the opened day", 11, 11, {}},
        {"the start moved in", 11, 13, {{march(9), march(10)}}},
        {"the end moved in", 9, 12, {{march(13), march(13)}}},
        {"widened", 6, 16, {}},
        {"moved to later days", 16, 17, {{march(9), march(13)}}},
        {"moved to earlier days", 2, 3, {{march(9), march(13)}}},
        {"the same range", 9, 13, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(originalBundleClearRanges(fiveDays.around(11), march(11), march(c.newStart),
                                            march(c.newEnd), true),
                  c.expected);
    }
}

TEST(AttendanceBundleTest, NothingIsErasedAroundADayWithoutContent) {
    const MarchMonth empty;
    // An empty month gives the 11th no content, so moving the range to the 12th–13th reports
    // nothing to erase.
    EXPECT_TRUE(
        originalBundleClearRanges(empty.around(11), march(11), march(12), march(13), false).isEmpty());
    // A run moved off the opened day keeps nothing of an empty day either.
    EXPECT_TRUE(originalBundleClearRanges(empty.around(11), march(11), march(1), march(2), false).isEmpty());
}

}  // namespace
}  // namespace quillory
