#include "app/core/utils/holiday_lookup.h"

#include "app/core/constants/korean_holidays.h"

#include <algorithm>

namespace quillory {

namespace {

const CustomHoliday* firstCustomHolidayOn(const QDate& day, const QList<CustomHoliday>& customHolidays) {
    const auto found = std::find_if(customHolidays.cbegin(), customHolidays.cend(),
                                    [&](const CustomHoliday& holiday) { return holiday.date == day; });
    return found == customHolidays.cend() ? nullptr : &*found;
}

}  // namespace

bool isHolidayMerged(const QDate& date, const QList<CustomHoliday>& customHolidays) {
    return isKoreanHoliday(date) || firstCustomHolidayOn(date, customHolidays) != nullptr;
}

std::optional<QString> holidayNameMerged(const QDate& date, const QList<CustomHoliday>& customHolidays) {
    if (const CustomHoliday* holiday = firstCustomHolidayOn(date, customHolidays))
        return holiday->name;
    return holidayName(date);
}

}  // namespace quillory
