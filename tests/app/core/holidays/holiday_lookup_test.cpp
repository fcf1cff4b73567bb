/*
 * Checks lookups that merge the built-in public holiday table with school holidays the caller
 * passes in, and the notice shown for years the table lacks.
 */
#include "app/core/utils/holiday_lookup.h"

#include "app/core/constants/korean_holidays.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

CustomHoliday schoolHoliday(const QDate& date, const QString& name) {
    return CustomHoliday{.id = CustomHoliday::buildId(date), .name = name, .date = date};
}

// 2026-10-09 is 한글날 in the table and also has two school holidays; the first matching school
// holiday's name wins, the public name comes back when no school holidays are given, and a day
// that is neither gives nullopt.
TEST(HolidayLookupTest, SchoolHolidayNameWinsOverThePublicOne) {
    const QDate hangulDay(2026, 10, 9);
    const QList<CustomHoliday> holidays{schoolHoliday(QDate(2026, 10, 8), QStringLiteral("재량휴업일")),
                                        schoolHoliday(hangulDay, QStringLiteral("개교기념일")),
                                        schoolHoliday(hangulDay, QStringLiteral("두 번째"))};
    EXPECT_EQ(holidayNameMerged(hangulDay, holidays), QStringLiteral("개교기념일"));
    EXPECT_EQ(holidayNameMerged(hangulDay, {}), QStringLiteral("한글날"));
    EXPECT_EQ(holidayNameMerged(QDate(2026, 10, 7), holidays), std::nullopt);
}

TEST(HolidayLookupTest, MergedLookupCountsPublicAndSchoolHolidays) {
    const QList<CustomHoliday> holidays{schoolHoliday(QDate(2026, 4, 15), QStringLiteral("개교기념일"))};
    EXPECT_TRUE(isHolidayMerged(QDate(2026, 4, 15), holidays));
    // 2026-04-15 is absent from the public table, so its merged result comes only from the school
    // holiday.
    EXPECT_FALSE(holidayName(QDate(2026, 4, 15)).has_value());
    EXPECT_TRUE(isHolidayMerged(QDate(2026, 5, 5), holidays));
    EXPECT_FALSE(isHolidayMerged(QDate(2026, 4, 16), holidays));
}

// Years 2024 to 2030 get no notice; 2023, 2031 and 2050 get the notice with their year filled in.
TEST(HolidayLookupTest, YearsOutsideTheTableGetANotice) {
    const struct {
        int year;
        std::optional<QString> notice;
    } cases[] = {
        {2023, QStringLiteral("2023년 공휴일 정보가 없어요. 공휴일은 직접 추가해 주세요.")},
        {2024, std::nullopt},
        {2030, std::nullopt},
        {2031, QStringLiteral("2031년 공휴일 정보가 없어요. 공휴일은 직접 추가해 주세요.")},
        {2050, QStringLiteral("2050년 공휴일 정보가 없어요. 공휴일은 직접 추가해 주세요.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holidayTableNotice(c.year), c.notice) << c.year;
}

}  // namespace
}  // namespace quillory
