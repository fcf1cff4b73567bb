#pragma once

#include "app/features/class_log/utils/day_status.h"

#include <QDate>
#include <QList>

#include <array>
#include <optional>

namespace quillory {

// The periods a class log day has at most.
inline constexpr int kDayPeriods = 8;

// The school days of a week, Monday to Friday.
inline constexpr int kSchoolDays = 5;

// One period (1 to 8) of one calendar day as a number, for indexing records; none for another period.
inline std::optional<qint64> daySlot(const QDate& day, int period) {
    if (period < 1 || period > kDayPeriods || !day.isValid())
        return std::nullopt;
    return day.toJulianDay() * kDayPeriods + (period - 1);
}

// A weekly timetable by weekday (Monday to Friday) and period, cells above maxPeriods left out; a later
// cell of the same weekday and period replaces an earlier one.
template <typename Entry>
class WeekTimetable {
public:
    WeekTimetable(const QList<Entry>& entries, int maxPeriods) {
        for (const Entry& entry : entries) {
            const std::optional<int> index = indexOf(entry.weekday, entry.period);
            if (index && entry.period <= maxPeriods)
                cells_[*index] = entry;
        }
    }

    const Entry* at(int weekday, int period) const {
        const std::optional<int> index = indexOf(weekday, period);
        return index && cells_[*index] ? &*cells_[*index] : nullptr;
    }

private:
    static std::optional<int> indexOf(int weekday, int period) {
        if (weekday < 1 || weekday > kSchoolDays || period < 1 || period > kDayPeriods)
            return std::nullopt;
        return (weekday - 1) * kDayPeriods + (period - 1);
    }

    std::array<std::optional<Entry>, kSchoolDays * kDayPeriods> cells_;
};

// Calls visit(day, status) for every weekday from first to last (calendar days, both included) that is
// neither a holiday nor a vacation day.
template <typename Visit>
void forEachTeachingDay(const QDate& first, const QDate& last, const DayStatusResolver& dayStatusOf,
                        Visit visit) {
    for (QDate day = first; day.isValid() && day <= last; day = day.addDays(1)) {
        if (day.dayOfWeek() > kSchoolDays)
            continue;
        const DayStatusInfo status = dayStatusOf(day);
        if (status.status == DayStatus::holiday || status.status == DayStatus::vacation)
            continue;
        visit(day, status);
    }
}

}  // namespace quillory
