/*
 * Checks the dashboard's week-timetable helpers. buildHomeroomWeek gathers a week's planned
 * timetable and class logs into a HomeroomWeek, and homeroomCell and homeroomNeighbours read one
 * cell and its vertical neighbours from it under a given day status. The tests pin down several
 * rules: the order in which cell rules apply, how logged periods raise the row count, which
 * neighbouring cells merge, which week and column a weekend shows, how specialist entries group
 * into runs, and which day chooses a week's semester. Small builders keep each case to one line,
 * with every record dated in kMonday's week.
 */
#include "app/features/dashboard/utils/week_timetable.h"
#include "app/data/models/semester_of_date.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Every builder below dates its records from this Monday, so weekdays 1 to 5 fall in one school
// week.
const QDate kMonday(2026, 4, 13);

// Weekday counts from 1 at kMonday, so weekday 3 is kMonday.addDays(2), the Wednesday, at
// midnight.
ClassLogEntry logged(int weekday, int period, const QString& subject, bool cleared = false) {
    return ClassLogEntry{.date = QDateTime(kMonday.addDays(weekday - 1), QTime(0, 0)),
                         .period = period,
                         .subject = subject,
                         .isCleared = cleared};
}

TimetableEntry planned(int weekday, int period, const QString& subject) {
    return TimetableEntry{.weekday = weekday, .period = period, .subject = subject};
}

// Every event is dated on kMonday; the scope is plain text, and "allDay" and "periods" are the two
// values used here.
SchoolEvent event(const QString& title, const QString& scope, QList<EventPeriodDetail> details = {}) {
    return SchoolEvent{.title = title, .date = kMonday, .scope = scope, .periodDetails = std::move(details)};
}

// The status handed to homeroomCell apart from the week data; an event day carries its events so
// the cell can take their titles.
DayStatusInfo eventDay(QList<SchoolEvent> events) {
    return DayStatusInfo{.status = DayStatus::event, .events = std::move(events)};
}

// The value every empty slot is expected to equal.
const WeekCell kEmpty{};
WeekCell subject(const QString& text) {
    return {TimetableCellKind::subject, text};
}
WeekCell eventCell(const QString& text) {
    return {TimetableCellKind::event, text};
}

// Monday has periods 1, 2, 3 and 7 planned; the logs clear period 1, replace period 2, add period
// 7 and log period 8 without a subject, and each case reads Monday's cell under one status.
TEST(WeekTimetableTest, CellRulesInTheirOrder) {
    const QList<TimetableEntry> timetable{planned(1, 1, "국어"), planned(1, 2, "수학"), planned(1, 3, "과학"),
                                          planned(1, 7, "체육")};
    const QList<ClassLogEntry> logs{logged(1, 1, "국어", true), logged(1, 2, "음악"), logged(1, 7, "미술"),
                                    logged(1, 8, "")};
    // Six regular periods per day, which makes periods 7 and 8 the extra periods of the cases
    // below.
    const HomeroomWeek week = buildHomeroomWeek(kMonday, 6, timetable, logs);
    const DayStatusInfo normal = DayStatusInfo::normalDay();
    const DayStatusInfo allDay = eventDay({event("운동회", "allDay")});
    // The untitled detail for period 3 comes first, so the expected title shows that an empty
    // title is passed over for the next detail of that period.
    const DayStatusInfo perPeriod = eventDay({event("현장학습", "periods",
                                                    {EventPeriodDetail{.period = 3, .title = ""},
                                                     EventPeriodDetail{.period = 3, .title = "버스 이동"}})});
    struct Case {
        const char* what;
        int period;
        DayStatusInfo status;
        WeekCell cell;
    };
    const QList<Case> cases{
        {"a cleared period is empty although planned", 1, normal, kEmpty},
        {"a cleared period stays empty on an event day", 1, allDay, kEmpty},
        {"the log wins over the timetable", 2, normal, subject("음악")},
        {"the timetable fills an unlogged period", 3, normal, subject("과학")},
        {"an all-day event covers logged periods", 2, allDay, eventCell("운동회")},
        {"the first titled detail of the period names it", 3, perPeriod, eventCell("버스 이동")},
        {"an event's detail for another period leaves this one", 2, perPeriod, subject("음악")},
        {"an extra period shows its logged subject only", 7, allDay, subject("미술")},
        {"an extra period ignores the timetable", 7, normal, subject("미술")},
        {"an extra period logged without subject is empty", 8, normal, kEmpty},
        {"nothing planned or logged", 5, normal, kEmpty},
    };
    // The case's text goes into the failure message, so a broken rule is named.
    for (const Case& c : cases)
        EXPECT_EQ(homeroomCell(week, 1, c.period, c.status), c.cell) << c.what;
}

// With six regular periods and no timetable, only a log that is not cleared, has a period of at
// most 8 and falls on Monday to Friday of kMonday's week may raise the row count.
TEST(WeekTimetableTest, LoggedPeriodsRaiseTheRowCountUpToEight) {
    struct Case {
        const char* what;
        QList<ClassLogEntry> logs;
        int periods;
    };
    // Last week's lesson is three days before kMonday, its Friday, and the Saturday lesson is five
    // days after, so both lie just outside the five school days.
    const QList<Case> cases{
        {"no logs", {}, 6},
        {"a lesson in period 8", {logged(3, 8, "체육")}, 8},
        {"a cleared period 8 raises nothing", {logged(3, 8, "체육", true)}, 6},
        {"period 9 lies beyond the day", {logged(3, 9, "체육")}, 6},
        {"a lesson of last week does not count",
         {ClassLogEntry{.date = QDateTime(kMonday.addDays(-3), QTime(0, 0)), .period = 8, .subject = "체육"}},
         6},
        {"a Saturday lesson does not count",
         {ClassLogEntry{.date = QDateTime(kMonday.addDays(5), QTime(0, 0)), .period = 8, .subject = "체육"}},
         6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildHomeroomWeek(kMonday, 6, {}, c.logs).periods, c.periods) << c.what;
}

// Tuesday has the same subject planned in periods 5 and 6 and logged in extra periods 7 and 8;
// only the planned pair is expected to merge, with 5 joined below and 6 joined above.
TEST(WeekTimetableTest, ExtraPeriodsNeverMerge) {
    const QList<TimetableEntry> timetable{planned(2, 5, "체육"), planned(2, 6, "체육")};
    const HomeroomWeek week =
        buildHomeroomWeek(kMonday, 6, timetable, {logged(2, 7, "체육"), logged(2, 8, "체육")});
    const DayStatusInfo normal = DayStatusInfo::normalDay();
    struct Case {
        int period;
        bool withAbove;
        bool withBelow;
    };
    const QList<Case> cases{{5, false, true}, {6, true, false}, {7, false, false}, {8, false, false}};
    for (const Case& c : cases) {
        const WeekCell cell = homeroomCell(week, 2, c.period, normal);
        // The neighbours come from the same week and status, so sameAs compares the cell with what
        // is drawn directly above and below it.
        const WeekNeighbours neighbours = homeroomNeighbours(week, 2, c.period, normal);
        EXPECT_EQ(cell.sameAs(neighbours.above), c.withAbove) << c.period;
        EXPECT_EQ(cell.sameAs(neighbours.below), c.withBelow) << c.period;
    }
    // Empty cells never form a run.
    EXPECT_FALSE(kEmpty.sameAs(kEmpty));
}

// Weekdays show their own week, with today's column equal to the weekday number. Saturday and
// Sunday still show the week that began on kMonday, but with column 0, so no column is marked as
// today.
TEST(WeekTimetableTest, WeekendShowsTheWeekJustEndedWithoutToday) {
    struct Case {
        QDate today;
        QDate monday;
        int column;
    };
    const QList<Case> cases{
        {QDate(2026, 4, 13), kMonday, 1},
        {QDate(2026, 4, 17), kMonday, 5},
        {QDate(2026, 4, 18), kMonday, 0},
        {QDate(2026, 4, 19), kMonday, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownWeekMonday(c.today), c.monday) << c.today.toString().toStdString();
        EXPECT_EQ(todayColumn(c.today), c.column) << c.today.toString().toStdString();
    }
}

// Class 1 of grade 3 has period 1, class 2 has periods 2, 3 and 7, and periods 4 and 5 are places
// without a subject; specialistPlaces is given six periods per day.
TEST(WeekTimetableTest, SpecialistRunsAreOnePerClassAndSubject) {
    const QList<SpecialistTimetableEntry> entries{
        {.weekday = 1, .period = 1, .subject = "영어", .grade = 3, .classNumber = 1},
        {.weekday = 1, .period = 2, .subject = "영어", .grade = 3, .classNumber = 2},
        {.weekday = 1, .period = 3, .subject = "영어", .grade = 3, .classNumber = 2},
        {.weekday = 1, .period = 4, .subject = "", .grade = 3, .classNumber = 2},
        {.weekday = 1, .period = 5, .subject = "", .grade = 3, .classNumber = 2},
        {.weekday = 1, .period = 7, .subject = "영어", .grade = 3, .classNumber = 2},
    };
    // A run key joins the subject and grade_class, so class 1's period 1 gets a key of its own,
    // apart from class 2's periods 2 and 3; a place without a subject has no key.
    const SpecialistPlaces places = specialistPlaces(entries, 6);
    EXPECT_EQ(specialistRunKey(places, 1, 1), QStringLiteral("영어|3_1"));
    EXPECT_EQ(specialistRunKey(places, 1, 4), std::nullopt);
    struct Case {
        const char* what;
        int period;
        bool above;
        bool below;
    };
    const QList<Case> cases{
        {"same subject, other class: its own block", 1, false, false},
        {"first of a class's run", 2, false, true},
        {"last of a class's run", 3, true, false},
        {"places without subject never join", 4, false, false},
        {"the last period has nothing below", 6, false, false},
    };
    for (const Case& c : cases) {
        const SpecialistCell cell = specialistCell(places, 1, c.period, 6);
        EXPECT_EQ(cell.sameAsAbove, c.above) << c.what;
        EXPECT_EQ(cell.sameAsBelow, c.below) << c.what;
    }
    // Period 7 exceeds the six periods passed in, so its entry is not kept as a place at all.
    EXPECT_FALSE(places.contains(weekPlaceKey(1, 7))) << "beyond the periods of a day";
}

// Semester 1 ends on the Thursday of this week and semester 2 starts on its Friday. Judged by the
// week's judge date the week belongs to semester 2, while the Monday alone still lies in semester
// 1.
TEST(WeekTimetableTest, TheWeekTakesItsFridaysSemester) {
    const SemesterSettings settings{.academicYear = 2026,
                                    .semester1Start = QDateTime(QDate(2026, 3, 2), QTime(0, 0)),
                                    .semester1End = QDateTime(QDate(2026, 7, 16), QTime(0, 0)),
                                    .semester2Start = QDateTime(QDate(2026, 7, 17), QTime(0, 0)),
                                    .semester2End = QDateTime(QDate(2027, 2, 12), QTime(0, 0))};
    const QDateTime monday(QDate(2026, 7, 13), QTime(0, 0));
    EXPECT_EQ(autoCurrentSemester(settings, semesterJudgeDateForWeek(monday)), 2);
    EXPECT_EQ(autoCurrentSemester(settings, monday), 1);
}

}  // namespace
}  // namespace quillory
