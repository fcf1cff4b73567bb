#pragma once

#include "app/features/attendance/utils/attendance_month_selection.h"

#include <QDate>

namespace quillory {

// The day the entry dialog opens on for a pupil, when no day was tapped: today in the current month,
// otherwise the selected month's first day, teaching day or not.
QDate attendanceEntryDate(const AttendanceMonthSelection& selected, const QDate& today);

}  // namespace quillory
