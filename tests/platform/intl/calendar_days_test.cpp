#include "platform/intl/calendar_days.h"

#include <gtest/gtest.h>

#include <ctime>

namespace quillory::intl {
namespace {

// Runs a test in another local time zone and restores the previous one after it.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : previous_(qgetenv("TZ")) { use(zone); }
    ~ScopedTimeZone() { use(previous_.constData()); }

private:
    static void use(const char* zone) {
        qputenv("TZ", zone);
        tzset();
    }

    QByteArray previous_;
};

TEST(CalendarDaysTest, MondayOfEveryDayOfAWeek) {
    const QDate monday(2026, 3, 2);
    for (int offset = 0; offset < 7; ++offset)
        EXPECT_EQ(mondayOf(monday.addDays(offset)), monday) << offset;
    EXPECT_EQ(mondayOf(QDate(2026, 1, 1)), QDate(2025, 12, 29));  // across a year end
}

TEST(CalendarDaysTest, LocalMidnightOfADayAndOfAMoment) {
    const QDateTime midnight = localMidnight(QDate(2026, 3, 7));
    EXPECT_EQ(midnight.date(), QDate(2026, 3, 7));
    EXPECT_EQ(midnight.time(), QTime(0, 0));
    EXPECT_EQ(midnight.timeSpec(), Qt::LocalTime);

    // 20:00 UTC on the 6th is already the 7th in Seoul.
    EXPECT_EQ(localMidnight(QDateTime(QDate(2026, 3, 6), QTime(20, 0), Qt::UTC)), midnight);
    EXPECT_EQ(localMidnight(QDateTime(QDate(2026, 3, 7), QTime(23, 59, 59))), midnight);
}

TEST(CalendarDaysTest, DaylightSavingDaysKeepWeeksOnMidnight) {
    {
        // Clocks go forward on Sunday 29 March 2026: that week has a 23-hour day.
        ScopedTimeZone berlin("Europe/Berlin");
        const QDate monday = mondayOf(QDate(2026, 3, 29));
        EXPECT_EQ(monday, QDate(2026, 3, 23));
        const QDateTime nextMonday = localMidnight(monday.addDays(7));
        EXPECT_EQ(nextMonday.date(), QDate(2026, 3, 30));
        EXPECT_EQ(nextMonday.time(), QTime(0, 0));
        EXPECT_EQ(localMidnight(monday).secsTo(nextMonday), 7 * 24 * 3600 - 3600);
    }
    {
        // Clocks jumped from midnight to 01:00 on 4 November 2018: that day starts at 01:00.
        ScopedTimeZone saoPaulo("America/Sao_Paulo");
        const QDateTime start = localMidnight(QDate(2018, 11, 4));
        EXPECT_EQ(start.date(), QDate(2018, 11, 4));
        EXPECT_EQ(start.time(), QTime(1, 0));
    }
}

}  // namespace
}  // namespace quillory::intl
