#pragma once

#include "app/data/models/calendar_event.h"
#include "app/data/models/local_schedule.h"
#include "app/data/models/school_event.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace quillory {

enum class UpcomingKind { event, schedule, schoolEvent };

struct UpcomingItem {
    QDateTime date;
    QString title;
    UpcomingKind kind;

    friend bool operator==(const UpcomingItem&, const UpcomingItem&) = default;
};

// The next 30 days: from one second before today's midnight to 30 days after it, both bounds excluded.
struct UpcomingWindow {
    QDateTime lower;
    QDateTime upper;

    static UpcomingWindow startingToday(const QDateTime& now);
    bool contains(const QDateTime& moment) const { return moment > lower && moment < upper; }
    // A run of days that began before the upper bound and ends after the lower one.
    bool overlaps(const QDate& first, const QDate& last) const;
};

// Own events, own schedules and school events within the window, earliest first; a school event that
// began before today and still runs is listed under its first day.
QList<UpcomingItem> collectUpcomingItems(const QList<CalendarEvent>& events,
                                         const QList<LocalSchedule>& schedules,
                                         const QList<SchoolEvent>& schoolEvents,
                                         const UpcomingWindow& window);

// "3/9 (월)": month and day without leading zeros and the short Korean weekday.
QString upcomingDateText(const QDateTime& date);

}  // namespace quillory
