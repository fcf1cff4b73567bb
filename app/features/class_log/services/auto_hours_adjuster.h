#pragma once

#include "app/data/models/class_log_entry.h"
#include "app/data/models/school_event.h"
#include "app/data/models/subject_hours.h"
#include "app/data/models/timetable_entry.h"
#include "app/features/class_log/utils/day_status.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quillory {

// Where the adjuster puts the hours that short subjects lack.
enum class AutoAdjustMode {
    spread,   // "학기 중 고르게": spread evenly over the range
    endTerm,  // "학기말 집중": filled from the range's last day backwards
};

struct AutoAdjustInput {
    AutoAdjustMode mode = AutoAdjustMode::spread;
    QDate adjustStart;  // the days whose empty periods may change, both included, inside the semester
    QDate adjustEnd;
    QDate semesterStart;  // the days whose hours are counted
    QDate semesterEnd;
    SubjectHours targets;  // the semester's targets, in key order
    QList<ClassLogEntry> logs;
    QList<TimetableEntry> timetable;
    QList<SchoolEvent> events;  // the events overlapping the semester; read only through dayStatusOf
    DayStatusResolver dayStatusOf;
    QSet<QString> lockedSubjects;  // neither gain nor lose hours
    int maxRounds = 200;
    int maxPerDay = 3;  // at most this many periods of a placed subject on one day
    int maxPeriods = 6;
};

// A period without a record whose timetable names a subject that may give it up.
struct AutoAdjustEligibleCell {
    QDate date;
    int period = 1;
    QString subject;  // the timetable's

    friend bool operator==(const AutoAdjustEligibleCell&, const AutoAdjustEligibleCell&) = default;
};

struct AutoAdjustCellChange {
    QDate date;
    int period = 1;
    QString fromSubject;  // the timetable's
    QString toSubject;    // the proposed one

    friend bool operator==(const AutoAdjustCellChange&, const AutoAdjustCellChange&) = default;
};

struct AutoAdjustSubjectStat {
    QString subject;
    int target = 0;   // 0 without a target
    int current = 0;  // hours over the whole semester before the change
    int added = 0;
    int removed = 0;
    bool managed = false;  // takes part in the balancing

    // What the target still lacks after the change; never below 0.
    int remainingShortfall() const;

    friend bool operator==(const AutoAdjustSubjectStat&, const AutoAdjustSubjectStat&) = default;
};

struct AutoAdjustPreview {
    QList<AutoAdjustCellChange> changes;  // by date, then period
    QList<AutoAdjustSubjectStat> stats;   // by standard subject rank, then name
    QStringList warnings;                 // at most three

    friend bool operator==(const AutoAdjustPreview&, const AutoAdjustPreview&) = default;
};

// The cells that may change, by date, then period: periods 1 to maxPeriods of the weekdays from start to
// end that are neither holidays, vacation nor event days, without any record (a cleared one included),
// whose timetable cell is not a specialist teacher's and whose subject is not empty, "봉사", "창체" or
// locked.
QList<AutoAdjustEligibleCell> buildEligibleCells(const QDate& start, const QDate& end,
                                                 const QList<ClassLogEntry>& logs,
                                                 const DayStatusResolver& dayStatusOf,
                                                 const QSet<QString>& lockedSubjects, int maxPeriods,
                                                 const QList<TimetableEntry>& timetable);

// Proposes subjects for empty periods so that subjects below their targets come closer to them, never
// taking a subject with a target below it. Pure: reads only its input and writes nothing.
class AutoHoursAdjuster {
public:
    static AutoAdjustPreview adjust(const AutoAdjustInput& input);
};

}  // namespace quillory
