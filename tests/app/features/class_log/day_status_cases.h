#pragma once

#include "app/data/models/custom_holiday.h"
#include "app/features/class_log/utils/day_status.h"
#include "tests/app/features/class_log/class_log_fixtures.h"

#include <QStringList>

namespace quillory::test {

// One school year's holidays, vacations and events, and what the day status of some days must be; run by
// the resolver and, on the store, by the provider.
struct DayStatusFixture {
    QList<CustomHoliday> holidays;
    QList<SchoolEvent> events;  // by first day, as the store lists them
    SemesterSettings settings;

    static DayStatusFixture make() {
        DayStatusFixture fixture;
        const auto holiday = [](const QDate& day, const QString& name) {
            return CustomHoliday{CustomHoliday::buildId(day), name, day, midnight(QDate(2026, 3, 1))};
        };
        fixture.holidays = {holiday(QDate(2026, 4, 20), QString()), holiday(QDate(2026, 5, 5), "개교기념일"),
                            holiday(QDate(2026, 8, 5), "여름 휴업일")};
        SchoolEvent counselling = schoolEvent("학부모상담", QDate(2026, 6, 11));
        counselling.affectsHours = false;
        fixture.events = {
            schoolEvent("수련회", QDate(2026, 3, 30), QDate(2026, 3, 27)),  // ends before it starts
            schoolEvent("현장학습", QDate(2026, 4, 21), QDate(2026, 4, 22)),
            schoolEvent("체육대회", QDate(2026, 4, 22)),
            schoolEvent("어린이날 행사", QDate(2026, 5, 5)),
            periodEvent("공개수업", QDate(2026, 6, 10), {{3, "국어"}}),
            counselling,
            schoolEvent("방학식", QDate(2026, 7, 21)),
            // Begun more than 32 days before November's window.
            schoolEvent("장기 프로젝트", QDate(2026, 9, 1), QDate(2026, 11, 3)),
            schoolEvent("겨울캠프", QDate(2027, 1, 5)),
        };
        fixture.settings =
            semesters(QDate(2026, 3, 3), QDate(2026, 7, 17), QDate(2026, 8, 18), QDate(2026, 12, 31));
        fixture.settings.extraVacations = {
            {midnight(QDate(2026, 7, 20)), midnight(QDate(2026, 7, 24)),
             QStringLiteral("캠프")},  // in summer
            {midnight(QDate(2026, 4, 13)), midnight(QDate(2026, 4, 14)), std::nullopt},
            {midnight(QDate(2026, 4, 14)), midnight(QDate(2026, 4, 15)), QStringLiteral("재량휴업")},
        };
        return fixture;
    }
};

struct DayStatusCase {
    QDate day;
    DayStatus status;
    std::optional<QString> label;
    std::optional<QString> holidayName;
    QStringList eventTitles;
};

inline const QList<DayStatusCase>& dayStatusCases() {
    static const QList<DayStatusCase> cases = {
        // A school holiday's name wins over the public one; an event on a holiday is not reported.
        {QDate(2026, 5, 5), DayStatus::holiday, "개교기념일", "개교기념일", {}},
        {QDate(2026, 4, 20), DayStatus::holiday, "", "", {}},  // a school holiday without a name
        {QDate(2026, 6, 3), DayStatus::holiday, "전국동시지방선거", "전국동시지방선거", {}},
        {QDate(2026, 8, 17),
         DayStatus::holiday,
         "대체공휴일(광복절)",
         "대체공휴일(광복절)",
         {}},  // in summer
        {QDate(2026, 8, 5), DayStatus::holiday, "여름 휴업일", "여름 휴업일", {}},
        {QDate(2026, 7, 18), DayStatus::vacation, "여름방학", std::nullopt, {}},
        {QDate(2026, 7, 21), DayStatus::vacation, "여름방학", std::nullopt, {}},  // extra vacation in summer
        {QDate(2026, 4, 13), DayStatus::vacation, "추가방학", std::nullopt, {}},
        {QDate(2026, 4, 14), DayStatus::vacation, "추가방학", std::nullopt, {}},  // the first of two
        {QDate(2026, 4, 15), DayStatus::vacation, "재량휴업", std::nullopt, {}},
        {QDate(2027, 1, 5), DayStatus::vacation, "겨울방학", std::nullopt, {}},
        {QDate(2027, 2, 26), DayStatus::vacation, "겨울방학", std::nullopt, {}},
        {QDate(2027, 3, 2), DayStatus::normal, std::nullopt, std::nullopt, {}},
        {QDate(2026, 4, 21), DayStatus::event, "현장학습", std::nullopt, {"현장학습"}},
        {QDate(2026, 4, 22), DayStatus::event, "현장학습", std::nullopt, {"현장학습", "체육대회"}},
        {QDate(2026, 3, 30), DayStatus::normal, std::nullopt, std::nullopt, {}},
        {QDate(2026, 3, 27), DayStatus::normal, std::nullopt, std::nullopt, {}},
        {QDate(2026, 6, 10), DayStatus::event, "공개수업", std::nullopt, {"공개수업"}},
        {QDate(2026, 6, 11), DayStatus::event, "학부모상담", std::nullopt, {"학부모상담"}},
        {QDate(2026, 9, 1), DayStatus::event, "장기 프로젝트", std::nullopt, {"장기 프로젝트"}},
        {QDate(2026, 11, 3), DayStatus::event, "장기 프로젝트", std::nullopt, {"장기 프로젝트"}},
        {QDate(2026, 11, 4), DayStatus::normal, std::nullopt, std::nullopt, {}},
        {QDate(2026, 10, 9), DayStatus::holiday, "한글날", "한글날", {}},  // inside the long event
        {QDate(2026, 4, 23), DayStatus::normal, std::nullopt, std::nullopt, {}},
    };
    return cases;
}

inline QStringList titlesOf(const QList<SchoolEvent>& events) {
    QStringList titles;
    for (const SchoolEvent& event : events)
        titles.append(event.title);
    return titles;
}

}  // namespace quillory::test
