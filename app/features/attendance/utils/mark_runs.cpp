/*
 * Groups a pupil's marked days of a month into runs, each of one mark over consecutive day
 * numbers, and lists only the pupils that have a run, ordered by class number. markRunsOf sorts
 * its own copy of the pupils and calls runsOf for each. runsOf merges the days first and then
 * fills each run's note through firstNoteOf.
 */
#include "app/features/attendance/utils/mark_runs.h"

#include <algorithm>

namespace quillory {

namespace {

// Returns an empty string when no day of the range has a note; an empty note counts as none, so a
// later day's note can still win.
QString firstNoteOf(const AttendanceMonth& month, const QString& studentId, int firstDay, int lastDay) {
    for (int day = firstDay; day <= lastDay; ++day) {
        if (const auto note = month.personalNoteOf(studentId, day); note && !note->isEmpty())
            return *note;
    }
    return {};
}

QList<MarkRun> runsOf(const AttendanceMonth& month, const QString& studentId) {
    const QMap<int, AttendanceMark> marks = month.marks.value(studentId);  // by day, ascending
    QList<MarkRun> runs;
    for (auto entry = marks.cbegin(); entry != marks.cend(); ++entry) {
        // Extends the last run only when the day follows it directly and has the same mark; e.g.
        // marks on days 3, 4 and 6 give runs 3–4 and 6–6, because day 5 is missing.
        if (!runs.isEmpty() && runs.last().lastDay + 1 == entry.key() && runs.last().mark == entry.value())
            runs.last().lastDay = entry.key();
        else
            runs.append(MarkRun{studentId, entry.key(), entry.key(), entry.value(), QString()});
    }
    for (MarkRun& run : runs)
        run.note = firstNoteOf(month, studentId, run.firstDay, run.lastDay);
    return runs;
}

}  // namespace

QString MarkRun::key() const {
    return QStringLiteral("%1_%2_%3").arg(studentId).arg(firstDay).arg(lastDay);
}

QList<StudentMarkRuns> markRunsOf(const AttendanceMonth& month, QList<Student> students) {
    // The stable sort keeps the given order among pupils that share a number.
    std::stable_sort(students.begin(), students.end(),
                     [](const Student& a, const Student& b) { return a.number < b.number; });
    QList<StudentMarkRuns> groups;
    for (const Student& student : students) {
        QList<MarkRun> runs = runsOf(month, student.id);
        if (!runs.isEmpty())
            groups.append(StudentMarkRuns{student, std::move(runs)});
    }
    return groups;
}

}  // namespace quillory
