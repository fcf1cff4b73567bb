#include "app/features/class_log/utils/day_status.h"

#include "app/core/utils/holiday_lookup.h"
#include "platform/intl/calendar_days.h"

namespace quillory {

namespace {

// The label of the vacation holding the day (the same union as SemesterSettings::isVacation), the summer
// and winter vacations before the extra ones; none on a school day.
std::optional<QString> vacationLabel(const SemesterSettings& settings, const QDateTime& day) {
    if (settings.summerVacation().contains(day))
        return QStringLiteral("여름방학");
    if (settings.winterVacation().contains(day))
        return QStringLiteral("겨울방학");
    for (const DateRange& vacation : settings.extraVacations) {
        if (vacation.contains(day))
            return vacation.label.value_or(QStringLiteral("추가방학"));
    }
    return std::nullopt;
}

// An event covers the days from its first day through its end date (its first day alone without one);
// one that ends before it starts covers none.
bool eventCoversDay(const SchoolEvent& event, const QDate& day) {
    return event.date <= day && event.endDate.value_or(event.date) >= day;
}

DayStatusInfo statusOf(const QDate& day, const QList<CustomHoliday>& customHolidays,
                       const QList<SchoolEvent>& schoolEvents,
                       const std::optional<SemesterSettings>& semesterSettings) {
    if (isHolidayMerged(day, customHolidays)) {
        std::optional<QString> name = holidayNameMerged(day, customHolidays);
        return {DayStatus::holiday, name.value_or(QStringLiteral("공휴일")), name, {}};
    }
    if (semesterSettings) {
        if (std::optional<QString> label = vacationLabel(*semesterSettings, intl::localMidnight(day)))
            return {DayStatus::vacation, std::move(label), std::nullopt, {}};
    }
    QList<SchoolEvent> covering;
    for (const SchoolEvent& event : schoolEvents) {
        if (eventCoversDay(event, day))
            covering.append(event);
    }
    if (!covering.isEmpty()) {
        const QString title = covering.first().title;
        return {DayStatus::event, title, std::nullopt, std::move(covering)};
    }
    return DayStatusInfo::normalDay();
}

}  // namespace

const DayStatusInfo& DayStatusInfo::normalDay() {
    static const DayStatusInfo normal;
    return normal;
}

DayStatusResolver buildDayStatusResolver(QList<CustomHoliday> customHolidays, QList<SchoolEvent> schoolEvents,
                                         std::optional<SemesterSettings> semesterSettings) {
    return [customHolidays = std::move(customHolidays), schoolEvents = std::move(schoolEvents),
            semesterSettings = std::move(semesterSettings)](const QDate& day) {
        return statusOf(day, customHolidays, schoolEvents, semesterSettings);
    };
}

}  // namespace quillory
