#pragma once

#include "app/data/models/specialist_class.h"
#include "app/data/models/specialist_teacher_hours_target.h"
#include "app/data/models/specialist_timetable_entry.h"
#include "app/data/models/subject_hours.h"
#include "app/data/models/timetable_entry.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// The hours an hour field holds: its trimmed text as a decimal number, 0 when it is not one.
int hoursFromText(const QString& text);
// What an hour field shows for a stored target: its digits, or nothing without a target above 0.
QString hoursText(std::optional<int> hours);

// 0 for semester 1, 1 for semester 2: the semester the teacher picked, else today's.
int semesterIndexFor(std::optional<int> pickedIndex, int todaySemester);

// The trimmed subjects of the timetable cells a homeroom teacher teaches (not a specialist lesson, period
// within the maximum), in the cells' order, repeats kept.
QStringList homeroomTimetableSubjects(const QList<TimetableEntry>& cells, int maxPeriods);

// The subject columns of the homeroom targets: the given base columns (a custom class's subjects), else
// the grade's catalogue with the own subjects; then, sorted by code units, the saved targets above 0 and
// the timetable subjects that are no column. "봉사" never gets a column; with the catalogue's columns a
// saved target under a reserved name gets none either.
QStringList hoursTargetColumns(const std::optional<QStringList>& baseColumns,
                               const QStringList& customSubjects, int grade, const SubjectHours& savedTargets,
                               const QStringList& timetableSubjects);

// The columns in the order the table shows them: the regular subjects, then the 창체 group.
struct HoursColumnGroups {
    QStringList regular;
    QStringList creative;  // "자율", "동아리", "진로" as far as they are columns

    friend bool operator==(const HoursColumnGroups&, const HoursColumnGroups&) = default;
};
HoursColumnGroups hoursColumnGroups(const QStringList& columns);

// The subjects of the homeroom's specialist lessons: those of the flagged cells within the maximum in
// the order of their first cell, then the other saved targets above 0 sorted by code units.
QStringList specialistHoursSubjects(const QList<TimetableEntry>& cells, int maxPeriods,
                                    const SubjectHours& savedTargets);

// Per class key, the subjects the specialist timetable (both semesters) assigns the class within the
// maximum, sorted by code units; a class without cells gets an empty list; cells of other classes are
// ignored.
QMap<QString, QStringList> subjectsPerClass(const QList<SpecialistClass>& classes,
                                            const QList<SpecialistTimetableEntry>& cells, int maxPeriods);

// The key of a per-class hour field: "<classKey>|<semester>|<subject>".
QString teacherHoursFieldKey(const QString& classKey, int semester, const QString& subject);

// The stored targets with the fields of each class and semester laid over them: a positive field sets
// its subject, any other removes it, and a class left without targets goes. A stored subject without a
// field stays only while the timetable still assigns it to the class (`taughtSubjects` by class key,
// periods beyond the day's maximum included), or while that is not known (none: the timetable has not
// been read). A class with fields loses what of it could not be read; classes without fields keep what
// they have, unread entries included, as stored.
SpecialistTeacherHoursTarget teacherHoursTargetFromFields(
    const SpecialistTeacherHoursTarget& stored, const QMap<QString, QString>& fieldTexts,
    const std::optional<QMap<QString, QStringList>>& taughtSubjects);

// A semester's hours from its fields by subject: the positive ones, and the subjects that lose their
// target.
struct SemesterHoursChange {
    SubjectHours hours;
    QStringList removed;

    friend bool operator==(const SemesterHoursChange&, const SemesterHoursChange&) = default;
};
SemesterHoursChange semesterHoursChange(const QMap<QString, QString>& textsBySubject);

}  // namespace quillory
