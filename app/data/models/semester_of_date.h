#pragma once

#include "app/data/models/semester_settings.h"

#include <QDateTime>

#include <optional>

namespace quillory {

// The semester (1 or 2) of a date: 1 up to the summer gap, 2 from semester 2 on; 1 without settings
// and for dates before semester 1 or in an inconsistent order.
int autoCurrentSemester(const std::optional<SemesterSettings>& settings, const QDateTime& date);

// The Friday (local midnight) of the week of a Monday: a school week belongs to the semester of its Friday.
QDateTime semesterJudgeDateForWeek(const QDateTime& monday);

// Local midnight of this week's Monday (on Saturday and Sunday the Monday just past).
QDateTime currentWeekMonday();

}  // namespace quillory
