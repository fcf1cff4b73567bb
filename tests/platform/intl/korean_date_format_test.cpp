/*
 * Checks the Korean date formatting functions against fixed moments. Each pattern is tried with
 * formatDateTime, and with formatDate for patterns that need no time. The weekday letter table and
 * the local-time conversion are checked separately.
 */
#include "platform/intl/korean_date_format.h"

#include <gtest/gtest.h>

namespace quillory::intl {
namespace {

struct PatternCase {
    const char* pattern;
    QDateTime moment;
    const char* expected;
};

TEST(KoreanDateFormatTest, EveryPatternOnFixedDates) {
    // 7 March 2026 is a Saturday, written 토.
    const QDateTime saturday(QDate(2026, 3, 7), QTime(9, 5));
    const QDateTime newYearsEve(QDate(2026, 12, 31), QTime(23, 59));
    // Year 987 checks that yyyy zero-pads to four digits, giving 0987.
    const QDateTime earlyYear(QDate(987, 1, 2), QTime(0, 0));
    const PatternCase cases[] = {
        {"yyyy-MM-dd", saturday, "2026-03-07"},
        {"yyyy-MM-dd", earlyYear, "0987-01-02"},
        {"yyyyMMdd", saturday, "20260307"},
        {"yyyyMMdd", earlyYear, "09870102"},
        {"yyyy년 M월 d일", saturday, "2026년 3월 7일"},
        {"yyyy년 M월 d일", newYearsEve, "2026년 12월 31일"},
        {"M월 d일 (E)", saturday, "3월 7일 (토)"},
        {"M월 d일 (E)", newYearsEve, "12월 31일 (목)"},
        {"yyyy. M. d. (E)", saturday, "2026. 3. 7. (토)"},
        {"yyyy.MM.dd", saturday, "2026.03.07"},
        {"M/d", saturday, "3/7"},
        {"M/d", newYearsEve, "12/31"},
        {"HH:mm", saturday, "09:05"},
        {"HH:mm", newYearsEve, "23:59"},
        {"HH:mm", earlyYear, "00:00"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(formatDateTime(c.moment, c.pattern), QString::fromUtf8(c.expected)) << c.pattern;
        // A QDate has no time of day, so patterns containing H are checked only through
        // formatDateTime.
        if (!QString::fromLatin1(c.pattern).contains(u'H')) {
            EXPECT_EQ(formatDate(c.moment.date(), c.pattern), QString::fromUtf8(c.expected)) << c.pattern;
        }
    }
}

TEST(KoreanDateFormatTest, WeekdayLettersRunMondayToSunday) {
    const QDate monday(2026, 3, 2);
    const QString letters = QString::fromUtf8("월화수목금토일");
    for (int offset = 0; offset < 7; ++offset) {
        // Numbering follows Qt's dayOfWeek, so 1 is Monday and 7 is Sunday. Both weekdayLetter and
        // the E pattern must agree with the same table.
        EXPECT_EQ(weekdayLetter(offset + 1), letters.at(offset));
        EXPECT_EQ(formatDate(monday.addDays(offset), "E"), letters.at(offset));
    }
}

TEST(KoreanDateFormatTest, DateTimesAreFormattedInLocalTime) {
    // TZ=Asia/Seoul: 15:30 UTC is half past midnight of the next day.
    const QDateTime utc(QDate(2026, 3, 6), QTime(15, 30), Qt::UTC);
    // 15:30 plus Seoul's nine hours is 00:30 on the 7th. Date, weekday and time all move to the
    // next day together.
    EXPECT_EQ(formatDateTime(utc, "M월 d일 (E) HH:mm"), QString::fromUtf8("3월 7일 (토) 00:30"));
}

}  // namespace
}  // namespace quillory::intl
