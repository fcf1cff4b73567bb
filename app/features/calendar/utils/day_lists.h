#pragma once

#include "app/data/models/calendar_event.h"
#include "app/data/models/custom_holiday.h"
#include "app/data/models/local_schedule.h"
#include "app/data/models/neis_meal.h"
#include "app/data/models/school_event.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// The own schedule's line under its title in the day picker: "09:00 ~ 10:00" or "종일", then
// " · <location>" when it has one.
QString scheduleSubtitle(const LocalSchedule& schedule);

// What lies on one day, in list order.
QList<CustomHoliday> holidaysOn(const QDate& day, const QList<CustomHoliday>& holidays);
QList<SchoolEvent> eventsCovering(const QDate& day, const QList<SchoolEvent>& events);
QList<LocalSchedule> schedulesOn(const QDate& day, const QList<LocalSchedule>& schedules);

// A row of the dashboard's day dialog: a local event, or an own schedule shown as one.
struct DayEventEntry {
    enum class Kind { schedule, localEvent };
    CalendarEvent event;
    Kind kind = Kind::localEvent;
    std::optional<LocalSchedule> schedule;
};
CalendarEvent localScheduleAsEvent(const LocalSchedule& schedule);
// The local events starting on the day, then the own schedules of the day, all sorted by start.
QList<DayEventEntry> dayEntries(const QDate& day, const QList<CalendarEvent>& localEvents,
                                const QList<LocalSchedule>& schedules);
// "종일" for an all-day entry, else "HH:mm ~ HH:mm".
QString entryTimeText(const CalendarEvent& event);

// The meals the meal dialog shows: those with dishes, breakfast, lunch, dinner.
QList<NeisMeal> mealsToShow(QList<NeisMeal> meals);
// "650 kcal": the calories without decimals.
QString caloriesText(double calories);
// The mark and name of a meal type: "🌅" "조식", "🍱" "중식", "🌙" "석식".
QString mealMark(MealType type);
QString mealName(MealType type);

}  // namespace quillory
