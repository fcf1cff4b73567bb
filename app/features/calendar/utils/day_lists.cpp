/*
 * Builds the lists and texts the day dialogs show: what lies on one day, the rows of the dashboard
 * day dialog, and the meal dialog's order and captions. Each filter keeps list order except where
 * it sorts by start. Own schedules are matched by the local date of their day and turned into
 * calendar events, so they sort together with local events. All times are shown in local time.
 */
#include "app/features/calendar/utils/day_lists.h"

#include "app/features/calendar/utils/day_labels.h"

#include <algorithm>
#include <iterator>

namespace quillory {

namespace {

QString clock(const QDateTime& moment) {
    // Converts to local time first, so a stored moment shows the local clock.
    return moment.toLocalTime().toString(QStringLiteral("HH:mm"));
}

}  // namespace

QString scheduleSubtitle(const LocalSchedule& schedule) {
    // The range shows only for a timed schedule that has both a start and an end; every other case
    // shows the all-day text.
    QString subtitle = !schedule.isAllDay && schedule.startTime && schedule.endTime
                           ? clock(*schedule.startTime) + QStringLiteral(" ~ ") + clock(*schedule.endTime)
                           : QStringLiteral("종일");
    const QString location = schedule.location.value_or(QString()).trimmed();
    if (!location.isEmpty())
        subtitle += QStringLiteral(" · ") + location;
    return subtitle;
}

QList<CustomHoliday> holidaysOn(const QDate& day, const QList<CustomHoliday>& holidays) {
    QList<CustomHoliday> on;
    std::copy_if(holidays.cbegin(), holidays.cend(), std::back_inserter(on),
                 [&](const CustomHoliday& holiday) { return holiday.date == day; });
    return on;
}

QList<SchoolEvent> eventsCovering(const QDate& day, const QList<SchoolEvent>& events) {
    QList<SchoolEvent> covering;
    std::copy_if(events.cbegin(), events.cend(), std::back_inserter(covering),
                 [&](const SchoolEvent& event) { return eventCoversDay(event, day); });
    return covering;
}

QList<LocalSchedule> schedulesOn(const QDate& day, const QList<LocalSchedule>& schedules) {
    QList<LocalSchedule> on;
    std::copy_if(schedules.cbegin(), schedules.cend(), std::back_inserter(on),
                 [&](const LocalSchedule& schedule) { return schedule.date.toLocalTime().date() == day; });
    return sortedByStart(on);
}

CalendarEvent localScheduleAsEvent(const LocalSchedule& schedule) {
    return {schedule.title,
            schedule.startTime.value_or(schedule.date),
            schedule.endTime.value_or(schedule.date),
            schedule.memo,
            schedule.location,
            schedule.isAllDay,
            schedule.colorHex};
}

QList<DayEventEntry> dayEntries(const QDate& day, const QList<CalendarEvent>& localEvents,
                                const QList<LocalSchedule>& schedules) {
    QList<DayEventEntry> entries;
    for (const CalendarEvent& event : localEvents) {
        if (event.start.toLocalTime().date() == day)
            entries.append({event, DayEventEntry::Kind::localEvent, std::nullopt});
    }
    for (const LocalSchedule& schedule : schedules) {
        if (schedule.date.toLocalTime().date() == day)
            entries.append({localScheduleAsEvent(schedule), DayEventEntry::Kind::schedule, schedule});
    }
    // Stable: on equal starts, local events stay ahead of schedules because they were appended
    // first.
    std::stable_sort(entries.begin(), entries.end(), [](const DayEventEntry& a, const DayEventEntry& b) {
        return a.event.start < b.event.start;
    });
    return entries;
}

QString entryTimeText(const CalendarEvent& event) {
    if (event.isAllDay)
        return QStringLiteral("종일");
    return clock(event.start) + QStringLiteral(" ~ ") + clock(event.end);
}

QList<NeisMeal> mealsToShow(QList<NeisMeal> meals) {
    // A meal without dishes is dropped.
    meals.removeIf([](const NeisMeal& meal) { return meal.dishes.isEmpty(); });
    std::stable_sort(meals.begin(), meals.end(),
                     [](const NeisMeal& a, const NeisMeal& b) { return a.type < b.type; });
    return meals;
}

QString caloriesText(double calories) {
    // Rounded, not truncated: 649.6 gives "650 kcal".
    return QString::number(calories, 'f', 0) + QStringLiteral(" kcal");
}

QString mealMark(MealType type) {
    switch (type) {
        case MealType::breakfast:
            return QStringLiteral("🌅");
        case MealType::lunch:
            return QStringLiteral("🍱");
        case MealType::dinner:
            return QStringLiteral("🌙");
    }
    // Reached only for a value outside the three types, which yields an empty text.
    return {};
}

QString mealName(MealType type) {
    switch (type) {
        case MealType::breakfast:
            return QStringLiteral("조식");
        case MealType::lunch:
            return QStringLiteral("중식");
        case MealType::dinner:
            return QStringLiteral("석식");
    }
    return {};
}

}  // namespace quillory
