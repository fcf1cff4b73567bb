#pragma once

#include "app/data/models/attendance_month.h"
#include "app/features/attendance/utils/attendance_month_selection.h"
#include "platform/state/state.h"

namespace quillory {

// The month the attendance page shows: this month when first read, then kept for the life of the
// process; only the attendance page changes it.
extern const state::StateProvider<AttendanceMonthSelection> selectedAttendanceMonthProvider;

// The selected month's attendance, live; an empty month while nobody is signed in. Right after the
// selection changes it still holds the previous month until the new one arrives: check the month's id
// (or that the value is current) before using it.
Stream<AttendanceMonth> watchSelectedAttendanceMonth(state::Ref& ref);
extern const state::StreamProvider<AttendanceMonth> attendanceMonthProvider;

}  // namespace quillory
