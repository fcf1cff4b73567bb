/*
 * Answers holiday questions by merging the built-in public-holiday table with the teacher's custom
 * holidays. It also gives the notice a page shows for a year the table lacks.
 */
#include "app/core/utils/holiday_lookup.h"

#include "app/core/constants/korean_holidays.h"

#include <algorithm>

namespace quillory {

namespace {

// A linear search. When two entries share a date, the first one in list order wins. The returned
// pointer points into the caller's list.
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
    // The custom entry is checked first so that its name overrides the public one. holidayName
    // supplies the public name, or none.
    if (const CustomHoliday* holiday = firstCustomHolidayOn(date, customHolidays))
        return holiday->name;
    return holidayName(date);
}

std::optional<QString> holidayTableNotice(int year) {
    // Only 1 January is probed: a year counts as covered exactly when holidayTableCovers accepts
    // its first day.
    if (holidayTableCovers(QDate(year, 1, 1)))
        return std::nullopt;
    return QStringLiteral("%1년 공휴일 정보가 없어요. 공휴일은 직접 추가해 주세요.").arg(year);
}

}  // namespace quillory
