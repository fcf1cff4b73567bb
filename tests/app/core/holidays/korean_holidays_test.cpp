/*
 * Checks the built-in Korean public holiday table against a transcribed list for 2024 to 2030.
 * publishedHolidays parses that list into a map from yyyy-MM-dd to name, checking each year's
 * stated date count, and the tests compare it with koreanPublicHolidays, isKoreanHoliday and
 * holidayName. Later tests check that ordinary days, days outside the table and invalid dates give
 * nothing, and that holidayTableCovers reports the table's year span.
 */
#include "app/core/constants/korean_holidays.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace quillory {
namespace {

// The published list, year by year, as "MM-DD[, MM-DD...] "name"" runs separated by "; ".
// clang-format off
const QStringList kPublishedYears{
    QString::fromUtf8(R"list(2024 (19 dates): 01-01 "1월1일"; 02-09, 02-10, 02-11 "설날"; 02-12 "대체공휴일(설날)"; 03-01 "삼일절"; 04-10 "국회의원선거"; 05-05 "어린이날"; 05-06 "대체공휴일(어린이날)"; 05-15 "부처님오신날"; 06-06 "현충일"; 08-15 "광복절"; 09-16, 09-17, 09-18 "추석"; 10-01 "임시공휴일"; 10-03 "개천절"; 10-09 "한글날"; 12-25 "기독탄신일".)list"),
    QString::fromUtf8(R"list(2025 (19 dates): 01-01 "1월1일"; 01-27 "임시공휴일"; 01-28, 01-29, 01-30 "설날"; 03-01 "삼일절"; 03-03 "대체공휴일"; 05-05 "부처님오신날"; 05-06 "대체공휴일"; 06-03 "임시공휴일(제21대 대통령 선거)"; 06-06 "현충일"; 08-15 "광복절"; 10-03 "개천절"; 10-05, 10-06, 10-07 "추석"; 10-08 "대체공휴일"; 10-09 "한글날"; 12-25 "기독탄신일".)list"),
    QString::fromUtf8(R"list(2026 (20 dates): 01-01 "1월1일"; 02-16, 02-17, 02-18 "설날"; 03-01 "삼일절"; 03-02 "대체공휴일(삼일절)"; 05-05 "어린이날"; 05-24 "부처님오신날"; 05-25 "대체공휴일(부처님오신날)"; 06-03 "전국동시지방선거"; 06-06 "현충일"; 08-15 "광복절"; 08-17 "대체공휴일(광복절)"; 09-24, 09-25, 09-26 "추석"; 10-03 "개천절"; 10-05 "대체공휴일(개천절)"; 10-09 "한글날"; 12-25 "기독탄신일".)list"),
    QString::fromUtf8(R"list(2027 (20 dates): 01-01 "1월1일"; 02-06, 02-07, 02-08 "설날"; 02-09 "대체공휴일(설날)"; 03-01 "삼일절"; 05-05 "어린이날"; 05-13 "부처님오신날"; 06-06 "현충일"; 08-15 "광복절"; 08-16 "대체공휴일(광복절)"; 09-14, 09-15, 09-16 "추석"; 10-03 "개천절"; 10-04 "대체공휴일(개천절)"; 10-09 "한글날"; 10-11 "대체공휴일(한글날)"; 12-25 "기독탄신일"; 12-27 "대체공휴일(기독탄신일)".)list"),
    QString::fromUtf8(R"list(2028 (15 dates): 01-01 "신정"; 01-27 "설날 연휴"; 01-28 "설날"; 01-29 "설날 연휴"; 03-01 "3·1절"; 05-02 "부처님 오신 날"; 05-05 "어린이날"; 06-06 "현충일"; 08-15 "광복절"; 09-16 "추석 연휴"; 09-17 "추석"; 09-18 "추석 연휴"; 10-03 "개천절"; 10-09 "한글날"; 12-25 "성탄절".)list"),
    QString::fromUtf8(R"list(2029 (15 dates): 01-01 "신정"; 02-12 "설날 연휴"; 02-13 "설날"; 02-14 "설날 연휴"; 03-01 "3·1절"; 05-05 "어린이날"; 05-20 "부처님 오신 날"; 06-06 "현충일"; 08-15 "광복절"; 10-03 "개천절"; 10-05 "추석 연휴"; 10-06 "추석"; 10-07 "추석 연휴"; 10-09 "한글날"; 12-25 "성탄절".)list"),
    QString::fromUtf8(R"list(2030 (16 dates): 01-01 "신정"; 02-02 "설날 연휴"; 02-03 "설날"; 02-04 "설날 연휴"; 03-01 "3·1절"; 05-05 "어린이날"; 05-06 "어린이날 대체공휴일"; 05-09 "부처님 오신 날"; 06-06 "현충일"; 08-15 "광복절"; 10-03 "개천절"; 10-09 "한글날"; 10-14 "추석 연휴"; 10-15 "추석"; 10-16 "추석 연휴"; 12-25 "성탄절".)list"),
};
// clang-format on

QMap<QString, QString> publishedHolidays() {
    // Captures the year, the stated count and the runs, leaving the final period out of the third
    // group.
    static const QRegularExpression header(QStringLiteral("^(\\d{4}) \\((\\d+) dates\\): (.*)\\.$"));
    // The greedy first group takes everything before the last space and quote, so a run like
    // 02-09, 02-10, 02-11 "설날" yields three dates and one name.
    static const QRegularExpression run(QStringLiteral("^(.*) \"(.*)\"$"));
    QMap<QString, QString> holidays;
    // A malformed line only fails an EXPECT, so parsing goes on and the count check below reports
    // it as well.
    for (const QString& line : kPublishedYears) {
        const auto year = header.match(line);
        EXPECT_TRUE(year.hasMatch()) << line.toStdString();
        int count = 0;
        for (const QString& part : year.captured(3).split(QStringLiteral("; "))) {
            const auto named = run.match(part);
            EXPECT_TRUE(named.hasMatch()) << part.toStdString();
            // Every date in a run gets the run's name; QMap::insert on a repeated key keeps the
            // later name.
            for (const QString& monthDay : named.captured(1).split(QStringLiteral(", "))) {
                holidays.insert(year.captured(1) + QLatin1Char('-') + monthDay, named.captured(2));
                ++count;
            }
        }
        // Compares the dates actually parsed with the header's count, for example 19 for 2024.
        EXPECT_EQ(count, year.captured(2).toInt()) << year.captured(1).toStdString();
    }
    return holidays;
}

TEST(KoreanHolidaysTest, TableHoldsExactlyThePublishedDatesAndNames) {
    const QMap<QString, QString> expected = publishedHolidays();
    // 19 + 19 + 20 + 20 + 15 + 15 + 16 = 124 dates over the seven years.
    ASSERT_EQ(expected.size(), 124);
    const QMap<QString, QString>& table = koreanPublicHolidays();
    // QMap keys are sorted, so equal key lists mean the table has no extra and no missing dates.
    EXPECT_EQ(table.keys(), expected.keys());
    for (auto holiday = expected.cbegin(); holiday != expected.cend(); ++holiday) {
        const QDate date = QDate::fromString(holiday.key(), QStringLiteral("yyyy-MM-dd"));
        ASSERT_TRUE(date.isValid()) << holiday.key().toStdString();
        EXPECT_EQ(table.value(holiday.key()), holiday.value()) << holiday.key().toStdString();
        EXPECT_TRUE(isKoreanHoliday(date)) << holiday.key().toStdString();
        EXPECT_EQ(holidayName(date), holiday.value()) << holiday.key().toStdString();
    }
}

TEST(KoreanHolidaysTest, OneNamePerDateWithTheLaterYearsOwnSpelling) {
    EXPECT_EQ(holidayName(QDate(2025, 5, 5)), QStringLiteral("부처님오신날"));
    EXPECT_EQ(holidayName(QDate(2026, 3, 1)), QStringLiteral("삼일절"));
    // Written with escapes; equals the 3·1절 spelling of the 2028 line.
    EXPECT_EQ(holidayName(QDate(2028, 3, 1)), QString::fromUtf8("3\u00B7"
                                                                "1\uC808"));
    EXPECT_EQ(holidayName(QDate(2030, 5, 6)), QStringLiteral("어린이날 대체공휴일"));
}

TEST(KoreanHolidaysTest, OrdinaryDaysAndDaysOutsideTheTableAreNoHolidays) {
    // An ordinary day inside the table, days before and after it, and an invalid QDate.
    for (const QDate& date : {QDate(2026, 2, 19), QDate(2023, 12, 25), QDate(2031, 1, 1), QDate()}) {
        EXPECT_FALSE(isKoreanHoliday(date)) << date.toString().toStdString();
        EXPECT_EQ(holidayName(date), std::nullopt);
    }
}

// Coverage goes by year: the last day of 2023 and first of 2031 fall outside, both ends of 2024 to
// 2030 inside, and an invalid date is not covered.
TEST(KoreanHolidaysTest, CallersCanTellAYearOutsideTheTableFromAnOrdinaryDay) {
    EXPECT_FALSE(holidayTableCovers(QDate(2023, 12, 31)));
    EXPECT_TRUE(holidayTableCovers(QDate(2024, 1, 1)));
    EXPECT_TRUE(holidayTableCovers(QDate(2030, 12, 31)));
    EXPECT_FALSE(holidayTableCovers(QDate(2031, 1, 1)));
    EXPECT_FALSE(holidayTableCovers(QDate()));
}

}  // namespace
}  // namespace quillory
