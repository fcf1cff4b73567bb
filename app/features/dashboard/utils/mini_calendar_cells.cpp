/*
 * Prepares the mini month calendar's day cells. countDayBadges counts local events and schedules
 * per local date. miniDayCell turns one day and the month data into flags. miniNumberColor picks a
 * single number colour from those flags by priority.
 */
#include "app/features/dashboard/utils/mini_calendar_cells.h"

#include "app/core/utils/holiday_lookup.h"

#include <algorithm>

namespace quillory {

QHash<QDate, DayBadgeCounts> countDayBadges(const QList<CalendarEvent>& localEvents,
                                            const QList<LocalSchedule>& schedules) {
    QHash<QDate, DayBadgeCounts> counts;
    // Converted to local time before taking the date, so the count lands on the local day.
    for (const CalendarEvent& event : localEvents)
        ++counts[event.start.toLocalTime().date()].localEvents;
    for (const LocalSchedule& schedule : schedules)
        ++counts[schedule.date.toLocalTime().date()].schedules;
    return counts;
}

namespace {

bool sameMonth(const QDate& a, const QDate& b) {
    return a.year() == b.year() && a.month() == b.month();
}

bool covers(const SchoolEvent& event, const QDate& day) {
    // With no end date the event covers one day, and both ends count. An event from the 3rd to the
    // 5th covers the 5th.
    return event.date <= day && event.endDate.value_or(event.date) >= day;
}

}  // namespace

MiniDayCell miniDayCell(const QDate& day, const MiniMonthData& data) {
    // A day outside the month gets only its date and the outside flag, with no counts or other
    // flags.
    if (!sameMonth(day, data.month))
        return MiniDayCell{.day = day, .isOutside = true};
    MiniDayCell cell{.day = day, .counts = data.counts.value(day)};
    cell.isSelected = day == data.selected;
    // Today is not flagged when the same day is selected, so the selection wins.
    cell.isToday = !cell.isSelected && day == data.today;
    cell.isHoliday = isHolidayMerged(day, data.holidays);
    // Holidays never also show the school-event flag.
    cell.hasSchoolEvent =
        !cell.isHoliday && std::any_of(data.events.begin(), data.events.end(),
                                       [&day](const SchoolEvent& event) { return covers(event, day); });
    return cell;
}

MiniNumberColor miniNumberColor(const MiniDayCell& cell) {
    // Checked in priority order. A Sunday that is a holiday returns the holiday colour, not the
    // Sunday colour.
    if (cell.isOutside)
        return MiniNumberColor::outside;
    if (cell.isSelected)
        return MiniNumberColor::selected;
    if (cell.isHoliday)
        return MiniNumberColor::holiday;
    if (cell.hasSchoolEvent)
        return MiniNumberColor::schoolEvent;
    if (cell.day.dayOfWeek() == Qt::Sunday)
        return MiniNumberColor::sunday;
    if (cell.day.dayOfWeek() == Qt::Saturday)
        return MiniNumberColor::saturday;
    return MiniNumberColor::ordinary;
}

}  // namespace quillory
