/*
 * Builds the data behind the dashboard's week grid and works out what each place of that grid
 * shows. buildHomeroomWeek keys the timetable and this week's class log by weekPlaceKey.
 * homeroomCell then picks a place's content, trying a cleared log first, then a school event, the
 * logged subject and finally the planned subject. homeroomNeighbours asks homeroomCell about the
 * periods above and below a place so that cells can merge. For specialists, specialistPlaces keys
 * entries the same way, and specialistCell compares the run keys of adjacent periods.
 */
#include "app/features/dashboard/utils/week_timetable.h"

namespace quillory {

namespace {

// The most periods that a logged lesson can stretch a homeroom week to, whatever maxPeriods is.
constexpr int kMostPeriods = 8;

WeekCell subjectCell(const QString& subject) {
    return {TimetableCellKind::subject, subject};
}

// The event's cell when one of the day's events covers the period: its detail's title for the period,
// else its own title.
std::optional<WeekCell> eventCell(const DayStatusInfo& status, int period) {
    // On a normal day there is no event cell, so the log or the timetable decides.
    if (status.status != DayStatus::event)
        return std::nullopt;
    for (const SchoolEvent& event : status.events) {
        // An all-day event covers every period. Any other event applies only if one of its details
        // names this period. The first event in the list that applies wins.
        bool applies = event.scope == QStringLiteral("allDay");
        QString title;
        for (const EventPeriodDetail& detail : event.periodDetails) {
            if (detail.period != period)
                continue;
            applies = true;
            // Among several details for the period, the first non-empty title is kept. If there is
            // none, the event's own title is shown.
            if (title.isEmpty() && !detail.title.isEmpty())
                title = detail.title;
        }
        if (applies)
            return WeekCell{TimetableCellKind::event, title.isEmpty() ? event.title : title};
    }
    return std::nullopt;
}

}  // namespace

QString weekPlaceKey(int weekday, int period) {
    return QStringLiteral("%1_%2").arg(weekday).arg(period);
}

QDate shownWeekMonday(const QDate& today) {
    // Steps back to Monday. dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Sunday gives
    // addDays(1 - 7), six days earlier.
    return today.addDays(1 - today.dayOfWeek());
}

int todayColumn(const QDate& today) {
    // Saturday (6) and Sunday (7) map to 0, so no column is marked as today.
    return today.dayOfWeek() <= 5 ? today.dayOfWeek() : 0;
}

HomeroomWeek buildHomeroomWeek(const QDate& monday, int maxPeriods, const QList<TimetableEntry>& timetable,
                               const QList<ClassLogEntry>& logs) {
    // periods starts at maxPeriods and can only be raised by the logs below.
    HomeroomWeek week{.monday = monday, .maxPeriods = maxPeriods, .periods = maxPeriods};
    for (const TimetableEntry& entry : timetable) {
        // Planned entries past maxPeriods are dropped. A later entry for the same place replaces
        // an earlier one.
        if (entry.period <= maxPeriods)
            week.timetable.insert(weekPlaceKey(entry.weekday, entry.period), entry);
    }
    for (const ClassLogEntry& entry : logs) {
        // The log time is converted to local time before its day is taken. Offsets 0 to 4 keep
        // Monday to Friday of this week only.
        const QDate day = entry.date.toLocalTime().date();
        const qint64 offset = monday.daysTo(day);
        if (offset < 0 || offset > 4)
            continue;
        week.logs.insert(weekPlaceKey(day.dayOfWeek(), entry.period), entry);
        // Neither a cleared entry nor one past kMostPeriods raises the count. For example, with
        // maxPeriods 6, a logged period 7 makes periods 7, while a logged period 9 leaves it at 6.
        if (!entry.isCleared && entry.period > week.periods && entry.period <= kMostPeriods)
            week.periods = entry.period;
    }
    return week;
}

WeekCell homeroomCell(const HomeroomWeek& week, int weekday, int period, const DayStatusInfo& status) {
    const QString key = weekPlaceKey(weekday, period);
    const auto log = week.logs.constFind(key);
    const bool logged = log != week.logs.cend();
    // A cleared log blanks the place, even over a planned lesson or an event.
    if (logged && log->isCleared)
        return {};
    // A period past maxPeriods shows only a logged subject, never an event or a timetable entry.
    if (period > week.maxPeriods)
        return logged && !log->subject.isEmpty() ? subjectCell(log->subject) : WeekCell{};
    // An event covering the period outranks both the log and the timetable.
    if (const std::optional<WeekCell> event = eventCell(status, period))
        return *event;
    if (logged && !log->subject.isEmpty())
        return subjectCell(log->subject);
    const auto planned = week.timetable.constFind(key);
    if (planned != week.timetable.cend() && !planned->subject.isEmpty())
        return subjectCell(planned->subject);
    return {};
}

WeekNeighbours homeroomNeighbours(const HomeroomWeek& week, int weekday, int period,
                                  const DayStatusInfo& status) {
    WeekNeighbours neighbours;
    // Nothing sits above period 1 or above any extra period, so an extra period never merges
    // upward.
    if (period > 1 && period <= week.maxPeriods)
        neighbours.above = homeroomCell(week, weekday, period - 1, status);
    // The maxPeriods bound stops the last regular period from merging into an extra one below it.
    if (period < week.periods && period < week.maxPeriods)
        neighbours.below = homeroomCell(week, weekday, period + 1, status);
    return neighbours;
}

SpecialistPlaces specialistPlaces(const QList<SpecialistTimetableEntry>& entries, int periods) {
    SpecialistPlaces places;
    for (const SpecialistTimetableEntry& entry : entries) {
        if (entry.period <= periods)
            places.insert(weekPlaceKey(entry.weekday, entry.period), entry);
    }
    return places;
}

std::optional<QString> specialistRunKey(const SpecialistPlaces& places, int weekday, int period) {
    const auto entry = places.constFind(weekPlaceKey(weekday, period));
    if (entry == places.cend() || entry->subject.isEmpty())
        return std::nullopt;
    // The grade and class number join the subject, so the same subject taught to two classes forms
    // separate runs. For example, subject X, grade 3, class 2 gives "X|3_2".
    return QStringLiteral("%1|%2_%3").arg(entry->subject).arg(entry->grade).arg(entry->classNumber);
}

SpecialistCell specialistCell(const SpecialistPlaces& places, int weekday, int period, int periods) {
    SpecialistCell cell;
    const auto entry = places.constFind(weekPlaceKey(weekday, period));
    // The subject is copied even when empty. Only the run flags require a non-empty subject.
    if (entry != places.cend())
        cell.subject = entry->subject;
    const std::optional<QString> key = specialistRunKey(places, weekday, period);
    if (!key)
        return cell;
    // A neighbour counts only when its run key equals this one. Periods outside 1 to periods are
    // never looked up.
    cell.sameAsAbove = period > 1 && specialistRunKey(places, weekday, period - 1) == key;
    cell.sameAsBelow = period < periods && specialistRunKey(places, weekday, period + 1) == key;
    return cell;
}

}  // namespace quillory
