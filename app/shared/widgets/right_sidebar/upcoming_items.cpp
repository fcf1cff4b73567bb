/*
 * Filters own events, own schedules and school events into a 30-day window that starts at today's
 * midnight. It merges them into one date-ordered list for the upcoming section, and formats an
 * item's date for display.
 */
#include "app/shared/widgets/right_sidebar/upcoming_items.h"

#include "platform/intl/korean_date_format.h"

#include <algorithm>

namespace quillory {

namespace {

// Thirty days in seconds: 30 × 86,400 = 2,592,000.
constexpr qint64 kWindowSeconds = 30LL * 24 * 60 * 60;

// Built without a time zone argument, so the midnight is in local time.
QDateTime midnight(const QDate& date) {
    return QDateTime(date, QTime(0, 0));
}

}  // namespace

UpcomingWindow UpcomingWindow::startingToday(const QDateTime& now) {
    const QDateTime today = midnight(now.date());
    // The lower bound sits one second before midnight so that an item at exactly 00:00 today
    // passes contains, which excludes both bounds. For example, a call at 15:00 on 3/9 gives a
    // lower bound of 3/8 23:59:59 and an upper bound of 4/8 00:00, and the upper bound itself is
    // out.
    return UpcomingWindow{today.addSecs(-1), today.addSecs(kWindowSeconds)};
}

bool UpcomingWindow::overlaps(const QDate& first, const QDate& last) const {
    // Both days are taken at midnight. A school event from 3/1 to 3/10 overlaps a window that
    // opens at 3/8 23:59:59, because 3/10 00:00 is later than the lower bound. An event of today
    // alone also passes.
    return midnight(first) < upper && midnight(last) > lower;
}

QList<UpcomingItem> collectUpcomingItems(const QList<CalendarEvent>& events,
                                         const QList<LocalSchedule>& schedules,
                                         const QList<SchoolEvent>& schoolEvents,
                                         const UpcomingWindow& window) {
    QList<UpcomingItem> items;
    for (const CalendarEvent& event : events) {
        if (window.contains(event.start))
            items.append({event.start, event.title, UpcomingKind::event});
    }
    for (const LocalSchedule& schedule : schedules) {
        if (window.contains(schedule.date))
            items.append({schedule.date, schedule.title, UpcomingKind::schedule});
    }
    for (const SchoolEvent& event : schoolEvents) {
        // A school event with no end date counts as one day.
        if (window.overlaps(event.date, event.endDate.value_or(event.date)))
            items.append({midnight(event.date), event.title, UpcomingKind::schoolEvent});
    }
    // stable_sort keeps items with equal dates in the order they were appended: own events, then
    // schedules, then school events.
    std::stable_sort(items.begin(), items.end(),
                     [](const UpcomingItem& a, const UpcomingItem& b) { return a.date < b.date; });
    return items;
}

QString upcomingDateText(const QDateTime& date) {
    return intl::formatDateTime(date, QStringLiteral("M/d (E)"));
}

}  // namespace quillory
