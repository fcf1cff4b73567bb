/*
 * Checks collectUpcomingItems, which merges the user's own calendar events, local schedules and
 * school events. It keeps those that fall inside an UpcomingWindow and sorts them by date. Each
 * test installs a FakeClock before calling windowNow, so the window is built from a fixed "now".
 * The small builders fill only the fields the filtering reads. A final test pins
 * upcomingDateText's month/day and weekday label.
 */
#include "app/shared/widgets/right_sidebar/upcoming_items.h"

#include "platform/core/clock.h"
#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// A fixed date keeps window bounds and expected weekdays the same on every run.
const QDate today(2026, 3, 16);  // a Monday

QDateTime at(const QDate& date, int hour = 0, int minute = 0, int second = 0) {
    return QDateTime(date, QTime(hour, minute, second));
}

CalendarEvent ownEvent(const QString& title, const QDateTime& start) {
    return CalendarEvent{.title = title, .start = start, .end = start};
}

LocalSchedule schedule(const QString& title, const QDateTime& date) {
    LocalSchedule item;
    item.title = title;
    item.date = date;
    return item;
}

SchoolEvent schoolEvent(const QString& title, const QDate& first, std::optional<QDate> last = std::nullopt) {
    SchoolEvent event;
    event.title = title;
    event.date = first;
    event.endDate = last;
    return event;
}

// Reads the time through Clock::current(), so it needs a FakeClock alive in the calling test.
UpcomingWindow windowNow() {
    return UpcomingWindow::startingToday(Clock::current().now());
}

TEST(UpcomingItemsTest, WindowRunsFromJustBeforeTodayToThirtyDaysAhead) {
    test::FakeClock clock(at(today, 15, 40));
    const UpcomingWindow window = windowNow();
    // The lower bound is one second before today's midnight, and it is exclusive. The upper bound
    // is midnight 30 days on, also exclusive. So at 15:40 on 3/16, items from 3/16 00:00 through
    // 4/14 23:59:59 count.
    EXPECT_EQ(window.lower, at(today.addDays(-1), 23, 59, 59));
    EXPECT_EQ(window.upper, at(today.addDays(30)));

    struct Case {
        QDateTime start;
        bool listed;
    };
    const Case cases[] = {
        {at(today), true},                           // today's midnight
        {at(today.addDays(-1), 23, 59, 59), false},  // the lower bound itself
        {at(today.addDays(-1), 12), false},
        {at(today.addDays(29), 23, 59, 59), true},
        {at(today.addDays(30)), false},  // exactly 30 days after today's midnight
    };
    // Each case gives one own event and one schedule at the same start. Expecting 2 or 0 checks
    // that both kinds share the same bounds.
    for (const Case& c : cases) {
        const auto items = collectUpcomingItems({ownEvent(QStringLiteral("e"), c.start)},
                                                {schedule(QStringLiteral("s"), c.start)}, {}, window);
        EXPECT_EQ(items.size(), c.listed ? 2 : 0) << c.start.toString(Qt::ISODate).toStdString();
    }
}

// School events are whole-day and may span days. One still running today is listed at midnight of
// its first day, even when that day is before the window. A one-day event dated yesterday has
// already ended.
TEST(UpcomingItemsTest, SchoolEventsCountWhileTheyStillRun) {
    test::FakeClock clock(at(today, 8));
    const UpcomingWindow window = windowNow();
    struct Case {
        const char* name;
        SchoolEvent event;
        std::optional<QDateTime> listedAt;
    };
    const Case cases[] = {
        {"yesterday to tomorrow is listed under yesterday",
         schoolEvent(QStringLiteral("수련회"), today.addDays(-1), today.addDays(1)), at(today.addDays(-1))},
        {"today", schoolEvent(QStringLiteral("입학식"), today), at(today)},
        {"ended yesterday", schoolEvent(QStringLiteral("개학식"), today.addDays(-3), today.addDays(-1)),
         std::nullopt},
        {"single day yesterday", schoolEvent(QStringLiteral("체육대회"), today.addDays(-1)), std::nullopt},
        {"29 days ahead", schoolEvent(QStringLiteral("현장학습"), today.addDays(29)), at(today.addDays(29))},
        {"30 days ahead", schoolEvent(QStringLiteral("현장학습"), today.addDays(30)), std::nullopt},
    };
    for (const Case& c : cases) {
        // Only the school-event list is filled, so any listed item must be that event.
        const auto items = collectUpcomingItems({}, {}, {c.event}, window);
        if (c.listedAt) {
            ASSERT_EQ(items.size(), 1) << c.name;
            EXPECT_EQ(items.first(), (UpcomingItem{*c.listedAt, c.event.title, UpcomingKind::schoolEvent}))
                << c.name;
        } else {
            EXPECT_TRUE(items.isEmpty()) << c.name;
        }
    }
}

TEST(UpcomingItemsTest, ItemsOfAllKindsAreSortedByDate) {
    test::FakeClock clock(at(today, 8));
    // The kinds are passed in a different order from their dates. The output is sorted by date
    // alone: schedule on day 1, school event on day 2, own event on day 3.
    const auto items =
        collectUpcomingItems({ownEvent(QStringLiteral("연수"), at(today.addDays(3), 14))},
                             {schedule(QStringLiteral("상담"), at(today.addDays(1)))},
                             {schoolEvent(QStringLiteral("운동회"), today.addDays(2))}, windowNow());
    EXPECT_EQ(items, (QList<UpcomingItem>{
                         {at(today.addDays(1)), QStringLiteral("상담"), UpcomingKind::schedule},
                         {at(today.addDays(2)), QStringLiteral("운동회"), UpcomingKind::schoolEvent},
                         {at(today.addDays(3), 14), QStringLiteral("연수"), UpcomingKind::event},
                     }));
}

TEST(UpcomingItemsTest, DatesReadMonthDayAndKoreanWeekday) {
    // The month and day carry no zero padding, and the hour is dropped.
    EXPECT_EQ(upcomingDateText(at(QDate(2026, 3, 9), 14)), QStringLiteral("3/9 (월)"));
    EXPECT_EQ(upcomingDateText(at(QDate(2026, 12, 25))), QStringLiteral("12/25 (금)"));
}

}  // namespace
}  // namespace quillory
