/*
 * Picks the entry dialog's default day by comparing today's year and month with the selection.
 */
#include "app/features/attendance/utils/attendance_entry_date.h"

namespace quillory {

QDate attendanceEntryDate(const AttendanceMonthSelection& selected, const QDate& today) {
    if (today.year() == selected.year() && today.month() == selected.month())
        return today;
    return QDate(selected.year(), selected.month(), 1);
}

}  // namespace quillory
