#pragma once

#include "app/data/models/attendance_mark.h"
#include "app/data/models/student.h"

#include <QList>
#include <QMap>
#include <QString>

namespace quillory {

// The dashboard strip's numbers: the roster, those present today and those absent today. Late arrivals
// and early leavers count as present; a result mark counts as neither.
struct DashboardClassCounts {
    int total = 0;
    int present = 0;
    int absent = 0;

    friend bool operator==(const DashboardClassCounts&, const DashboardClassCounts&) = default;
};

// Only marks of pupils on the roster count, so that a pupil who left cannot push the numbers below zero.
DashboardClassCounts dashboardClassCounts(const QList<Student>& roster,
                                          const QMap<QString, AttendanceMark>& todayMarks);

}  // namespace quillory
