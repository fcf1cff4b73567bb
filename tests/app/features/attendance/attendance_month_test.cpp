/*
 * Checks the month helpers and the month selection against fixed 2026 dates whose counts can be
 * worked out by hand. The helper tests cover zero-padded year-month ids, last days of months
 * including a leap February, short weekday names, weekday lists, and teaching days, which drop
 * public holidays and only those school holidays that fall on a weekday of the requested month.
 * The selection tests step months across a year end, format a selection as an id, and take the
 * starting month from a fixed clock set one minute before the new year.
 */
#include "app/features/attendance/utils/attendance_month_helper.h"
#include "app/features/attendance/utils/attendance_month_selection.h"
#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// A school holiday on the given date, its id derived from that date; the fields not named keep
// their defaults.
CustomHoliday schoolHoliday(const QDate& date) {
    return CustomHoliday{
        .id = CustomHoliday::buildId(date), .name = QStringLiteral("재량휴업일"), .date = date};
}

TEST(AttendanceMonthHelperTest, MonthIdsAndLastDays) {
    EXPECT_EQ(AttendanceMonthHelper::formatYearMonth(2026, 3), QStringLiteral("2026-03"));
    // Years below 1000 are padded to four digits: 999 gives "0999".
    EXPECT_EQ(AttendanceMonthHelper::formatYearMonth(999, 12), QStringLiteral("0999-12"));
    // 2028 is a leap year, so its February ends on the 29th, while 2026's ends on the 28th.
    EXPECT_EQ(AttendanceMonthHelper::lastDay(2028, 2), QDate(2028, 2, 29));
    EXPECT_EQ(AttendanceMonthHelper::lastDay(2026, 2), QDate(2026, 2, 28));
    EXPECT_EQ(AttendanceMonthHelper::lastDay(2026, 12), QDate(2026, 12, 31));
    EXPECT_EQ(AttendanceMonthHelper::weekdayShort(QDate(2026, 3, 15)), QStringLiteral("일"));
    EXPECT_EQ(AttendanceMonthHelper::weekdayShort(QDate(2026, 3, 16)), QStringLiteral("월"));
}

// June 2026 has 22 weekdays; the 3rd (Wednesday) is a public holiday, the 6th one on a Saturday.
TEST(AttendanceMonthHelperTest, TeachingDaysDropPublicAndSchoolHolidaysOfTheMonthOnly) {
    // June 2026 runs from Monday the 1st to Tuesday the 30th, so both ends are weekdays and open
    // and close the list.
    const QList<QDate> weekdays = AttendanceMonthHelper::weekdaysIn(2026, 6);
    ASSERT_EQ(weekdays.size(), 22);
    EXPECT_EQ(weekdays.first(), QDate(2026, 6, 1));
    EXPECT_EQ(weekdays.last(), QDate(2026, 6, 30));

    struct Case {
        const char* what;
        QList<CustomHoliday> holidays;
        int expected;
    };
    // Each expected count starts from 22 weekdays less the public holiday on the 3rd, which gives
    // 21. A school holiday takes one more day away only when it is a June weekday that is not
    // already a holiday, so only the Friday the 12th gives 21 - 1 = 20.
    const Case cases[] = {
        {"public holidays only (the Saturday one costs nothing)", {}, 21},
        {"a school holiday on a Sunday", {schoolHoliday(QDate(2026, 6, 7))}, 21},
        {"a school holiday that is also a public holiday", {schoolHoliday(QDate(2026, 6, 3))}, 21},
        {"a school holiday of May on the same day number", {schoolHoliday(QDate(2026, 5, 12))}, 21},
        {"a school holiday on a Friday", {schoolHoliday(QDate(2026, 6, 12))}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<QDate> days = AttendanceMonthHelper::teachingDaysIn(2026, 6, c.holidays);
        EXPECT_EQ(days.size(), c.expected);
        EXPECT_FALSE(days.contains(QDate(2026, 6, 3)));
        // Teaching days come back in date order whatever holidays are passed in.
        EXPECT_TRUE(std::is_sorted(days.begin(), days.end()));
    }
    // The summer vacation's days stay teaching days: August 2026 loses only the 17th (the 15th is a
    // Saturday).
    EXPECT_EQ(AttendanceMonthHelper::teachingDaysIn(2026, 8, {}).size(),
              AttendanceMonthHelper::weekdaysIn(2026, 8).size() - 1);
}

TEST(AttendanceMonthSelectionTest, StepsAcrossYearEndsAndStartsAtTheClocksMonth) {
    const AttendanceMonthSelection december(2026, 12);
    EXPECT_EQ(december.next(), AttendanceMonthSelection(2027, 1));
    EXPECT_EQ(AttendanceMonthSelection(2027, 1).previous(), december);
    EXPECT_EQ(AttendanceMonthSelection(2026, 5).next(), AttendanceMonthSelection(2026, 6));
    EXPECT_EQ(AttendanceMonthSelection(2026, 3).yearMonth(), QStringLiteral("2026-03"));

    // The clock stands at 23:59 on 31 December, so thisMonth has to stay on December 2026 and not
    // roll over into 2027.
    const test::FakeClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
    EXPECT_EQ(AttendanceMonthSelection::thisMonth(), december);
}

}  // namespace
}  // namespace quillory
