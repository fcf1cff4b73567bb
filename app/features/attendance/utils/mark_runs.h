#pragma once

#include "app/data/models/attendance_mark.h"
#include "app/data/models/attendance_month.h"
#include "app/data/models/student.h"

#include <QList>
#include <QString>

namespace quillory {

// One pupil's consecutive days (by day number) with the same mark in a month, and the run's note: the
// first non-empty own note of its days, in day order.
struct MarkRun {
    QString studentId;
    int firstDay = 1;
    int lastDay = 1;
    AttendanceMark mark = AttendanceMark::sickAbsent;
    QString note;

    // "<pupil id>_<first day>_<last day>".
    QString key() const;

    friend bool operator==(const MarkRun&, const MarkRun&) = default;
};

struct StudentMarkRuns {
    Student student;
    QList<MarkRun> runs;  // in day order, never empty
};

// The runs of every pupil of `students` with a mark in the month, pupils by their number in the class.
// Only the mark joins days: notes and papers may differ inside a run, and an unmarked weekend splits it.
QList<StudentMarkRuns> markRunsOf(const AttendanceMonth& month, QList<Student> students);

}  // namespace quillory
