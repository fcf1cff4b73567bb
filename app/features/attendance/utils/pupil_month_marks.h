#pragma once

#include "app/data/models/attendance_mark.h"
#include "app/data/models/attendance_month.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// One pupil's marks of a month as the narrow list shows them: runs of one mark over consecutive school
// days (weekends skipped, weekends' own marks left out), and every marked day with its own note.

struct AttendanceRange {
    int firstDay = 0;
    int lastDay = 0;
    AttendanceMark mark = AttendanceMark::sickAbsent;
    friend bool operator==(const AttendanceRange&, const AttendanceRange&) = default;
};

struct AttendanceIssue {
    int day = 0;
    AttendanceMark mark = AttendanceMark::sickAbsent;
    QString note;  // the pupil's own; empty when none
    friend bool operator==(const AttendanceIssue&, const AttendanceIssue&) = default;
};

// True when b is the first Monday-to-Friday date after day a of the month.
bool isNextSchoolDay(int year, int month, int a, int b);
// Sorted by first day.
QList<AttendanceRange> studentRanges(const std::optional<AttendanceMonth>& data, const QString& studentId,
                                     int year, int month);
// "03/05질병결석", "03/09~03/11미인정지각".
QString rangeChipText(const AttendanceRange& range, int month);
// Every marked day, weekends and holidays too, sorted by day.
QList<AttendanceIssue> collectIssues(const std::optional<AttendanceMonth>& data, const QString& studentId);

}  // namespace quillory
