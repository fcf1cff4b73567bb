/*
 * Checks the subject-hours tally. buildDayStatusResolver turns custom holidays, school events and
 * semester settings into a status for each day. aggregateSubjectHours then walks the days from
 * first to last and counts each period from a class-log record, else from an event's subject for
 * that period, else from the timetable cell. Results are SubjectHoursSummary rows of subject,
 * target, regular hours and specialist hours. The file also checks progress() and
 * withAutoFilledSubjects, which appends entries for unrecorded periods after the existing records.
 */
#include "app/features/class_log/utils/subject_hours_tally.h"
#include "tests/app/features/class_log/class_log_fixtures.h"
#include "tests/app/features/class_log/class_log_printers.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::clearedEntry;
using test::logEntry;
using test::periodEvent;
using test::schoolEvent;
using test::timetableCell;

const QDate kMonday(2026, 4, 6);  // a week without public holidays
const QDate kTuesday = kMonday.addDays(1);
const QDate kWednesday = kMonday.addDays(2);

// One tally scenario. The defaults give a single Monday, no targets, no listed subjects, at most
// six periods, no custom holidays and no semester settings, so each case sets only what it varies.
// Aggregate initialisation fills fields in order, which is why some cases restate kMonday and the
// empty defaults to reach a later field.
struct TallyCase {
    const char* name;
    QList<ClassLogEntry> logs;
    QList<TimetableEntry> timetable;
    QList<SchoolEvent> events;
    QList<SubjectHoursSummary> expected;
    QDate first = kMonday;
    QDate last = kMonday;
    SubjectHours targets = {};
    QStringList subjects = {};
    int maxPeriods = 6;
    QList<CustomHoliday> holidays = {};
    std::optional<SemesterSettings> settings = std::nullopt;
};

TEST(SubjectHoursTallyTest, CountsRecordsElseEventSubjectsElseTheTimetable) {
    SemesterSettings vacationOnTuesday =
        test::semesters(QDate(2026, 3, 3), QDate(2026, 7, 17), QDate(2026, 8, 18), QDate(2026, 12, 31));
    // The vacation starts and ends at Tuesday's midnight, so only Tuesday is off and Monday and
    // Wednesday stay school days.
    vacationOnTuesday.extraVacations = {{test::midnight(kTuesday), test::midnight(kTuesday), std::nullopt}};
    SchoolEvent allDayWithDetails = periodEvent("운동회", kMonday, {{1, "체육"}});
    // A period event switched to the allDay scope, used to show that an all-day event's per-period
    // details still count.
    allDayWithDetails.scope = QStringLiteral("allDay");

    // In the holiday case, the two-period 국어 timetable over Monday to Wednesday yields 2 hours
    // from Wednesday alone. Monday is a custom holiday and Tuesday a vacation, so their 미술 records
    // are dropped too. In the specialist case, the specialist 영어 cell in period 1 and the
    // specialist record in period 2 give 2 specialist hours. The plain record in period 3 gives 1
    // regular hour.
    const TallyCase cases[] = {
        {"a record above the maximum counts, an empty period above it does not",
         {logEntry(kMonday, 7, "음악")},
         {timetableCell(1, 1, "국어"), timetableCell(1, 7, "체육")},
         {},
         {{"국어", 0, 1, 0}, {"음악", 0, 1, 0}}},
        {"a cleared record and an empty subject count nothing and hide the timetable",
         {clearedEntry(kMonday, 1), logEntry(kMonday, 2, "")},
         {timetableCell(1, 1, "국어"), timetableCell(1, 2, "수학")},
         {},
         {{"국어", 0, 0, 0}},
         kMonday,
         kMonday,
         {},
         {"국어"}},
        {"holidays and vacation days count nothing, records included",
         {logEntry(kMonday, 1, "미술"), logEntry(kTuesday, 1, "미술")},
         test::uniformTimetable("국어", 2),
         {},
         {{"국어", 0, 2, 0}},
         kMonday,
         kWednesday,
         {},
         {},
         6,
         {CustomHoliday{CustomHoliday::buildId(kMonday), "재량휴업일", kMonday, {}}},
         vacationOnTuesday},
        {"an event day counts like a normal one; a whole-day event without details keeps the timetable",
         {logEntry(kMonday, 2, "과학")},
         test::uniformTimetable("국어", 2),
         {schoolEvent("현장학습", kMonday)},
         {{"국어", 0, 1, 0}, {"과학", 0, 1, 0}}},
        {"an event's subject counts as a regular hour over a specialist timetable cell",
         {},
         {timetableCell(1, 3, "국어", true), timetableCell(1, 4, "수학")},
         {periodEvent("공개수업", kMonday, {{3, "체육"}, {4, ""}})},
         {{"수학", 0, 1, 0}, {"체육", 0, 1, 0}}},
        {"the first detail for the period ends the search, even with an empty subject",
         {},
         {timetableCell(1, 2, "국어")},
         {periodEvent("첫째", kMonday, {{2, ""}}), periodEvent("둘째", kMonday, {{2, "미술"}})},
         {{"국어", 0, 1, 0}}},
        {"an all-day event's details count too, and an event names a period the timetable leaves empty",
         {},
         {timetableCell(1, 1, "국어"), timetableCell(1, 2, "수학")},
         {periodEvent("다른 교시", kMonday, {{5, "음악"}}), allDayWithDetails},
         {{"수학", 0, 1, 0}, {"음악", 0, 1, 0}, {"체육", 0, 1, 0}}},
        {"specialist periods count apart, from the timetable or the record",
         {logEntry(kMonday, 2, "영어", true), logEntry(kMonday, 3, "영어")},
         {timetableCell(1, 1, "영어", true), timetableCell(1, 2, "국어", false)},
         {},
         {{"영어", 0, 1, 2}}},
        {"봉사 is never listed, 창체 is",
         {},
         {timetableCell(1, 1, "봉사"), timetableCell(1, 2, "창체")},
         {},
         {{"창체", 3, 1, 0}},
         kMonday,
         kMonday,
         {{"봉사", 5}, {"창체", 3}}},
        {"listed by standard rank, other names after 진로 by text; targets without hours listed",
         {logEntry(kMonday, 1, "코딩")},
         {},
         {},
         {{"국어", 0, 0, 0}, {"수학", 10, 0, 0}, {"진로", 0, 0, 0}, {"가나", 0, 0, 0}, {"코딩", 0, 1, 0}},
         kMonday,
         kMonday,
         {{"수학", 10}},
         {"진로", "가나", "국어"}},
        {"a later record of one period replaces an earlier one",
         {logEntry(kMonday, 1, "국어"), logEntry(kMonday, 1, "수학")},
         {},
         {},
         {{"수학", 0, 1, 0}}},
        {"periods outside 1..8, weekday 6 and weekends count nothing",
         {logEntry(kMonday, 0, "국어"), logEntry(kMonday, 9, "국어"), logEntry(kMonday, -1, "국어"),
          logEntry(kMonday.addDays(5), 1, "국어")},
         {timetableCell(6, 1, "수학"), timetableCell(1, 0, "수학"), timetableCell(1, -2, "수학")},
         {},
         {},
         kMonday,
         kMonday.addDays(6)},
        {"a subject with surrounding blanks counts under its own name",
         {logEntry(kMonday, 1, " 국어 ")},
         {timetableCell(1, 2, "국어")},
         {},
         {{"국어", 0, 1, 0}, {" 국어 ", 0, 1, 0}}},
        {"a first day after the last day counts nothing",
         {logEntry(kMonday, 1, "국어")},
         {},
         {},
         {{"국어", 4, 0, 0}},
         kTuesday,
         kMonday,
         {{"국어", 4}}},
    };
    for (const TallyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own resolver, so one case's holidays, events and settings never
        // reach another.
        const DayStatusResolver statusOf = buildDayStatusResolver(c.holidays, c.events, c.settings);
        // The comparison is on the whole list, so the expected order of subjects is checked as
        // well as the counts.
        EXPECT_EQ(aggregateSubjectHours(statusOf, c.logs, c.maxPeriods, c.first, c.last, c.subjects,
                                        c.targets, c.timetable),
                  c.expected);
    }
}

TEST(SubjectHoursTallyTest, ProgressIsTheShareOfThePositiveTarget) {
    const struct {
        int target;
        int regular;
        int specialist;
        double expected;
    } cases[] = {{0, 5, 0, 0.0}, {20, 30, 0, 1.0}, {20, 5, 5, 0.5}, {-3, 2, 0, 0.0}, {4, 0, 1, 0.25}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ((SubjectHoursSummary{"국어", c.target, c.regular, c.specialist}.progress()),
                         c.expected);
}

TEST(SubjectHoursTallyTest, AutoFillAppendsWhatEachEmptyPeriodCountsAfterTheRecords) {
    // Tuesday period 1 already has a record and Monday period 2 is cleared, so neither period may
    // be filled.
    const QList<ClassLogEntry> logs = {logEntry(kTuesday, 1, "미술"), clearedEntry(kMonday, 2)};
    const QList<TimetableEntry> timetable = {timetableCell(1, 1, "국어"),       timetableCell(1, 2, "수학"),
                                             timetableCell(1, 3, "봉사"),       timetableCell(1, 4, ""),
                                             timetableCell(1, 7, "체육"),       timetableCell(2, 1, "과학"),
                                             timetableCell(2, 2, "영어", true), timetableCell(3, 1, "창체")};
    const QList<SchoolEvent> events = {periodEvent("공개수업", kTuesday, {{2, "음악"}})};
    // Wednesday is a holiday, so its 창체 cell fills nothing.
    const QList<CustomHoliday> holidays = {CustomHoliday{"h", "휴업", kWednesday, {}}};

    const QList<ClassLogEntry> filled = withAutoFilledSubjects(
        buildDayStatusResolver(holidays, events, std::nullopt), logs, 6, timetable, kMonday, kWednesday);

    // The original records come first, unchanged, and filled entries follow in day then period
    // order.
    QList<ClassLogEntry> expected = logs;
    // Monday 1 (국어) and Monday 3 (봉사) come from the timetable. Monday 2 is cleared, Monday 4 has
    // an empty subject and period 7 is past the six-period maximum. On Tuesday, period 2 takes the
    // event's 음악 over the specialist 영어 cell. 봉사 is filled even though the tally never lists it.
    expected << logEntry(kMonday, 1, "국어") << logEntry(kMonday, 3, "봉사") << logEntry(kTuesday, 2, "음악");
    EXPECT_EQ(filled, expected);
}

}  // namespace
}  // namespace quillory
