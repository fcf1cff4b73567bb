/*
 * A year and month for the attendance page, stepped one month at a time with the year rolling
 * over.
 */
#include "app/features/attendance/utils/attendance_month_selection.h"

#include "app/features/attendance/utils/attendance_month_helper.h"
#include "platform/core/clock.h"

namespace quillory {

AttendanceMonthSelection AttendanceMonthSelection::thisMonth() {
    // Today's date comes from Clock::current().
    const QDate today = Clock::current().today();
    return {today.year(), today.month()};
}

AttendanceMonthSelection AttendanceMonthSelection::next() const {
    // December steps to January of the next year, and previous() steps January back to December.
    return month_ == 12 ? AttendanceMonthSelection(year_ + 1, 1)
                        : AttendanceMonthSelection(year_, month_ + 1);
}

AttendanceMonthSelection AttendanceMonthSelection::previous() const {
    return month_ == 1 ? AttendanceMonthSelection(year_ - 1, 12)
                       : AttendanceMonthSelection(year_, month_ - 1);
}

QString AttendanceMonthSelection::yearMonth() const {
    return AttendanceMonthHelper::formatYearMonth(year_, month_);
}

}  // namespace quillory
