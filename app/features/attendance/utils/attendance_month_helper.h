#pragma once

#include "app/data/models/custom_holiday.h"

#include <QDate>
#include <QList>
#include <QString>

namespace quillory {

// Month arithmetic of attendance, on local calendar dates.
class AttendanceMonthHelper {
public:
    // "yyyy-MM", the year padded to four digits: the id of the month's attendance document.
    static QString formatYearMonth(int year, int month);
    static QDate lastDay(int year, int month);
    // Monday to Friday, ascending.
    static QList<QDate> weekdaysIn(int year, int month);
    // The weekdays that are neither a built-in public holiday nor one of the school's own holidays of that
    // month (holidays of other months are ignored). Vacations and school events are teaching days.
    static QList<QDate> teachingDaysIn(int year, int month, const QList<CustomHoliday>& customHolidays);
    // "월" ... "일".
    static QString weekdayShort(const QDate& date);
};

}  // namespace quillory
