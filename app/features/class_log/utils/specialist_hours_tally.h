#pragma once

#include "app/data/models/school_event.h"
#include "app/data/models/specialist_class.h"
#include "app/data/models/specialist_class_labeler.h"
#include "app/data/models/specialist_class_log_entry.h"
#include "app/data/models/specialist_teacher_hours_target.h"
#include "app/data/models/specialist_timetable_entry.h"
#include "app/features/class_log/utils/day_status.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace quillory {

// One subject of one class of a specialist teacher.
struct SpecialistClassSubjectRow {
    QString subject;  // trimmed
    int target = 0;   // 0 without a target
    int count = 0;

    // The share of the target reached, 0.0 to 1.0; 0 without a target.
    double progress() const;

    friend bool operator==(const SpecialistClassSubjectRow&, const SpecialistClassSubjectRow&) = default;
};

// One class of a specialist teacher with its subjects by name.
struct SpecialistClassHoursGroup {
    int grade = 0;  // 99 for a class of the teacher's own making
    int classNumber = 0;
    QList<SpecialistClassSubjectRow> rows;
    std::optional<QString> label;  // the class's own name, if it has one

    friend bool operator==(const SpecialistClassHoursGroup&, const SpecialistClassHoursGroup&) = default;
};

// Whether a period of a calendar day is taken by a school event.
using EventPeriodTest = std::function<bool(const QDate& day, int period)>;

// Counts the periods per class and subject from the semester's first to its last day, skipping weekends,
// holidays and vacation days: the record held for a period (the latest updatedAt, whatever its class)
// counts its trimmed subject; an empty period counts the timetable's class and subject unless the day is
// an event day, the period is an event's or lies above maxPeriods. One group per listed class, then per
// other class met, by grade and class number; rows by subject name, with target 0.
QList<SpecialistClassHoursGroup> aggregateSpecialistHours(
    const QList<SpecialistClass>& classes, const DayStatusResolver& dayStatusOf,
    const EventPeriodTest& isEventPeriod, const QList<SpecialistClassLogEntry>& records, int maxPeriods,
    const QDate& semesterStart, const QDate& semesterEnd, const QList<SpecialistTimetableEntry>& timetable);

// The semester days the school events take from a specialist teacher: whole days (an all-day event, or
// any event of several days) and single periods (a one-day event of some periods).
class SpecialistEventDays {
public:
    SpecialistEventDays(const QList<SchoolEvent>& events, const QDate& semesterStart,
                        const QDate& semesterEnd);

    bool isWholeDay(const QDate& day) const { return wholeDays_.contains(day); }
    bool isEventPeriod(const QDate& day, int period) const { return periods_.value(day).contains(period); }

private:
    QSet<QDate> wholeDays_;
    QHash<QDate, QSet<int>> periods_;
};

// The status a specialist teacher's tally reads: holiday, vacation, a whole event day or normal (with no
// label and no events).
DayStatusResolver specialistDayStatusResolver(QList<CustomHoliday> customHolidays,
                                              std::optional<SemesterSettings> semesterSettings,
                                              SpecialistEventDays eventDays);

// The counted groups with the targets of the semester merged in: each listed class gains its target
// subjects not counted yet (count 0), every row its target, every group the labeler's name for it.
QList<SpecialistClassHoursGroup> withSpecialistTargets(const QList<SpecialistClassHoursGroup>& counted,
                                                       const QList<SpecialistClass>& classes,
                                                       const SpecialistTeacherHoursTarget& targets,
                                                       int semester, const SpecialistClassLabeler& labeler);

}  // namespace quillory
