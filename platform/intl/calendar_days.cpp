/*
 * Whole-day arithmetic is done on QDate, and local midnight is taken only at the end, so a
 * daylight-saving day never shifts a result.
 */
#include "platform/intl/calendar_days.h"

namespace quillory::intl {

QDateTime localMidnight(const QDate& day) {
    return day.startOfDay(Qt::LocalTime);
}

QDateTime localMidnight(const QDateTime& moment) {
    return localMidnight(moment.toLocalTime().date());
}

QDate mondayOf(const QDate& day) {
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Sunday moves back by 6 days.
    return day.addDays(1 - day.dayOfWeek());
}

}  // namespace quillory::intl
