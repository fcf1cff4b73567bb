#pragma once

#include <QDate>
#include <QDateTime>

namespace quillory::intl {

// Whole-day arithmetic belongs on QDate (day.addDays(n)); a moment is made from a day only at the end, so
// a day of 23 or 25 hours (daylight saving) never shifts a result off midnight.

// The first moment of a calendar day in local time: midnight, or the first valid time when a clock change
// skips midnight.
QDateTime localMidnight(const QDate& day);
// localMidnight of the moment's local calendar day.
QDateTime localMidnight(const QDateTime& moment);

// The Monday of the week (Monday to Sunday) that holds the day; on Saturday and Sunday the Monday just past.
QDate mondayOf(const QDate& day);

}  // namespace quillory::intl
