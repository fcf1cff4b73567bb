/*
 * Calendar helpers for an attendance month: month ids, the last day, weekdays and teaching days.
 * Teaching days are the weekdays minus public holidays and the school's own holidays.
 */
#include "app/features/attendance/utils/attendance_month_helper.h"

#include "app/core/constants/korean_holidays.h"
#include "app/data/models/attendance_month.h"
#include "platform/intl/korean_date_format.h"

#include <QSet>

namespace quillory {

QString AttendanceMonthHelper::formatYearMonth(int year, int month) {
    return AttendanceMonth::formatYearMonth(QDate(year, month, 1));
}

QDate AttendanceMonthHelper::lastDay(int year, int month) {
    // Going to the first of the next month and back one day handles month lengths, leap years and
    // December.
    return QDate(year, month, 1).addMonths(1).addDays(-1);
}

QList<QDate> AttendanceMonthHelper::weekdaysIn(int year, int month) {
    QList<QDate> days;
    const QDate last = lastDay(year, month);
    for (QDate day(year, month, 1); day <= last; day = day.addDays(1)) {
        // dayOfWeek runs from Monday as 1 to Sunday as 7, so this keeps Monday to Friday.
        if (day.dayOfWeek() <= Qt::Friday)
            days.append(day);
    }
    return days;
}

QList<QDate> AttendanceMonthHelper::teachingDaysIn(int year, int month,
                                                   const QList<CustomHoliday>& customHolidays) {
    // Only the day numbers of holidays in this year and month are kept, for comparison with each
    // weekday's day.
    QSet<int> schoolHolidays;
    for (const CustomHoliday& holiday : customHolidays) {
        if (holiday.date.year() == year && holiday.date.month() == month)
            schoolHolidays.insert(holiday.date.day());
    }
    QList<QDate> days = weekdaysIn(year, month);
    days.removeIf(
        [&](const QDate& day) { return isKoreanHoliday(day) || schoolHolidays.contains(day.day()); });
    return days;
}

QString AttendanceMonthHelper::weekdayShort(const QDate& date) {
    return intl::weekdayLetter(date.dayOfWeek());
}

}  // namespace quillory
