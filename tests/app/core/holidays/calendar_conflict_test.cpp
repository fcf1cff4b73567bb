/*
 * Checks the two date-conflict checks, which return the refusal text or nullopt. A school event is
 * refused when any day of its span is a public or school holiday; a school holiday is refused when
 * its date is already a holiday or falls inside any event, one-day or multi-day.
 */
#include "app/core/utils/calendar_conflict.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

const QString kHolidayTaken = QStringLiteral("이미 공휴일로 등록된 날짜입니다. 등록할 수 없습니다");
const QString kEventTaken = QStringLiteral("이미 행사가 등록된 날짜입니다. 등록할 수 없습니다");

// The id is derived from the date through CustomHoliday::buildId.
CustomHoliday schoolHoliday(const QDate& date) {
    return CustomHoliday{
        .id = CustomHoliday::buildId(date), .name = QStringLiteral("재량휴업일"), .date = date};
}

// A nullopt end date makes a one-day event.
SchoolEvent event(const QDate& date, std::optional<QDate> endDate = std::nullopt) {
    return SchoolEvent{.title = QStringLiteral("현장체험학습"), .date = date, .endDate = endDate};
}

// The 설날 case is refused with no school holidays given, so the built-in public table is consulted;
// 2031 lies past that table and nothing is refused. An end before the start spans no days and
// gives nullopt.
TEST(CalendarConflictTest, SchoolEventMayNotTouchAnyHolidayOfItsSpan) {
    struct Case {
        const char* what;
        QDate start;
        std::optional<QDate> end;
        QList<CustomHoliday> holidays;
        std::optional<QString> expected;
    };
    const QList<Case> cases{
        {"span reaching 설날", QDate(2026, 2, 13), QDate(2026, 2, 17), {}, kHolidayTaken},
        {"free single day", QDate(2026, 2, 19), std::nullopt, {}, std::nullopt},
        {"school holiday on the last day",
         QDate(2026, 4, 13),
         QDate(2026, 4, 15),
         {schoolHoliday(QDate(2026, 4, 15))},
         kHolidayTaken},
        {"school holiday outside the span",
         QDate(2026, 4, 13),
         QDate(2026, 4, 14),
         {schoolHoliday(QDate(2026, 4, 15))},
         std::nullopt},
        {"end before start checks nothing", QDate(2026, 5, 5), QDate(2026, 5, 4), {}, std::nullopt},
        {"beyond the table", QDate(2031, 1, 1), std::nullopt, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkSchoolEventConflict(c.holidays, c.start, c.end), c.expected) << c.what;
    }
}

// 2026-05-05 is both a public holiday and inside the 4-to-6 May event, and the holiday message is
// returned, so holidays are checked first. The event's last day still counts; the days just
// outside each event do not.
TEST(CalendarConflictTest, SchoolHolidayIsRefusedOnHolidaysFirstThenOnEventDays) {
    const QList<SchoolEvent> events{event(QDate(2026, 5, 4), QDate(2026, 5, 6)), event(QDate(2026, 6, 10))};
    const QList<CustomHoliday> holidays{schoolHoliday(QDate(2026, 4, 15))};
    struct Case {
        const char* what;
        QDate date;
        std::optional<QString> expected;
    };
    const QList<Case> cases{
        {"public holiday inside an event", QDate(2026, 5, 5), kHolidayTaken},
        {"existing school holiday", QDate(2026, 4, 15), kHolidayTaken},
        {"inside a three-day event", QDate(2026, 5, 6), kEventTaken},
        {"one-day event", QDate(2026, 6, 10), kEventTaken},
        {"day after a one-day event", QDate(2026, 6, 11), std::nullopt},
        {"day before a multi-day event", QDate(2026, 5, 3), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkCustomHolidayConflict(c.date, events, holidays), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace quillory
