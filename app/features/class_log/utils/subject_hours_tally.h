#pragma once

#include "app/data/models/class_log_entry.h"
#include "app/data/models/subject_hours.h"
#include "app/data/models/timetable_entry.h"
#include "app/features/class_log/utils/day_status.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillory {

// One subject's hours in the homeroom class over a semester.
struct SubjectHoursSummary {
    QString subject;
    int target = 0;  // 0 without a target
    int regularCount = 0;
    int specialistCount = 0;  // periods taught by a specialist teacher

    // The share of the target reached, 0.0 to 1.0; 0 without a target.
    double progress() const;

    friend bool operator==(const SubjectHoursSummary&, const SubjectHoursSummary&) = default;
};

// Counts every period of the school days from firstDay to lastDay (calendar days, both included): a period
// with a record counts the record's subject (a cleared record or an empty subject counts nothing), an empty
// period up to maxPeriods counts what a school event names for it, else the timetable's subject. Holidays
// and vacation days count nothing. "봉사" is never counted. Lists `subjects`, the targets' subjects and
// every counted one, by standard subject rank, then by name.
QList<SubjectHoursSummary> aggregateSubjectHours(const DayStatusResolver& dayStatusOf,
                                                 const QList<ClassLogEntry>& logs, int maxPeriods,
                                                 const QDate& firstDay, const QDate& lastDay,
                                                 const QStringList& subjects, const SubjectHours& targets,
                                                 const QList<TimetableEntry>& timetable);

// The logs, followed by unsaved records of what the tally counts in each empty period (periods 1 to
// maxPeriods of the school days from start to end), by day, then period.
QList<ClassLogEntry> withAutoFilledSubjects(const DayStatusResolver& dayStatusOf,
                                            const QList<ClassLogEntry>& logs, int maxPeriods,
                                            const QList<TimetableEntry>& timetable, const QDate& start,
                                            const QDate& end);

}  // namespace quillory
