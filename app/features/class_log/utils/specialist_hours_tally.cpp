/*
 * Tallies a specialist teacher's periods per class and subject over a semester, then merges in
 * that semester's targets. recordsBySlot picks one record per day and period.
 * aggregateSpecialistHours walks the days forEachTeachingDay hands it and, for each period, counts
 * either that record or, failing one, the week timetable's cell. withSpecialistTargets then
 * rebuilds the groups with target rows and labels. SpecialistEventDays and
 * specialistDayStatusResolver supply the event periods and day statuses the tally reads, and a
 * std::map keyed by grade and class number fixes the order of the groups.
 */
#include "app/features/class_log/utils/specialist_hours_tally.h"

#include "app/core/utils/holiday_lookup.h"
#include "app/core/utils/local_days.h"
#include "app/features/class_log/utils/class_log_days.h"
#include "platform/intl/calendar_days.h"

#include <QMap>

#include <algorithm>
#include <map>
#include <utility>

namespace quillory {

namespace {

using ClassKey = std::pair<int, int>;  // (grade, class number)
// Counts per class and subject; a std::map keeps the classes by grade, then class number, and a QMap
// the subjects by name.
using ClassCounts = std::map<ClassKey, QMap<QString, int>>;

// The record counted for each period: the latest updatedAt, the first one read on equal times.
QHash<qint64, const SpecialistClassLogEntry*> recordsBySlot(const QList<SpecialistClassLogEntry>& records) {
    QHash<qint64, const SpecialistClassLogEntry*> bySlot;
    for (const SpecialistClassLogEntry& record : records) {
        const std::optional<qint64> slot = daySlot(localDay(record.date), record.period);
        if (!slot)
            continue;
        // held is a reference into the hash, so a new slot starts as a null pointer and the
        // assignment below writes straight into the hash. The strict comparison keeps the first
        // record read when two share an updatedAt. The stored pointers point into `records`, which
        // must outlive the returned hash.
        const SpecialistClassLogEntry*& held = bySlot[*slot];
        if (!held || record.updatedAt > held->updatedAt)
            held = &record;
    }
    return bySlot;
}

// A class's rows by subject name.
template <typename TargetOf>
QList<SpecialistClassSubjectRow> rowsOf(const QMap<QString, int>& counts, TargetOf targetOf) {
    QList<SpecialistClassSubjectRow> rows;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        rows.append({count.key(), targetOf(count.key()), count.value()});
    return rows;
}

}  // namespace

double SpecialistClassSubjectRow::progress() const {
    // A zero or negative target gives 0 rather than a division by it; otherwise 17 of 34 gives
    // 0.5, and 40 of 34 is clamped to 1.0.
    if (target <= 0)
        return 0.0;
    return std::clamp(double(count) / target, 0.0, 1.0);
}

QList<SpecialistClassHoursGroup> aggregateSpecialistHours(
    const QList<SpecialistClass>& classes, const DayStatusResolver& dayStatusOf,
    const EventPeriodTest& isEventPeriod, const QList<SpecialistClassLogEntry>& records, int maxPeriods,
    const QDate& semesterStart, const QDate& semesterEnd, const QList<SpecialistTimetableEntry>& timetable) {
    const QHash<qint64, const SpecialistClassLogEntry*> recordBySlot = recordsBySlot(records);
    const WeekTimetable<SpecialistTimetableEntry> week(timetable, maxPeriods);

    ClassCounts counts;
    std::map<ClassKey, QString> names;  // the listed classes' own names
    for (const SpecialistClass& listed : classes) {
        // Default-inserting each listed class gives it a group even when nothing is counted for
        // it, with no rows.
        counts[{listed.grade, listed.classNumber}];
        if (listed.name)
            names[{listed.grade, listed.classNumber}] = *listed.name;
    }
    // Blank or whitespace-only subjects count nothing, and a subject with surrounding spaces
    // counts under its trimmed name. Counting also creates the class key, so a record or timetable
    // cell of an unlisted class adds a group of its own.
    const auto count = [&counts](int grade, int classNumber, const QString& subject) {
        const QString trimmed = subject.trimmed();
        if (!trimmed.isEmpty())
            ++counts[{grade, classNumber}][trimmed];
    };

    forEachTeachingDay(
        semesterStart, semesterEnd, dayStatusOf, [&](const QDate& day, const DayStatusInfo& status) {
            for (int period = 1; period <= kDayPeriods; ++period) {
                // A held record counts for its own class and subject even above maxPeriods, on an
                // event day or in an event period. Only an empty period falls back to the
                // timetable, under the checks below.
                if (const SpecialistClassLogEntry* record = recordBySlot.value(*daySlot(day, period))) {
                    count(record->grade, record->classNumber, record->subject);
                    continue;
                }
                // An event-status day skips every timetable cell; isEventPeriod covers single
                // event periods on other days.
                if (status.status == DayStatus::event || period > maxPeriods || isEventPeriod(day, period))
                    continue;
                if (const SpecialistTimetableEntry* cell = week.at(day.dayOfWeek(), period))
                    count(cell->grade, cell->classNumber, cell->subject);
            }
        });

    QList<SpecialistClassHoursGroup> groups;
    // Groups follow the map's key order, grade then class number, whether the class was listed or
    // only met in a record or cell. A class without its own name gets no label, and every row's
    // target is 0 until withSpecialistTargets fills it.
    for (const auto& [key, subjects] : counts) {
        const auto name = names.find(key);
        groups.append({key.first, key.second, rowsOf(subjects, [](const QString&) { return 0; }),
                       name == names.end() ? std::nullopt : std::optional(name->second)});
    }
    return groups;
}

SpecialistEventDays::SpecialistEventDays(const QList<SchoolEvent>& events, const QDate& semesterStart,
                                         const QDate& semesterEnd) {
    for (const SchoolEvent& event : events) {
        const QDate first = event.date;
        // An event without an end date lasts one day.
        const QDate last = event.endDate.value_or(first);
        // Invalid dates and events lying wholly before or after the semester are dropped.
        if (!first.isValid() || !last.isValid() || last < semesterStart || first > semesterEnd)
            continue;
        // Any event with an end date counts as whole days, even a periods-scoped one; only a
        // periods-scoped event without an end date marks single periods.
        const bool wholeDay = event.scope != QStringLiteral("periods") || event.endDate.has_value();
        QSet<int> periods;
        for (const EventPeriodDetail& detail : event.periodDetails)
            periods.insert(detail.period);
        // A periods-scoped one-day event that names no period takes nothing and is skipped.
        if (!wholeDay && periods.isEmpty())
            continue;
        // The range is clipped to the semester: an event that starts two days before the semester
        // and ends on its second day marks only its first two days. Periods of several events on
        // one day are united.
        for (QDate day = std::max(first, semesterStart); day <= std::min(last, semesterEnd);
             day = day.addDays(1)) {
            if (wholeDay)
                wholeDays_.insert(day);
            else
                periods_[day].unite(periods);
        }
    }
}

DayStatusResolver specialistDayStatusResolver(QList<CustomHoliday> customHolidays,
                                              std::optional<SemesterSettings> semesterSettings,
                                              SpecialistEventDays eventDays) {
    // The lambda owns moved copies of the holidays, settings and event days, so the resolver can
    // outlive its arguments.
    return [customHolidays = std::move(customHolidays), semesterSettings = std::move(semesterSettings),
            eventDays = std::move(eventDays)](const QDate& day) {
        DayStatusInfo info;
        // The checks run in this order, so a holiday that is also a vacation or event day reads as
        // a holiday. A day matching none keeps the default DayStatusInfo.
        if (isHolidayMerged(day, customHolidays))
            info.status = DayStatus::holiday;
        else if (semesterSettings && semesterSettings->isVacation(intl::localMidnight(day)))
            info.status = DayStatus::vacation;
        else if (eventDays.isWholeDay(day))
            info.status = DayStatus::event;
        return info;
    };
}

QList<SpecialistClassHoursGroup> withSpecialistTargets(const QList<SpecialistClassHoursGroup>& counted,
                                                       const QList<SpecialistClass>& classes,
                                                       const SpecialistTeacherHoursTarget& targets,
                                                       int semester, const SpecialistClassLabeler& labeler) {
    // Rebuilt from the counted rows so target subjects can be slotted in by name; a subject
    // appearing twice in one group keeps its last count.
    ClassCounts builders;
    for (const SpecialistClassHoursGroup& group : counted) {
        QMap<QString, int>& subjects = builders[{group.grade, group.classNumber}];
        for (const SpecialistClassSubjectRow& row : group.rows)
            subjects.insert(row.subject, row.count);
    }
    // Semester 2 reads semester2; any other value reads semester1.
    const SpecialistTeacherHoursTarget::ByClass& byClass =
        semester == 2 ? targets.semester2 : targets.semester1;
    // Only listed classes gain zero rows for their uncounted target subjects; counted classes
    // missing from `classes` keep just their counted rows.
    for (const SpecialistClass& listed : classes) {
        QMap<QString, int>& subjects = builders[{listed.grade, listed.classNumber}];
        const SubjectHours classTargets =
            byClass.value(SpecialistClass::makeId(listed.grade, listed.classNumber));
        for (auto target = classTargets.cbegin(); target != classTargets.cend(); ++target) {
            if (!subjects.contains(target.key()))
                subjects.insert(target.key(), 0);
        }
    }

    QList<SpecialistClassHoursGroup> groups;
    for (const auto& [key, subjects] : builders) {
        const int grade = key.first;
        const int classNumber = key.second;
        // Each row's target comes from targetFor with the semester number, 0 when it has none.
        // Every group's label comes from the labeler, replacing the one the counted group carried.
        const auto targetOf = [&](const QString& subject) {
            return targets.targetFor(grade, classNumber, semester, subject).value_or(0);
        };
        groups.append({grade, classNumber, rowsOf(subjects, targetOf), labeler.nameOf(grade, classNumber)});
    }
    return groups;
}

}  // namespace quillory
