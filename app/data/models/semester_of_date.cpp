/*
 * Decides which semester a day falls in and gives the reference days used for that, comparing
 * local days so the time of day never matters.
 */
#include "app/data/models/semester_of_date.h"

#include "app/core/utils/local_days.h"
#include "platform/core/clock.h"

namespace quillory {

int autoCurrentSemester(const std::optional<SemesterSettings>& settings, const QDateTime& date) {
    if (!settings)
        return 1;
    const QDate day = localDay(date);
    const QDate s1Start = localDay(settings->semester1Start);
    const QDate s1End = localDay(settings->semester1End);
    const QDate s2Start = localDay(settings->semester2Start);
    const QDate s2End = localDay(settings->semester2End);
    if (s1Start <= day && day <= s1End)
        return 1;
    // The summer gap still counts as semester 1: with semester 1 ending 19 July and semester 2
    // starting 16 August, 1 August gives 1.
    if (s1End < day && day < s2Start)
        return 1;
    if (s2Start <= day && day <= s2End)
        return 2;
    if (day > s2End)
        return 2;
    return 1;
}

QDateTime semesterJudgeDateForWeek(const QDateTime& monday) {
    return localMidnight(localDay(monday).addDays(4));
}

QDateTime currentWeekMonday() {
    const QDate today = Clock::current().now().toLocalTime().date();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Sunday steps back 6 days.
    return localMidnight(today.addDays(1 - today.dayOfWeek()));
}

}  // namespace quillory
