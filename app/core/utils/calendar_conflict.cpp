/*
 * Decides whether a new school event or a new school holiday may be saved, and returns the Korean
 * refusal text or none. A day counts as a holiday when the built-in public table or the teacher's
 * own list has it. An event covers every day from its date through its end date, or only its date
 * when it has no end.
 */
#include "app/core/utils/calendar_conflict.h"

#include "app/core/constants/korean_holidays.h"

#include <algorithm>

namespace quillory {

namespace {

QString holidayTakenMessage() {
    return QStringLiteral("이미 공휴일로 등록된 날짜입니다. 등록할 수 없습니다");
}
QString eventTakenMessage() {
    return QStringLiteral("이미 행사가 등록된 날짜입니다. 등록할 수 없습니다");
}

bool hasCustomHolidayOn(const QDate& day, const QList<CustomHoliday>& customHolidays) {
    return std::any_of(customHolidays.cbegin(), customHolidays.cend(),
                       [&](const CustomHoliday& holiday) { return holiday.date == day; });
}

bool eventCovers(const SchoolEvent& event, const QDate& day) {
    return day >= event.date && day <= event.endDate.value_or(event.date);
}

}  // namespace

std::optional<QString> checkSchoolEventConflict(const QList<CustomHoliday>& customHolidays,
                                                const QDate& start, const std::optional<QDate>& end) {
    const QDate last = end.value_or(start);
    // An invalid date on either side gives none rather than a refusal.
    if (!start.isValid() || !last.isValid())
        return std::nullopt;
    // Each day is tested inclusively; for example, a start of 3 May and an end of 5 May test 3, 4
    // and 5 May. The loop stops at the first holiday it finds. An end before the start makes the
    // loop run zero times.
    for (QDate day = start; day <= last; day = day.addDays(1)) {
        if (isKoreanHoliday(day) || hasCustomHolidayOn(day, customHolidays))
            return holidayTakenMessage();
    }
    return std::nullopt;
}

std::optional<QString> checkCustomHolidayConflict(const QDate& date, const QList<SchoolEvent>& schoolEvents,
                                                  const QList<CustomHoliday>& customHolidays) {
    // Holidays are checked before events, so a date that is both gets the holiday message.
    if (isKoreanHoliday(date) || hasCustomHolidayOn(date, customHolidays))
        return holidayTakenMessage();
    const bool eventDay = std::any_of(schoolEvents.cbegin(), schoolEvents.cend(),
                                      [&](const SchoolEvent& event) { return eventCovers(event, date); });
    if (eventDay)
        return eventTakenMessage();
    return std::nullopt;
}

}  // namespace quillory
