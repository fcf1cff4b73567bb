/*
 * Turns holidays, semester vacations, school events, own schedules and meals into per-day content
 * for the month cells, and splits a cell's rows. buildDayStatusLabels runs dayStatusLabels for
 * each day of a month and keeps only the days that have labels. richEventsByDay sorts schedules by
 * start, then groups them by day. mealTextsByDay keys lunches by day. cellSlots shares a cell's
 * three rows between labels and schedules.
 */
#include "app/features/calendar/utils/day_labels.h"

#include "app/core/utils/holiday_lookup.h"

#include <algorithm>

namespace quillory {

namespace {

// Labels shown per day; a cell has kCellRows rows in all, with the labels taking theirs first.
constexpr int kMaxLabels = 2;
constexpr int kCellRows = 3;

std::optional<QString> vacationName(const QDate& day, const SemesterSettings& semester) {
    const QDateTime moment(day, QTime(0, 0));
    // isVacation decides whether the day is a vacation at all; the checks below only name it, and
    // a vacation day in none of the named ranges gets no label.
    if (!semester.isVacation(moment))
        return std::nullopt;
    if (semester.summerVacation().contains(moment))
        return QStringLiteral("여름방학");
    if (semester.winterVacation().contains(moment))
        return QStringLiteral("겨울방학");
    // An extra vacation with no label, or an empty one, gets the generic name.
    for (const DateRange& extra : semester.extraVacations) {
        if (extra.contains(moment))
            return extra.label.value_or(QString()).isEmpty() ? QStringLiteral("추가방학") : *extra.label;
    }
    return std::nullopt;
}

std::optional<QString> trimmedOrNone(const std::optional<QString>& text) {
    const QString trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

QDateTime startOf(const LocalSchedule& schedule) {
    // A schedule without a start time sorts by its day.
    return schedule.startTime.value_or(schedule.date);
}

}  // namespace

bool eventCoversDay(const SchoolEvent& event, const QDate& day) {
    return event.date <= day && day <= event.endDate.value_or(event.date);
}

QList<StatusLabel> dayStatusLabels(const QDate& day, const QList<CustomHoliday>& holidays,
                                   const QList<SchoolEvent>& events,
                                   const std::optional<SemesterSettings>& semester) {
    QList<StatusLabel> labels;
    if (const auto holiday = holidayNameMerged(day, holidays))
        labels.append({*holiday, StatusLabelKind::holiday});
    if (semester) {
        if (const auto vacation = vacationName(day, *semester))
            labels.append({*vacation, StatusLabelKind::vacation});
    }
    for (const SchoolEvent& event : events) {
        // At most two labels: a day with both a holiday and a vacation gets no event.
        if (labels.size() >= kMaxLabels)
            break;
        if (eventCoversDay(event, day))
            labels.append({event.title, StatusLabelKind::event});
    }
    return labels.mid(0, kMaxLabels);
}

QHash<QDate, QList<StatusLabel>> buildDayStatusLabels(const QDate& month,
                                                      const QList<CustomHoliday>& holidays,
                                                      const QList<SchoolEvent>& events,
                                                      const std::optional<SemesterSettings>& semester) {
    QHash<QDate, QList<StatusLabel>> byDay;
    // Only the year and month of `month` count; any day of March walks March 1 through March 31.
    const QDate first(month.year(), month.month(), 1);
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
        QList<StatusLabel> labels = dayStatusLabels(day, holidays, events, semester);
        if (!labels.isEmpty())
            byDay.insert(day, std::move(labels));
    }
    return byDay;
}

QList<LocalSchedule> sortedByStart(QList<LocalSchedule> schedules) {
    // Stable, so schedules with equal starts keep their input order.
    std::stable_sort(schedules.begin(), schedules.end(),
                     [](const LocalSchedule& a, const LocalSchedule& b) { return startOf(a) < startOf(b); });
    return schedules;
}

QHash<QDate, QList<RichEvent>> richEventsByDay(const QList<LocalSchedule>& schedules) {
    QHash<QDate, QList<RichEvent>> byDay;
    for (const LocalSchedule& schedule : sortedByStart(schedules)) {
        // Grouped by the local date of the schedule's day, not of its start time; each day's list
        // keeps the sorted order.
        byDay[schedule.date.toLocalTime().date()].append({schedule.title, trimmedOrNone(schedule.location),
                                                          trimmedOrNone(schedule.memo), schedule.colorHex});
    }
    return byDay;
}

QHash<QDate, QStringList> mealTextsByDay(const QList<NeisMeal>& meals) {
    QHash<QDate, QStringList> byDay;
    for (const NeisMeal& meal : meals) {
        if (meal.type != MealType::lunch)
            continue;
        // insert replaces, so with two lunches on one day the later one in the list wins.
        byDay.insert(meal.date.toLocalTime().date(),
                     meal.dishes.isEmpty() ? QStringList{QStringLiteral("급식")} : meal.dishes);
    }
    return byDay;
}

CellSlots cellSlots(int labelCount, int scheduleCount) {
    CellSlots room;
    room.labels = std::min(labelCount, kMaxLabels);
    // Example: one label and four schedules give two schedule rows and more = 2; a label count of
    // three counts as two and leaves one row.
    room.schedules = std::min(scheduleCount, kCellRows - room.labels);
    room.more = scheduleCount - room.schedules;
    // A lone schedule with no label gets two title lines and three memo lines; any other cell gets
    // one of each.
    const bool roomy = room.labels == 0 && scheduleCount == 1;
    room.titleLines = roomy ? 2 : 1;
    room.memoLines = roomy ? 3 : 1;
    return room;
}

}  // namespace quillory
