/*
 * Tests the counting of a specialist teacher's class hours. aggregateSpecialistHours takes the
 * listed classes, a day status callback, an event period check, the records, the periods per day,
 * a date range and the timetable. It counts one subject per class for each period, taking the
 * winning record or else the timetable cell. SpecialistEventDays turns school events, clipped to
 * the semester, into whole event days or single event periods. specialistDayStatusResolver
 * combines custom holidays, semester dates and those event days. withSpecialistTargets then merges
 * one semester's targets into the counted groups and labels removed classes.
 */
#include "app/features/class_log/utils/specialist_hours_tally.h"
#include "tests/app/features/class_log/class_log_fixtures.h"
#include "tests/app/features/class_log/class_log_printers.h"

#include <QMap>

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::midnight;
using test::schoolEvent;

// A Monday; record() counts days from it starting at 0, while timetable cells use weekday 1 for
// this date.
const QDate kMonday(2026, 4, 6);

// dayOffset 0 is Monday, unlike the week grid tests' weekday 1.
SpecialistClassLogEntry record(int dayOffset, int period, int grade, int classNumber, const QString& subject,
                               int updatedHour = 9) {
    return test::specialistRecord(kMonday.addDays(dayOffset), period, grade, classNumber, subject,
                                  updatedHour);
}

using test::specialistCell;
using test::specialistClass;

// Each expected group is {grade, class, rows, label}, and each row is {subject, target, count};
// counted groups always carry a target of 0.
struct SpecialistCase {
    const char* name;
    QList<SpecialistClassLogEntry> records;
    QList<SpecialistTimetableEntry> timetable;
    QList<SpecialistClassHoursGroup> expected;
    QMap<QDate, DayStatus> statuses = {};      // days other than normal
    QMap<QDate, QSet<int>> eventPeriods = {};  // periods taken by an event
    QList<SpecialistClass> classes = {};
};

TEST(SpecialistHoursTallyTest, CountsOneRecordPerPeriodElseTheTimetable) {
    // Examples: Monday period 1 has updates at 10 and 11, so 3-2's 영어 counts. "국어 " and "국어" merge
    // into a count of 2. A period 7 record counts, but a timetable cell in period 7 does not. On
    // an event Monday, the timetable's 체육 is dropped. Tuesday's event period 1 drops 과학. The tally
    // runs from Monday to Sunday with six periods per day.
    const SpecialistCase cases[] = {
        {"the latest change of a period counts, whatever its class; the first on equal times",
         {record(0, 1, 5, 1, "영어", 10), record(0, 1, 3, 2, "영어", 11), record(0, 2, 5, 1, "체육"),
          record(0, 2, 3, 2, "체육")},
         {},
         {{3, 2, {{"영어", 0, 1}}, std::nullopt}, {5, 1, {{"체육", 0, 1}}, std::nullopt}}},
        {"a blank subject counts nothing and hides the timetable; subjects are trimmed",
         {record(0, 1, 5, 1, "  "), record(0, 2, 5, 1, "국어 "), record(1, 2, 5, 1, "국어")},
         {specialistCell(1, 1, 5, 1, "영어")},
         {{5, 1, {{"국어", 0, 2}}, std::nullopt}}},
        {"a record above the periods per day counts, a timetable cell there never",
         {record(0, 7, 5, 1, "영어")},
         {specialistCell(1, 7, 5, 1, "체육"), specialistCell(2, 6, 5, 1, "체육")},
         {{5, 1, {{"영어", 0, 1}, {"체육", 0, 1}}, std::nullopt}}},
        {"holidays and vacation days count nothing, records included",
         {record(0, 1, 5, 1, "영어"), record(1, 1, 5, 1, "영어")},
         {specialistCell(1, 2, 5, 1, "체육"), specialistCell(2, 2, 5, 1, "체육"),
          specialistCell(3, 2, 5, 1, "체육")},
         {{5, 1, {{"체육", 0, 1}}, std::nullopt}},
         {{kMonday, DayStatus::holiday}, {kMonday.addDays(1), DayStatus::vacation}}},
        {"an event day counts its records only; an event's periods stay uncounted",
         {record(0, 1, 5, 1, "영어")},
         {specialistCell(1, 2, 5, 1, "체육"), specialistCell(2, 1, 5, 1, "과학"),
          specialistCell(2, 2, 5, 1, "체육")},
         {{5, 1, {{"영어", 0, 1}, {"체육", 0, 1}}, std::nullopt}},
         {{kMonday, DayStatus::event}},
         {{kMonday.addDays(1), {1}}}},
        {"listed classes first, a class not listed from its records; grade 99 last; rows by name",
         {record(0, 1, 99, 1, "국어"), record(0, 2, 99, 1, "과학"), record(0, 3, 4, 4, "음악")},
         {},
         {{3, 2, {}, std::nullopt},
          {4, 4, {{"음악", 0, 1}}, std::nullopt},
          {99, 1, {{"과학", 0, 1}, {"국어", 0, 1}}, QStringLiteral("방과후")}},
         {},
         {},
         {specialistClass(99, 1, "방과후"), specialistClass(3, 2)}},
        {"periods outside 1..8 and weekday 6 count nothing",
         {record(0, 0, 5, 1, "영어"), record(0, 9, 5, 1, "영어"), record(0, -1, 5, 1, "영어")},
         {specialistCell(6, 1, 5, 1, "체육"), specialistCell(1, 0, 5, 1, "체육")},
         {}},
    };
    for (const SpecialistCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every day is normal unless the case lists it; only the status field is set.
        const auto statusOf = [&c](const QDate& day) {
            DayStatusInfo info;
            info.status = c.statuses.value(day, DayStatus::normal);
            return info;
        };
        const auto isEventPeriod = [&c](const QDate& day, int period) {
            return c.eventPeriods.value(day).contains(period);
        };
        EXPECT_EQ(aggregateSpecialistHours(c.classes, statusOf, isEventPeriod, c.records, 6, kMonday,
                                           kMonday.addDays(6), c.timetable),
                  c.expected);
    }
}

// Semester 3 March to 17 July. The event begun in February covers 3 and 4 March but not 2 March. A
// two-day event with periods takes both days whole. A one-day event marks only its listed periods,
// and an empty period list marks nothing. An event that ends before it starts is ignored, and so
// is one after the semester ends.
TEST(SpecialistHoursTallyTest, EventsTakeWholeDaysOrSinglePeriodsInsideTheSemester) {
    const QDate start(2026, 3, 3);
    const QDate end(2026, 7, 17);
    SchoolEvent twoDaysOfPeriods = test::periodEvent("이틀 시간제", QDate(2026, 4, 7), {{2, "체육"}});
    twoDaysOfPeriods.endDate = QDate(2026, 4, 8);
    const QList<SchoolEvent> events = {
        schoolEvent("입학식 주간", QDate(2026, 2, 23), QDate(2026, 3, 4)),  // begun before the semester
        twoDaysOfPeriods,
        test::periodEvent("공개수업", QDate(2026, 4, 9), {{1, "국어"}, {3, ""}}),
        test::periodEvent("교시 없음", QDate(2026, 4, 10), {}),
        schoolEvent("거꾸로", QDate(2026, 4, 14), QDate(2026, 4, 13)),
        schoolEvent("방학 중", QDate(2026, 7, 20)),
    };
    const SpecialistEventDays days(events, start, end);

    EXPECT_FALSE(days.isWholeDay(QDate(2026, 3, 2)));
    EXPECT_TRUE(days.isWholeDay(QDate(2026, 3, 3)));
    EXPECT_TRUE(days.isWholeDay(QDate(2026, 3, 4)));
    EXPECT_TRUE(days.isWholeDay(QDate(2026, 4, 7)));
    EXPECT_TRUE(days.isWholeDay(QDate(2026, 4, 8)));
    EXPECT_FALSE(days.isWholeDay(QDate(2026, 4, 9)));
    EXPECT_TRUE(days.isEventPeriod(QDate(2026, 4, 9), 1));
    EXPECT_FALSE(days.isEventPeriod(QDate(2026, 4, 9), 2));
    EXPECT_TRUE(days.isEventPeriod(QDate(2026, 4, 9), 3));
    EXPECT_FALSE(days.isWholeDay(QDate(2026, 4, 10)));
    EXPECT_FALSE(days.isEventPeriod(QDate(2026, 4, 10), 1));
    EXPECT_FALSE(days.isWholeDay(QDate(2026, 4, 13)));
    EXPECT_FALSE(days.isWholeDay(QDate(2026, 4, 14)));
    EXPECT_FALSE(days.isWholeDay(QDate(2026, 7, 20)));

    const SemesterSettings settings = test::semesters(start, end, QDate(2026, 8, 18), QDate(2026, 12, 31));
    // On 4 March the custom holiday wins over the event. 3 March is an event day with no other
    // fields set. 9 April, which has only event periods, stays normal. 20 July, between the
    // semesters, is vacation.
    const DayStatusResolver statusOf =
        specialistDayStatusResolver({CustomHoliday{"h", "휴업", QDate(2026, 3, 4), {}}}, settings, days);
    EXPECT_EQ(statusOf(QDate(2026, 3, 4)).status, DayStatus::holiday);
    EXPECT_EQ(statusOf(QDate(2026, 3, 3)), (DayStatusInfo{DayStatus::event, {}, {}, {}}));
    EXPECT_EQ(statusOf(QDate(2026, 4, 9)).status, DayStatus::normal);
    EXPECT_EQ(statusOf(QDate(2026, 7, 20)).status, DayStatus::vacation);
}

// Targets are keyed "grade_class". They add zero-count rows only to listed classes: 99_3's 국어 is
// not added, but its 미술 target joins the counted row. 6-2 gets a row only in semester 2, with the
// negative target kept. The removed class 99-3 is labelled "방과후 (삭제됨)".
TEST(SpecialistHoursTallyTest, TargetsAddRowsToListedClassesAndLabelsComeFromTheLabeler) {
    const QList<SpecialistClass> classes = {specialistClass(5, 1), specialistClass(6, 2)};
    SpecialistTeacherHoursTarget targets;
    targets.semester1 = {{"5_1", {{"영어", 34}, {"체육", 10}}}, {"99_3", {{"미술", 5}}}};
    targets.semester2 = {
        {"5_1", {{"영어", 30}}}, {"99_3", {{"국어", 7}, {"미술", 6}}}, {"6_2", {{"영어", -2}}}};
    const QList<SpecialistClassHoursGroup> counted = {
        {5, 1, {{"영어", 0, 12}}, std::nullopt},
        {6, 2, {}, std::nullopt},
        {99, 3, {{"미술", 0, 4}}, std::nullopt},  // a removed class of the teacher's own making
    };
    const SpecialistClassLabeler labeler(classes, {{3, "방과후"}});

    EXPECT_EQ(withSpecialistTargets(counted, classes, targets, 1, labeler),
              (QList<SpecialistClassHoursGroup>{
                  {5, 1, {{"영어", 34, 12}, {"체육", 10, 0}}, std::nullopt},
                  {6, 2, {}, std::nullopt},
                  {99, 3, {{"미술", 5, 4}}, QStringLiteral("방과후 (삭제됨)")},
              }));
    EXPECT_EQ(withSpecialistTargets(counted, classes, targets, 2, labeler),
              (QList<SpecialistClassHoursGroup>{
                  {5, 1, {{"영어", 30, 12}}, std::nullopt},
                  {6, 2, {{"영어", -2, 0}}, std::nullopt},
                  {99, 3, {{"미술", 6, 4}}, QStringLiteral("방과후 (삭제됨)")},
              }));
    const struct {
        int target;
        int count;
        double expected;
    } progress[] = {{0, 3, 0.0}, {-2, 1, 0.0}, {10, 5, 0.5}, {10, 15, 1.0}};
    for (const auto& p : progress)
        EXPECT_DOUBLE_EQ((SpecialistClassSubjectRow{"영어", p.target, p.count}.progress()), p.expected);
}

}  // namespace
}  // namespace quillory
