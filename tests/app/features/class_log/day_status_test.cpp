/*
 * Runs the shared day-status cases through the resolver built from the fixture's holidays, events
 * and settings. It then checks a resolver with no semester settings and a winter vacation that
 * runs through a leap-year February. It also checks how the quick-add dialog picks its initial
 * date inside the shown school week. Each resolver is built once and then called per day.
 */
#include "app/features/class_log/utils/day_status.h"
#include "app/features/class_log/utils/quick_add_initial_date.h"
#include "tests/app/features/class_log/day_status_cases.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::DayStatusFixture;

TEST(DayStatusTest, HolidayThenVacationThenEventThenNormal) {
    const DayStatusFixture fixture = DayStatusFixture::make();
    const DayStatusResolver statusOf =
        buildDayStatusResolver(fixture.holidays, fixture.events, fixture.settings);
    // Each case names its date through SCOPED_TRACE, so a failure shows which day broke.
    for (const test::DayStatusCase& c : test::dayStatusCases()) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        const DayStatusInfo info = statusOf(c.day);
        EXPECT_EQ(info.status, c.status);
        EXPECT_EQ(info.label, c.label);
        EXPECT_EQ(info.holidayName, c.holidayName);
        EXPECT_EQ(test::titlesOf(info.events), c.eventTitles);
    }
    // Comparing the whole struct with normalDay() also checks that an ordinary day carries no
    // leftover label, holiday name or events.
    EXPECT_EQ(statusOf(QDate(2026, 4, 23)), DayStatusInfo::normalDay());
}

// With no settings there is no vacation, so days that would be vacation fall through to their
// events. The closing ceremony and the winter camp then give the labels. A day with neither is
// normal, and fixture holidays still resolve.
TEST(DayStatusTest, WithoutSemesterSettingsNoDayIsAVacation) {
    const DayStatusFixture fixture = DayStatusFixture::make();
    const DayStatusResolver statusOf = buildDayStatusResolver(fixture.holidays, fixture.events, std::nullopt);
    EXPECT_EQ(statusOf(QDate(2026, 7, 21)).label, "방학식");
    EXPECT_EQ(statusOf(QDate(2027, 1, 5)).label, "겨울캠프");
    EXPECT_EQ(statusOf(QDate(2026, 7, 22)).status, DayStatus::normal);
    EXPECT_EQ(statusOf(QDate(2026, 5, 5)).status, DayStatus::holiday);
}

TEST(DayStatusTest, AWinterVacationRunsToTheEndOfTheFollowingFebruary) {
    // Semester 2 ending in February keeps that February; a leap year's 29th is included.
    SemesterSettings settings =
        test::semesters(QDate(2027, 3, 2), QDate(2027, 7, 16), QDate(2027, 8, 16), QDate(2028, 2, 10));
    const DayStatusResolver statusOf = buildDayStatusResolver({}, {}, settings);
    // The last day of semester 2 is still a school day, and vacation begins the next day.
    EXPECT_EQ(statusOf(QDate(2028, 2, 10)).status, DayStatus::normal);
    EXPECT_EQ(statusOf(QDate(2028, 2, 11)).label, "겨울방학");
    EXPECT_EQ(statusOf(QDate(2028, 2, 29)).label, "겨울방학");
    EXPECT_EQ(statusOf(QDate(2028, 3, 1)).status, DayStatus::holiday);  // 삼일절
    // 2028-03-02 is normal again, so the vacation stops at the end of February.
    EXPECT_EQ(statusOf(QDate(2028, 3, 2)).status, DayStatus::normal);
}

// A weekday of the shown week is returned as it is. Weekend days, days of a later week and days
// before the Monday all fall back to the Monday.
TEST(QuickAddInitialDateTest, TodayWithinTheShownSchoolWeekElseItsMonday) {
    const QDate monday(2026, 4, 20);
    const struct {
        QDate today;
        QDate expected;
    } cases[] = {
        {monday, monday},
        {QDate(2026, 4, 24), QDate(2026, 4, 24)},  // Friday
        {QDate(2026, 4, 25), monday},              // Saturday
        {QDate(2026, 4, 26), monday},              // Sunday
        {QDate(2026, 4, 29), monday},              // a day of the next week
        {QDate(2026, 4, 17), monday},              // the Friday before
    };
    for (const auto& c : cases)
        EXPECT_EQ(quickAddInitialDate(monday, c.today), c.expected) << c.today.toString().toStdString();
}

}  // namespace
}  // namespace quillory
