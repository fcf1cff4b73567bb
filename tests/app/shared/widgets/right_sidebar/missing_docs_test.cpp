/*
 * Tests the missing-papers rules. findMissingDocs lists each absence whose required paper is not
 * set, groupMissingDocs joins one pupil's consecutive school days for the same paper into ranges,
 * and missingDocRowText renders each range as a row. The Months builder writes marks, and docs
 * when any are set, into month documents keyed by year-month, so the tests feed the shape the app
 * stores. The overflow line, paper toggling and next-school-day helpers are checked alongside.
 */
#include "app/shared/widgets/right_sidebar/missing_docs.h"

#include "app/shared/widgets/right_sidebar/overflow_line.h"
#include "tests/support/pupils.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::pupil;

// Builds month documents mark by mark.
class Months {
public:
    // The month id comes from the date's year and month, and the mark is keyed by day of month.
    // Docs are stored only when at least one paper is set, so a mark without papers leaves no docs
    // entry.
    Months& mark(const QString& studentId, const QDate& date, AttendanceMark mark, AttendanceDocs docs = {}) {
        AttendanceMonth& month = monthOf(AttendanceMonth::formatYearMonth(date));
        month.marks[studentId].insert(date.day(), mark);
        if (docs.any())
            month.docs[studentId].insert(date.day(), docs);
        return *this;
    }
    // Returns the existing month with this id or appends an empty one. The returned reference
    // points into the list and may not survive a later append, so mark uses it at once.
    AttendanceMonth& monthOf(const QString& id) {
        for (AttendanceMonth& month : months_) {
            if (month.id == id)
                return month;
        }
        months_.append(AttendanceMonth::empty(id));
        return months_.last();
    }
    const QList<AttendanceMonth>& list() const { return months_; }

private:
    QList<AttendanceMonth> months_;
};

// Runs the whole chain from month documents to row texts, so each case compares exactly what a
// user reads.
QStringList rows(const QList<AttendanceMonth>& months, const QList<Student>& roster) {
    QStringList texts;
    for (const MissingDocRange& range : groupMissingDocs(findMissingDocs(months, roster)))
        texts.append(missingDocRowText(range));
    return texts;
}

const Student kim = pupil(QStringLiteral("s1"), 1, QStringLiteral("김하늘"));
const Student lee = pupil(QStringLiteral("s2"), 2, QStringLiteral("이바다"));
const QList<Student> roster{kim, lee};

// 2026-03-06 is a Friday.
const QDate friday(2026, 3, 6);

TEST(MissingDocsTest, RangesFollowConsecutiveSchoolDays) {
    struct Case {
        const char* name;
        QList<QDate> sickDays;
        QStringList expected;
    };
    // Ranges join only across weekends: a Friday and the Monday three days later form one range. A
    // Saturday mark is never listed, and a Sunday mark does not fill a weekday gap. A weekday
    // holiday still counts as a school day, so the marks either side of it stay apart. Runs also
    // cross month ends, so grouping works on dates rather than on one month document.
    const Case cases[] = {
        {"one day", {friday}, {"1. 김하늘 · 3/6 결석신고서"}},
        {"friday and monday join over the weekend",
         {friday, friday.addDays(3)},
         {"1. 김하늘 · 3/6~3/9 결석신고서"}},
        {"monday and wednesday stay apart",
         {friday.addDays(3), friday.addDays(5)},
         {"1. 김하늘 · 3/9 결석신고서", "1. 김하늘 · 3/11 결석신고서"}},
        {"a whole week",
         {friday.addDays(3), friday.addDays(4), friday.addDays(5), friday.addDays(6), friday.addDays(7)},
         {"1. 김하늘 · 3/9~3/13 결석신고서"}},
        {"saturday marks are never listed", {friday.addDays(1)}, {}},
        {"a sunday does not bridge a gap",
         {friday, friday.addDays(2), friday.addDays(4)},
         {"1. 김하늘 · 3/6 결석신고서", "1. 김하늘 · 3/10 결석신고서"}},
        {"across a month end", {QDate(2026, 3, 31), QDate(2026, 4, 1)}, {"1. 김하늘 · 3/31~4/1 결석신고서"}},
        // A public holiday (3/1 is a Sunday in 2026; 5/5 is a Tuesday) is not skipped, so it splits the run.
        {"a holiday in the middle splits",
         {QDate(2026, 5, 4), QDate(2026, 5, 6)},
         {"1. 김하늘 · 5/4 결석신고서", "1. 김하늘 · 5/6 결석신고서"}},
    };
    for (const Case& c : cases) {
        Months months;
        for (const QDate& day : c.sickDays)
            months.mark(kim.id, day, AttendanceMark::sickAbsent);
        EXPECT_EQ(rows(months.list(), roster), c.expected) << c.name;
    }
}

TEST(MissingDocsTest, OnlySickAndAcknowledgedAbsencesWithoutTheirPapersAreListed) {
    struct Case {
        const char* name;
        AttendanceMark mark;
        AttendanceDocs docs;
        QStringList expected;
    };
    // A sick absence needs the sick paper. An acknowledged absence needs both the application and
    // the report, and each missing one is its own row; the sick paper stands in for neither.
    // Lateness, unauthorized absence and early leave need no paper.
    const Case cases[] = {
        {"sick without paper", AttendanceMark::sickAbsent, {}, {"1. 김하늘 · 3/6 결석신고서"}},
        {"sick with paper", AttendanceMark::sickAbsent, {.sickDoc = true}, {}},
        {"acknowledged without papers",
         AttendanceMark::acknowledgedAbsent,
         {},
         {"1. 김하늘 · 3/6 신청서", "1. 김하늘 · 3/6 보고서"}},
        {"acknowledged with the report",
         AttendanceMark::acknowledgedAbsent,
         {.reportDoc = true},
         {"1. 김하늘 · 3/6 신청서"}},
        {"acknowledged with both",
         AttendanceMark::acknowledgedAbsent,
         {.applyDoc = true, .reportDoc = true},
         {}},
        {"acknowledged with the wrong paper",
         AttendanceMark::acknowledgedAbsent,
         {.sickDoc = true},
         {"1. 김하늘 · 3/6 신청서", "1. 김하늘 · 3/6 보고서"}},
        {"sick lateness", AttendanceMark::sickLate, {}, {}},
        {"unauthorized absence", AttendanceMark::unauthorizedAbsent, {}, {}},
        {"acknowledged early leave", AttendanceMark::acknowledgedEarlyLeave, {}, {}},
    };
    for (const Case& c : cases) {
        Months months;
        months.mark(kim.id, friday, c.mark, c.docs);
        EXPECT_EQ(rows(months.list(), roster), c.expected) << c.name;
    }
}

TEST(MissingDocsTest, RangesSortByStartThenNumberThenKind) {
    Months months;
    // Marks are added out of order. The rows sort by range start, then pupil number, then paper
    // kind with the application before the report. The second pupil's Friday and Monday join into
    // one range, which sorts by its Friday start.
    months.mark(lee.id, friday, AttendanceMark::sickAbsent)
        .mark(kim.id, friday.addDays(3), AttendanceMark::acknowledgedAbsent)
        .mark(kim.id, friday, AttendanceMark::sickAbsent)
        .mark(lee.id, friday.addDays(3), AttendanceMark::sickAbsent);
    EXPECT_EQ(rows(months.list(), roster), (QStringList{
                                               "1. 김하늘 · 3/6 결석신고서",
                                               "2. 이바다 · 3/6~3/9 결석신고서",
                                               "1. 김하늘 · 3/9 신청서",
                                               "1. 김하늘 · 3/9 보고서",
                                           }));
}

// None of these yields a row: a pupil off the roster, month ids without a dash, with a word for
// the month or with a day part, and a day that the month does not have (30 in February).
TEST(MissingDocsTest, SkipsPupilsOffTheRosterAndDocumentsThatAreNotMonths) {
    Months months;
    months.mark(QStringLiteral("gone"), friday, AttendanceMark::sickAbsent);
    AttendanceMonth odd = AttendanceMonth::empty(QStringLiteral("202603"));
    odd.marks[kim.id].insert(6, AttendanceMark::sickAbsent);
    AttendanceMonth words = AttendanceMonth::empty(QStringLiteral("2026-March"));
    words.marks[kim.id].insert(6, AttendanceMark::sickAbsent);
    AttendanceMonth threeParts = AttendanceMonth::empty(QStringLiteral("2026-03-01"));
    threeParts.marks[kim.id].insert(6, AttendanceMark::sickAbsent);
    AttendanceMonth badDay = AttendanceMonth::empty(QStringLiteral("2026-02"));
    badDay.marks[kim.id].insert(30, AttendanceMark::sickAbsent);

    QList<AttendanceMonth> all = months.list();
    all << odd << words << threeParts << badDay;
    EXPECT_TRUE(rows(all, roster).isEmpty());
}

TEST(MissingDocsTest, ListsBeyondTheirLimitEndInACountOfTheRest) {
    Months months;
    // Marks on seven Fridays a week apart never join, giving seven separate ranges.
    for (int week = 0; week < 7; ++week)
        months.mark(kim.id, friday.addDays(7 * week), AttendanceMark::sickAbsent);
    const auto ranges = groupMissingDocs(findMissingDocs(months.list(), roster));
    ASSERT_EQ(ranges.size(), 7);
    // Empty when the count does not exceed the limit; otherwise the text shows the remainder with
    // its unit. For example, 7 against 6 leaves 1, and 10 against 8 leaves 2.
    EXPECT_EQ(overflowLine(ranges.size(), 6, QStringLiteral("건")), QStringLiteral("+1건 더"));
    EXPECT_EQ(overflowLine(6, 6, QStringLiteral("건")), QString());
    EXPECT_EQ(overflowLine(10, 8, QStringLiteral("개")), QStringLiteral("+2개 더"));
}

// Only the named paper changes; the other two keep their values.
TEST(MissingDocsTest, MarkingSubmittedSetsOnlyItsPaper) {
    const AttendanceDocs start{.sickDoc = false, .applyDoc = false, .reportDoc = true};
    EXPECT_EQ(withPaper(start, ProofPaper::applyDoc, true),
              (AttendanceDocs{.sickDoc = false, .applyDoc = true, .reportDoc = true}));
    EXPECT_EQ(withPaper({}, ProofPaper::sickDoc, true), (AttendanceDocs{.sickDoc = true}));
}

// Only Saturday and Sunday are skipped, so Friday and Saturday both lead to Monday, and a weekday
// holiday is returned as it is.
TEST(MissingDocsTest, NextSchoolDaySkipsOnlyWeekends) {
    EXPECT_EQ(nextSchoolDay(friday), friday.addDays(3));
    EXPECT_EQ(nextSchoolDay(friday.addDays(1)), friday.addDays(3));  // Saturday -> Monday
    EXPECT_EQ(nextSchoolDay(QDate(2026, 5, 4)), QDate(2026, 5, 5));  // a holiday is a school day here
}

}  // namespace
}  // namespace quillory
