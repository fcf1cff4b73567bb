#pragma once

#include "app/data/models/attendance_mark.h"
#include "app/data/models/student.h"

#include <QList>
#include <QMap>
#include <QString>

namespace quillory {

// Today's numbers of the class: the roster, the pupils without any mark today, the absences.
struct ClassSummary {
    int total = 0;
    int present = 0;
    int absent = 0;

    friend bool operator==(const ClassSummary&, const ClassSummary&) = default;
};

// Only marks of pupils on the roster count: a pupil who left keeps the marks of their days in class.
// Lateness, early leave and result marks count in neither "present" nor "absent".
ClassSummary classSummary(const QList<Student>& roster, const QMap<QString, AttendanceMark>& todayMarks);

}  // namespace quillory
