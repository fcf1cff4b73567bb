#pragma once

#include "app/data/models/calendar_event.h"
#include "app/data/models/custom_holiday.h"
#include "app/data/models/local_schedule.h"
#include "app/data/models/school_event.h"

#include <QDate>
#include <QHash>
#include <QList>

namespace quillory {

// How many local events and own schedules fall on a day; the mini calendar shows only whether any do.
struct DayBadgeCounts {
    int localEvents = 0;
    int schedules = 0;

    friend bool operator==(const DayBadgeCounts&, const DayBadgeCounts&) = default;
};

// Local events by the calendar day of their start, own schedules by their day.
QHash<QDate, DayBadgeCounts> countDayBadges(const QList<CalendarEvent>& localEvents,
                                            const QList<LocalSchedule>& schedules);

// What one day of the mini calendar shows.
struct MiniDayCell {
    QDate day;
    DayBadgeCounts counts;
    bool isToday = false;
    bool isSelected = false;
    bool isOutside = false;
    bool isHoliday = false;
    bool hasSchoolEvent = false;

    friend bool operator==(const MiniDayCell&, const MiniDayCell&) = default;
};

// The month's data a day is judged by.
struct MiniMonthData {
    QDate month;  // any day of the shown month
    QDate selected;
    QDate today;
    QHash<QDate, DayBadgeCounts> counts;
    QList<CustomHoliday> holidays;
    QList<SchoolEvent> events;
};

// A neighbouring month's day is a bare outside cell; a selected day is not also today.
MiniDayCell miniDayCell(const QDate& day, const MiniMonthData& data);

// The number's colour, first that applies.
enum class MiniNumberColor { outside, selected, holiday, schoolEvent, sunday, saturday, ordinary };
MiniNumberColor miniNumberColor(const MiniDayCell& cell);

}  // namespace quillory
