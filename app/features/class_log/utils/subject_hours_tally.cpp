/*
 * Counts a homeroom class's periods per subject over a span of school days, and produces unsaved
 * log entries for periods the tally fills in from plans. Both public functions index the logs by
 * day and period with indexBySlot and walk the days forEachTeachingDay hands them. For a period
 * without a log they ask plannedSubject, which prefers a subject a school event names for the
 * period over the WeekTimetable's cell. aggregateSubjectHours splits counts into regular and
 * specialist periods and sorts them by standard subject order; withAutoFilledSubjects appends an
 * entry for each planned period.
 */
#include "app/features/class_log/utils/subject_hours_tally.h"

#include "app/core/constants/subject_catalog.h"
#include "app/core/constants/subject_order.h"
#include "app/core/utils/local_days.h"
#include "app/features/class_log/utils/class_log_days.h"
#include "platform/intl/calendar_days.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace quillory {

namespace {

// The homeroom records by day and period; a later record of a period replaces an earlier one.
QHash<qint64, const ClassLogEntry*> indexBySlot(const QList<ClassLogEntry>& logs) {
    QHash<qint64, const ClassLogEntry*> bySlot;
    bySlot.reserve(logs.size());
    // insert replaces, so of two logs for one slot the later in the list wins. The pointers refer
    // into `logs`, which must outlive the hash.
    for (const ClassLogEntry& log : logs) {
        if (const std::optional<qint64> slot = daySlot(localDay(log.date), log.period))
            bySlot.insert(*slot, &log);
    }
    return bySlot;
}

// The subject the day's events name for the period: the first detail for the period among the events
// that have details ends the search, an empty subject meaning "the timetable's".
std::optional<QString> findEventForCell(const QList<SchoolEvent>& events, int period) {
    for (const SchoolEvent& event : events) {
        // Only events scoped to periods or carrying period details are searched.
        if (event.scope != QStringLiteral("periods") && event.periodDetails.isEmpty())
            continue;
        const auto detail =
            std::find_if(event.periodDetails.cbegin(), event.periodDetails.cend(),
                         [period](const EventPeriodDetail& candidate) { return candidate.period == period; });
        if (detail == event.periodDetails.cend())
            continue;
        // The first event with a detail for the period decides and later events are not looked at:
        // a non-empty subject is returned, while an empty or missing one gives nullopt, so the
        // caller falls back to the timetable.
        if (detail->subject && !detail->subject->isEmpty())
            return *detail->subject;
        return std::nullopt;
    }
    return std::nullopt;
}

// What an empty period is expected to hold: the event's subject, else the timetable's (with its flag).
struct PlannedSubject {
    QString subject;
    bool isSpecialist = false;
};

std::optional<PlannedSubject> plannedSubject(const DayStatusInfo& status,
                                             const WeekTimetable<TimetableEntry>& timetable, const QDate& day,
                                             int period) {
    if (std::optional<QString> fromEvent = findEventForCell(status.events, period))
        return PlannedSubject{*fromEvent, false};
    if (const TimetableEntry* cell = timetable.at(day.dayOfWeek(), period))
        return PlannedSubject{cell->subject, cell->isSpecialist};
    return std::nullopt;
}

}  // namespace

double SubjectHoursSummary::progress() const {
    if (target <= 0)
        return 0.0;
    // Both kinds of periods count towards the target: 10 regular and 7 specialist periods against
    // a target of 34 give 0.5.
    return std::clamp(double(regularCount + specialistCount) / target, 0.0, 1.0);
}

QList<SubjectHoursSummary> aggregateSubjectHours(const DayStatusResolver& dayStatusOf,
                                                 const QList<ClassLogEntry>& logs, int maxPeriods,
                                                 const QDate& firstDay, const QDate& lastDay,
                                                 const QStringList& subjects, const SubjectHours& targets,
                                                 const QList<TimetableEntry>& timetable) {
    const QHash<qint64, const ClassLogEntry*> logBySlot = indexBySlot(logs);
    const WeekTimetable<TimetableEntry> week(timetable, maxPeriods);
    QHash<QString, int> regular;
    QHash<QString, int> specialist;
    const auto count = [&](const QString& subject, bool bySpecialist) {
        // Empty subjects and SubjectCatalog::kService are never counted, whichever source names
        // them.
        if (subject.isEmpty() || subject == SubjectCatalog::kService)
            return;
        ++(bySpecialist ? specialist : regular)[subject];
    };

    forEachTeachingDay(firstDay, lastDay, dayStatusOf, [&](const QDate& day, const DayStatusInfo& status) {
        for (int period = 1; period <= kDayPeriods; ++period) {
            // A log decides its period even above maxPeriods; a cleared log counts nothing and
            // also keeps the timetable from filling in.
            if (const ClassLogEntry* log = logBySlot.value(*daySlot(day, period))) {
                if (!log->isCleared)
                    count(log->subject, log->isSpecialistTime);
            } else if (period <= maxPeriods) {
                if (const std::optional<PlannedSubject> planned = plannedSubject(status, week, day, period))
                    count(planned->subject, planned->isSpecialist);
            }
        }
    });

    QStringList listed = subjects;
    // removeDuplicates keeps the first occurrence, so each subject appears once whichever sources
    // name it, and kService is removed even when passed in `subjects`.
    listed += targets.keys();
    listed += regular.keys();
    listed += specialist.keys();
    listed.removeDuplicates();
    listed.removeAll(SubjectCatalog::kService);

    QList<SubjectHoursSummary> summaries;
    summaries.reserve(listed.size());
    for (const QString& subject : listed)
        summaries.append(
            {subject, targets.value(subject), regular.value(subject), specialist.value(subject)});
    // Only standardSubjectLess orders the list; the order subjects were gathered in plays no part.
    std::sort(summaries.begin(), summaries.end(),
              [](const SubjectHoursSummary& a, const SubjectHoursSummary& b) {
                  return standardSubjectLess(a.subject, b.subject);
              });
    return summaries;
}

QList<ClassLogEntry> withAutoFilledSubjects(const DayStatusResolver& dayStatusOf,
                                            const QList<ClassLogEntry>& logs, int maxPeriods,
                                            const QList<TimetableEntry>& timetable, const QDate& start,
                                            const QDate& end) {
    const QHash<qint64, const ClassLogEntry*> logBySlot = indexBySlot(logs);
    const WeekTimetable<TimetableEntry> week(timetable, maxPeriods);
    QList<ClassLogEntry> filled = logs;

    forEachTeachingDay(start, end, dayStatusOf, [&](const QDate& day, const DayStatusInfo& status) {
        // Unlike the tally, only periods up to maxPeriods, and at most kDayPeriods, are filled in.
        for (int period = 1; period <= std::min(maxPeriods, kDayPeriods); ++period) {
            // Any log, cleared or not, keeps its period from being filled.
            if (logBySlot.contains(*daySlot(day, period)))
                continue;
            const std::optional<PlannedSubject> planned = plannedSubject(status, week, day, period);
            // Unlike the tally, kService is not filtered out here; only a missing plan or an empty
            // subject is skipped.
            if (!planned || planned->subject.isEmpty())
                continue;
            ClassLogEntry entry;
            // The entry is dated at the day's local midnight, keeps its other fields at their
            // defaults, and is appended after every existing log.
            entry.date = intl::localMidnight(day);
            entry.period = period;
            entry.subject = planned->subject;
            entry.isSpecialistTime = planned->isSpecialist;
            filled.append(entry);
        }
    });
    return filled;
}

}  // namespace quillory
