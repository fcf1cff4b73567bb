#pragma once

#include "app/data/models/custom_holiday.h"
#include "app/data/models/school_event.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// The message that forbids saving a school event from start to end (start alone without an end), or
// none when every day of it is free of public and school holidays.
std::optional<QString> checkSchoolEventConflict(const QList<CustomHoliday>& customHolidays,
                                                const QDate& start, const std::optional<QDate>& end);

// The message that forbids declaring a school holiday on the date, or none.
std::optional<QString> checkCustomHolidayConflict(const QDate& date, const QList<SchoolEvent>& schoolEvents,
                                                  const QList<CustomHoliday>& customHolidays);

}  // namespace quillory
