#pragma once

#include "app/data/models/attendance_mark.h"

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

// Today's marks are not matched against the roster: a mark of a pupil no longer on it still lowers
// "present" and may count as an absence. Lateness, early leave and result marks count in neither.
ClassSummary classSummary(int rosterSize, const QMap<QString, AttendanceMark>& todayMarks);

}  // namespace quillory
