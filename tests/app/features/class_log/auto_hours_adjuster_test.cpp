/*
 * Checks AutoHoursAdjuster::adjust and buildEligibleCells on small timetables set in a two-week
 * semester. Each case compares a whole preview: its cell changes, its per-subject stats and its
 * warnings. Each case gets its AutoAdjustInput from input(), which fixes the semester to
 * kMonday..kLastFriday and takes a day-status resolver built with no holidays, events or settings.
 * A case then narrows the adjust range, the semester, the logs or the locked subjects as it needs.
 * Where a rule should hold in both spread and endTerm modes, the same expectations run in a loop
 * over the two. Stats read as subject, target, current, added, removed, managed, the order the
 * printer shows them in.
 */
#include "app/features/class_log/services/auto_hours_adjuster.h"
#include "app/core/constants/subject_order.h"
#include "tests/app/features/class_log/class_log_fixtures.h"
#include "tests/app/features/class_log/class_log_printers.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::logEntry;
using test::timetableCell;

// Also the semester start that input() sets, so the semester holds ten school days and each
// timetable cell occurs ten times in it.
const QDate kMonday(2026, 4, 6);  // two school weeks without public holidays: 6 to 17 April
const QDate kLastFriday(2026, 4, 17);

QDate april(int day) {
    return QDate(2026, 4, day);
}

// Periods 1..n of every weekday: the first period `first`, the others `rest`.
QList<TimetableEntry> timetable(const QString& first, const QString& rest, int periods) {
    // Weekdays 1 to 5 are Monday to Friday here, so over the two-week semester each cell counts
    // ten current hours, such as the 10 of 국어 below.
    QList<TimetableEntry> cells;
    for (int weekday = 1; weekday <= 5; ++weekday) {
        cells.append(timetableCell(weekday, 1, first));
        for (int period = 2; period <= periods; ++period)
            cells.append(timetableCell(weekday, period, rest));
    }
    return cells;
}

// Only adjustStart/adjustEnd limit where changes may go; current hours are counted over the whole
// semester, so the one-day cases also shrink semesterEnd. Logs and locked subjects start empty
// unless a case sets them.
AutoAdjustInput input(AutoAdjustMode mode, const QDate& start, const QDate& end, SubjectHours targets,
                      QList<TimetableEntry> cells, int maxPeriods) {
    AutoAdjustInput in;
    in.mode = mode;
    in.adjustStart = start;
    in.adjustEnd = end;
    in.semesterStart = kMonday;
    in.semesterEnd = kLastFriday;
    in.targets = std::move(targets);
    in.timetable = std::move(cells);
    // The expectations treat every weekday as a plain school day under this resolver.
    in.dayStatusOf = buildDayStatusResolver({}, {}, std::nullopt);
    in.maxPeriods = maxPeriods;
    return in;
}

// Brace order: date, period, subject replaced, subject placed.
AutoAdjustCellChange change(const QDate& day, int period, const QString& from, const QString& to) {
    return {day, period, from, to};
}

TEST(AutoHoursAdjusterTest, SpreadPlacesEachHourNearItsEvenlySpacedDay) {
    // 수학 lacks 4 over ten calendar days: ideal offsets 1, 3, 6 and 8; the Sunday's hour goes to the
    // nearest school day. 국어 is exactly at its target and keeps its periods.
    const AutoAdjustInput in = input(AutoAdjustMode::spread, kMonday, april(15), {{"국어", 10}, {"수학", 4}},
                                     timetable("국어", "음악", 2), 2);
    // 국어 and 음악 each count 10 current hours, and period 2 is the only cell not holding 국어. The
    // four hours of 수학 therefore land on period 2 of april(7), april(9), april(13) and april(14).
    // Offset 6 falls on april(12), which is a Sunday.
    EXPECT_EQ(AutoHoursAdjuster::adjust(in),
              (AutoAdjustPreview{
                  {change(april(7), 2, "음악", "수학"), change(april(9), 2, "음악", "수학"),
                   change(april(13), 2, "음악", "수학"), change(april(14), 2, "음악", "수학")},
                  {{"국어", 10, 10, 0, 0, true}, {"수학", 4, 0, 4, 0, true}, {"음악", 0, 10, 0, 4, false}},
                  {}}));

    // With 국어 two hours above its target, its cells go first at an equal distance, twice at most.
    AutoAdjustInput excess = in;
    // 수학 is still 4 short and 국어 now has 2 spare. Period 1 of the first two chosen days gives up
    // 국어, and the last two still come from 음악, so 음악 is removed only 2 times.
    excess.targets = {{"국어", 8}, {"수학", 4}};
    EXPECT_EQ(AutoHoursAdjuster::adjust(excess),
              (AutoAdjustPreview{
                  {change(april(7), 1, "국어", "수학"), change(april(9), 1, "국어", "수학"),
                   change(april(13), 2, "음악", "수학"), change(april(14), 2, "음악", "수학")},
                  {{"국어", 8, 10, 0, 2, true}, {"수학", 4, 0, 4, 0, true}, {"음악", 0, 10, 0, 2, false}},
                  {}}));
}

TEST(AutoHoursAdjusterTest, EndOfTermFillsFromTheLastDayWithTheShortestSubject) {
    // Only the second week can change. 국어 counts 10 against 8, so two of its period-1 cells are
    // free to go, while 수학 and 과학 each need 3.
    const AutoAdjustInput in =
        input(AutoAdjustMode::endTerm, april(13), kLastFriday, {{"과학", 3}, {"국어", 8}, {"수학", 3}},
              timetable("국어", "음악", 4), 4);
    // Filling starts with kLastFriday's four periods, alternating 수학 and 과학 with 수학 first, then
    // steps back to april(16) for the last two. Only the last two days' 국어 cells are taken for its
    // excess, and no subject gets more than two periods on a day.
    EXPECT_EQ(AutoHoursAdjuster::adjust(in),
              (AutoAdjustPreview{{change(april(16), 1, "국어", "수학"), change(april(16), 2, "음악", "과학"),
                                  change(april(17), 1, "국어", "수학"), change(april(17), 2, "음악", "과학"),
                                  change(april(17), 3, "음악", "수학"), change(april(17), 4, "음악", "과학")},
                                 {{"국어", 8, 10, 0, 2, true},
                                  {"수학", 3, 0, 3, 0, true},
                                  {"과학", 3, 0, 3, 0, true},
                                  {"음악", 0, 30, 0, 4, false}},
                                 {}}));
}

TEST(AutoHoursAdjusterTest, EqualSubjectsKeepTheTargetsKeyOrderInBothModes) {
    // Two names outside the standard list (same rank), each one hour short, one free cell.
    for (const AutoAdjustMode mode : {AutoAdjustMode::spread, AutoAdjustMode::endTerm}) {
        AutoAdjustInput in =
            input(mode, kMonday, kMonday, {{"코딩", 1}, {"가나", 1}}, {timetableCell(1, 1, "음악")}, 4);
        in.semesterEnd = kMonday;
        const AutoAdjustPreview preview = AutoHoursAdjuster::adjust(in);
        EXPECT_EQ(preview.changes, (QList<AutoAdjustCellChange>{change(kMonday, 1, "음악", "가나")}));
        EXPECT_EQ(preview.warnings, QStringList{"기준시수를 다 채우지 못했어요. (코딩 1시간 부족)"});
    }
}

TEST(AutoHoursAdjusterTest, NoDayGetsMoreThanThreePeriodsOfAPlacedSubject) {
    for (const AutoAdjustMode mode : {AutoAdjustMode::spread, AutoAdjustMode::endTerm}) {
        AutoAdjustInput oneDay =
            input(mode, kMonday, kMonday, {{"수학", 5}}, timetable("음악", "음악", 6), 6);
        oneDay.semesterEnd = kMonday;
        EXPECT_EQ(AutoHoursAdjuster::adjust(oneDay),
                  (AutoAdjustPreview{{change(kMonday, 1, "음악", "수학"), change(kMonday, 2, "음악", "수학"),
                                      change(kMonday, 3, "음악", "수학")},
                                     {{"수학", 5, 0, 3, 0, true}, {"음악", 0, 6, 0, 3, false}},
                                     {"기준시수를 다 채우지 못했어요. (수학 2시간 부족)"}}));

        // A day that already holds three periods of the subject receives none of it.
        QList<TimetableEntry> cells;
        for (int period = 1; period <= 6; ++period)
            cells.append(timetableCell(1, period, period <= 3 ? "수학" : "음악"));
        // 수학 already holds periods 1 to 3, so current is 3 and the shortfall against 10 is 7.
        // Periods 4 to 6 are free, but the day is already at its limit for 수학.
        oneDay.timetable = cells;
        oneDay.targets = {{"수학", 10}};
        const AutoAdjustPreview full = AutoHoursAdjuster::adjust(oneDay);
        EXPECT_TRUE(full.changes.isEmpty());
        EXPECT_EQ(full.warnings, QStringList{"기준시수를 다 채우지 못했어요. (수학 7시간 부족)"});
    }
}

TEST(AutoHoursAdjusterTest, WarnsWithoutCellsOrWithoutShortSubjects) {
    const QString noCells = QStringLiteral("조절 가능한 빈 칸이 없어요. 기간/제외 설정을 확인하세요.");
    const QString reached = QStringLiteral("이미 모든 대상 과목이 기준시수에 도달했어요.");
    // Each case runs on one day of six 음악 periods in spread mode. locked names subjects whose
    // cells are not offered and whose own shortfall is not counted; expected lists the warnings in
    // order.
    const struct {
        const char* name;
        SubjectHours targets;
        QSet<QString> locked;
        QStringList expected;
    } cases[] = {
        {"targets met", {{"음악", 6}}, {}, {reached}},
        {"no targets", {}, {}, {reached}},
        {"only a zero target", {{"수학", 0}}, {}, {reached}},
        {"the short subject locked", {{"수학", 5}}, {"수학"}, {reached}},
        {"every cell's subject locked",
         {{"수학", 5}},
         {"음악"},
         {noCells, QStringLiteral("기준시수를 다 채우지 못했어요. (수학 5시간 부족)")}},
    };
    // A met target, no targets, a zero target and a locked short subject all give only the reached
    // message. Only a free short subject whose every cell holds a locked subject yields the
    // no-cells warning followed by the 5-hour shortfall.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AutoAdjustInput in =
            input(AutoAdjustMode::spread, kMonday, kMonday, c.targets, timetable("음악", "음악", 6), 6);
        in.semesterEnd = kMonday;
        in.lockedSubjects = c.locked;
        const AutoAdjustPreview preview = AutoHoursAdjuster::adjust(in);
        EXPECT_TRUE(preview.changes.isEmpty());
        EXPECT_EQ(preview.warnings, c.expected);
    }
}

TEST(AutoHoursAdjusterTest, OnlyEmptyTimetablePeriodsOfPlainSchoolDaysAreEligible) {
    QList<TimetableEntry> cells;
    const QStringList subjects = {"국어", "봉사", "창체", "", "음악", "미술", "체육"};
    for (int weekday = 1; weekday <= 5; ++weekday)
        for (int period = 1; period <= subjects.size(); ++period)
            cells.append(timetableCell(weekday, period, subjects[period - 1]));
    // kMonday's period 6 holds a cleared entry and april(9)'s period 1 a recorded 국어, so both drop
    // out although the timetable gives them subjects.
    const QList<ClassLogEntry> logs = {test::clearedEntry(kMonday, 6), logEntry(april(9), 1, "국어")};
    // april(8) is a school holiday and april(7) has a period event. Neither day yields any cell,
    // not even the periods the event leaves alone.
    const DayStatusResolver statusOf =
        buildDayStatusResolver({CustomHoliday{"h", "휴업", april(8), {}}},
                               {test::periodEvent("공개수업", april(7), {{3, "국어"}})}, std::nullopt);

    // Of the seven periods only 국어 (1) and 미술 (6) survive. 봉사 and 창체 are left out, period 4 has no
    // subject, 음악 is locked and period 7 lies past maxPeriods 6. That leaves kMonday with period
    // 1, april(9) with period 6, and april(10), untouched, with both.
    EXPECT_EQ(
        buildEligibleCells(kMonday, april(10), logs, statusOf, {"음악"}, 6, cells),
        (QList<AutoAdjustEligibleCell>{
            {kMonday, 1, "국어"}, {april(9), 6, "미술"}, {april(10), 1, "국어"}, {april(10), 6, "미술"}}));
}

// Wednesday's third period belongs to the specialist teacher's 영어: the homeroom teacher cannot teach
// 수학 there, however short 수학 is.
TEST(AutoHoursAdjusterTest, ASpecialistTeachersPeriodIsNeverProposed) {
    const QList<TimetableEntry> wednesday = {timetableCell(3, 1, "국어"), timetableCell(3, 2, "음악"),
                                             timetableCell(3, 3, "영어", true)};
    for (const AutoAdjustMode mode : {AutoAdjustMode::spread, AutoAdjustMode::endTerm}) {
        // april(8) is the Wednesday matching weekday 3. In this one-day semester 수학 is five hours
        // short, more than the two non-specialist periods can take, yet period 3 is still not
        // offered.
        AutoAdjustInput in = input(mode, april(8), april(8), {{"수학", 5}}, wednesday, 3);
        in.semesterStart = april(8);
        in.semesterEnd = april(8);
        EXPECT_EQ(AutoHoursAdjuster::adjust(in).changes,
                  (QList<AutoAdjustCellChange>{change(april(8), 1, "국어", "수학"),
                                               change(april(8), 2, "음악", "수학")}));
    }
}

TEST(AutoHoursAdjusterTest, CurrentHoursCoverTheWholeSemesterAndSkipRecordedPeriods) {
    // Records count as written; a recorded period is never changed; remaining shortfall stays at 0 above
    // the target.
    AutoAdjustInput in = input(AutoAdjustMode::endTerm, kLastFriday, kLastFriday, {{"국어", 3}, {"수학", 1}},
                               timetable("음악", "음악", 2), 2);
    // Four 국어 records and one 과학 record replace timetable 음악 on period 1, so 음악 counts 20 − 5 = 15
    // across the semester, and 국어 stands at 4 against a target of 3.
    in.logs = {logEntry(kMonday, 1, "국어"), logEntry(april(7), 1, "국어"), logEntry(april(8), 1, "국어"),
               logEntry(april(9), 1, "국어"), logEntry(kLastFriday, 1, "과학")};
    // Only kLastFriday can change, and its period 1 is recorded, so period 2 is the single cell
    // and it goes to 수학. 국어 keeps its extra hour (removed 0) because no 국어 cell lies in the range.
    EXPECT_EQ(AutoHoursAdjuster::adjust(in), (AutoAdjustPreview{{change(kLastFriday, 2, "음악", "수학")},
                                                                {{"국어", 3, 4, 0, 0, true},
                                                                 {"수학", 1, 0, 1, 0, true},
                                                                 {"과학", 0, 1, 0, 0, false},
                                                                 {"음악", 0, 15, 0, 1, false}},
                                                                {}}));
    // remainingShortfall fits target minus (current + added − removed), floored at 0. Here 3 − 4
    // gives 0; in the next case 5 − (3 + 1 − 2) = 3.
    EXPECT_EQ((AutoAdjustSubjectStat{"국어", 3, 4, 0, 0, true}.remainingShortfall()), 0);
    EXPECT_EQ((AutoAdjustSubjectStat{"국어", 5, 3, 1, 2, true}.remainingShortfall()), 3);
}

TEST(AutoHoursAdjusterTest, EveryFreePeriodGoesToAShortSubjectWithinTheDailyLimit) {
    // Four weeks of eight untargeted periods a day; the sixteen standard subjects lack more than that.
    for (const AutoAdjustMode mode : {AutoAdjustMode::spread, AutoAdjustMode::endTerm}) {
        // kMonday.addDays(25) is the fourth Friday, giving 20 school days of eight periods. 코딩 and
        // 독서 have no targets, so all 160 cells may change.
        AutoAdjustInput in = input(mode, kMonday, kMonday.addDays(25), {}, timetable("코딩", "독서", 8), 8);
        in.semesterEnd = in.adjustEnd;
        // Every standard subject gets a target of 1000, so the cells run out long before any
        // target is met. At three per subject a day, these subjects can still fill all eight
        // periods of each day.
        for (const QString& subject : standardSubjectOrder())
            in.targets.insert(subject, 1000);
        const AutoAdjustPreview preview = AutoHoursAdjuster::adjust(in);
        EXPECT_EQ(preview.changes.size(), 20 * 8);
        // Counts placements per (date, subject) pair, so the maximum checks the daily limit across
        // every day and subject at once.
        QMap<QPair<QDate, QString>, int> perDay;
        for (const AutoAdjustCellChange& change : preview.changes)
            ++perDay[{change.date, change.toSubject}];
        EXPECT_LE(*std::max_element(perDay.cbegin(), perDay.cend()), 3);
        // The only warning expected is the unmet-target one, because the targets cannot be
        // reached.
        EXPECT_EQ(preview.warnings.size(), 1);
    }
}

}  // namespace
}  // namespace quillory
