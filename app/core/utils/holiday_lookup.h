#pragma once

#include "app/data/models/custom_holiday.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// A public holiday of the built-in table or one of the teacher's school holidays.
bool isHolidayMerged(const QDate& date, const QList<CustomHoliday>& customHolidays);
// The name to show for the day; a school holiday's name wins over the public one.
std::optional<QString> holidayNameMerged(const QDate& date, const QList<CustomHoliday>& customHolidays);

// The line a page that counts school days shows for a calendar year the built-in table does not know,
// where no day would count as a public holiday; none for a year inside the table.
std::optional<QString> holidayTableNotice(int year);

}  // namespace quillory
