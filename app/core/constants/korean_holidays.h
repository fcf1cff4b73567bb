#pragma once

#include <QDate>
#include <QMap>
#include <QString>

#include <optional>

namespace quillory {

// The built-in table knows only these years; outside them nothing is a public holiday, so callers
// that show school days say so with holidayTableNotice() (holiday_lookup.h) instead of guessing.
inline constexpr int kKoreanHolidayTableFirstYear = 2024;
inline constexpr int kKoreanHolidayTableLastYear = 2030;

// The dated Korean public holidays, keyed "yyyy-MM-dd", in date order.
const QMap<QString, QString>& koreanPublicHolidays();

bool holidayTableCovers(const QDate& date);
bool isKoreanHoliday(const QDate& date);
std::optional<QString> holidayName(const QDate& date);

}  // namespace quillory
