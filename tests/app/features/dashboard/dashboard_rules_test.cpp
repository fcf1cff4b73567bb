/*
 * Checks the dashboard's pure helpers directly, without the app. These cover nutrient text
 * parsing, splitting dishes into two columns, class attendance counts, mini calendar cell flags
 * and number colours, per-day badge counts, and the pick of today's specialist lessons. Most tests
 * list their inputs as named cases and report the case name when one fails.
 */
#include "app/features/dashboard/utils/class_counts.h"
#include "app/features/dashboard/utils/meal_nutrients.h"
#include "app/features/dashboard/utils/mini_calendar_cells.h"
#include "app/features/dashboard/utils/today_lessons.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(MealNutrientsTest, KeepsNamedMainNutrientsInOrder) {
    struct Case {
        const char* what;
        QString text;
        QList<NutrientEntry> entries;
    };
    // Lines are split at break tags with or without a slash or spaces, and at newlines. A line is
    // kept only when it has a colon and its name includes a listed nutrient word. The name is
    // everything before the first colon, so "단백질 : 10 : 12" gives the name "단백질" and the value "10
    // : 12".
    const QList<Case> cases{
        {"nothing", QString(), {}},
        {"blanks", QStringLiteral(" \n "), {}},
        {"tags with and without slash and spaces, order kept",
         QStringLiteral("단백질(g) : 25.1<br/>탄수화물(g) : 80.3<br >나트륨(mg):700"),
         {{"단백질(g)", "25.1"}, {"탄수화물(g)", "80.3"}, {"나트륨(mg)", "700"}}},
        {"a line without colon and an unlisted name are dropped",
         QStringLiteral("칼슘 300<br/>비타민A(R.E) : 120\n칼슘(mg) : 300"),
         {{"칼슘(mg)", "300"}}},
        {"a name merely containing a listed word is kept",
         QStringLiteral("포화지방(g) : 5.2<br/>지방(g) : 20"),
         {{"포화지방(g)", "5.2"}, {"지방(g)", "20"}}},
        {"the name ends at the first colon", QStringLiteral("단백질 : 10 : 12"), {{"단백질", "10 : 12"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseNutrients(c.text), c.entries) << c.what;
}

TEST(MealNutrientsTest, CompactDishesSplitLeftHeavy) {
    const QStringList five{"밥", "국", "김치", "생선", "과일"};
    // With an odd count the left column takes the extra dish: five split into three and two, and a
    // single dish leaves the right column empty.
    const auto [left, right] = splitDishColumns(five);
    EXPECT_EQ(left, QStringList({"밥", "국", "김치"}));
    EXPECT_EQ(right, QStringList({"생선", "과일"}));
    EXPECT_EQ(splitDishColumns({"밥"}).second, QStringList());
}

Student pupil(const QString& id) {
    Student student;
    student.id = id;
    return student;
}

TEST(DashboardClassCountsTest, AbsencesAndResultsLeaveThePresentCount) {
    QList<Student> roster;
    // The roster's ids are "1" to "25", so marks keyed by those ids match pupils.
    for (int number = 1; number <= 25; ++number)
        roster.append(pupil(QString::number(number)));
    struct Case {
        const char* what;
        QMap<QString, AttendanceMark> marks;
        DashboardClassCounts counts;
    };
    // Counts read as total, present and the third value. An absence and an "other result" each
    // take one from present, and a late mark adds one to the third. An early leave changes
    // neither, and a mark for an id missing from the roster is ignored.
    const QList<Case> cases{
        {"nobody marked", {}, {25, 25, 0}},
        {"one absence, one result, one late",
         {{"1", AttendanceMark::sickAbsent},
          {"2", AttendanceMark::otherResult},
          {"3", AttendanceMark::sickLate}},
         {25, 23, 1}},
        {"early leave counts as present", {{"4", AttendanceMark::acknowledgedEarlyLeave}}, {25, 25, 0}},
        {"a pupil who left does not count", {{"gone", AttendanceMark::sickAbsent}}, {25, 25, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dashboardClassCounts(roster, c.marks), c.counts) << c.what;
    // An empty roster with no marks gives the default counts.
    EXPECT_EQ(dashboardClassCounts({}, {}), DashboardClassCounts{});
}

SchoolEvent schoolEvent(QDate from, std::optional<QDate> to) {
    return SchoolEvent{.title = "행사", .date = from, .endDate = to};
}

TEST(MiniCalendarCellTest, FlagsAndNumberColourPrecedence) {
    // June 2026: the 6th (Saturday) is Memorial Day, the 7th a Sunday.
    const QDate month(2026, 6, 1);
    // The first event runs from 20 April to 4 June, so it covers the start of June even though it
    // began 42 days before the month. The 15th is both a custom holiday and an event day.
    MiniMonthData data{
        .month = month,
        .selected = QDate(2026, 6, 10),
        .today = QDate(2026, 6, 11),
        .holidays = {CustomHoliday{.name = "개교기념일", .date = QDate(2026, 6, 15)}},
        .events = {schoolEvent(QDate(2026, 4, 20), QDate(2026, 6, 4)), schoolEvent(QDate(2026, 6, 15), {}),
                   schoolEvent(QDate(2026, 6, 6), {}), schoolEvent(QDate(2026, 6, 10), {})},
    };
    struct Case {
        const char* what;
        QDate day;
        MiniNumberColor color;
    };
    // Each case checks which colour wins when several flags meet on one day.
    const QList<Case> cases{
        {"a neighbouring month's day", QDate(2026, 5, 31), MiniNumberColor::outside},
        {"selected wins over an event", QDate(2026, 6, 10), MiniNumberColor::selected},
        {"today", QDate(2026, 6, 11), MiniNumberColor::ordinary},
        {"a custom holiday wins over an event", QDate(2026, 6, 15), MiniNumberColor::holiday},
        {"a public holiday on Saturday", QDate(2026, 6, 6), MiniNumberColor::holiday},
        {"an event begun over 32 days before the month", QDate(2026, 6, 2), MiniNumberColor::schoolEvent},
        {"a public holiday inside the event", QDate(2026, 6, 3), MiniNumberColor::holiday},
        {"the day after it ended", QDate(2026, 6, 5), MiniNumberColor::ordinary},
        {"Sunday", QDate(2026, 6, 7), MiniNumberColor::sunday},
        {"Saturday", QDate(2026, 6, 13), MiniNumberColor::saturday},
    };
    for (const Case& c : cases)
        EXPECT_EQ(miniNumberColor(miniDayCell(c.day, data)), c.color) << c.what;

    const MiniDayCell selected = miniDayCell(QDate(2026, 6, 10), data);
    EXPECT_TRUE(selected.isSelected);
    EXPECT_FALSE(selected.isToday);
    EXPECT_TRUE(miniDayCell(QDate(2026, 6, 11), data).isToday);
    // A selected today is drawn as selected only.
    data.selected = data.today;
    EXPECT_FALSE(miniDayCell(data.today, data).isToday);
    // On the 15th the holiday suppresses the event flag.
    EXPECT_FALSE(miniDayCell(QDate(2026, 6, 15), data).hasSchoolEvent) << "holidays hide the event mark";
    // A neighbouring day is bare even when selected there.
    data.selected = QDate(2026, 5, 31);
    EXPECT_EQ(miniDayCell(QDate(2026, 5, 31), data),
              (MiniDayCell{.day = QDate(2026, 5, 31), .isOutside = true}));
}

TEST(MiniCalendarCellTest, CountsPerCalendarDay) {
    const QList<CalendarEvent> events{
        {.title = "a", .start = QDateTime(QDate(2026, 6, 3), QTime(9, 0))},
        {.title = "b", .start = QDateTime(QDate(2026, 6, 3), QTime(23, 30))},
    };
    const QList<LocalSchedule> schedules{{.title = "c", .date = QDateTime(QDate(2026, 6, 4), QTime(0, 0))}};
    // Badges are counted by the calendar date of the start, so an event at 23:30 still falls on 3
    // June. Each count pairs events first with schedules second, and a day with neither gives the
    // default.
    const auto counts = countDayBadges(events, schedules);
    EXPECT_EQ(counts.value(QDate(2026, 6, 3)), (DayBadgeCounts{2, 0}));
    EXPECT_EQ(counts.value(QDate(2026, 6, 4)), (DayBadgeCounts{0, 1}));
    EXPECT_EQ(counts.value(QDate(2026, 6, 5)), DayBadgeCounts{});
}

TEST(TodayLessonsTest, TodaysWithinThePeriodsByPeriod) {
    const QList<SpecialistTimetableEntry> entries{
        {.weekday = 2, .period = 3, .subject = "영어"},
        {.weekday = 2, .period = 1, .subject = "음악"},
        {.weekday = 2, .period = 7, .subject = "체육"},
        {.weekday = 3, .period = 2, .subject = "미술"},
    };
    QList<int> periods;
    // Keeps weekday 2 only, drops period 7 because it is past the limit of 6, and returns the
    // lessons sorted by period.
    for (const SpecialistTimetableEntry& lesson : lessonsOfWeekday(entries, 2, 6))
        periods.append(lesson.period);
    EXPECT_EQ(periods, QList<int>({1, 3}));
}

}  // namespace
}  // namespace quillory
