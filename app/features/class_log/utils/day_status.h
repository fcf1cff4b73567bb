#pragma once

#include "app/data/models/custom_holiday.h"
#include "app/data/models/school_event.h"
#include "app/data/models/semester_settings.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quillory {

// What kind of day a date is, for every page that lays out school days.
enum class DayStatus { normal, holiday, vacation, event };

struct DayStatusInfo {
    DayStatus status = DayStatus::normal;
    std::optional<QString> label;        // what screens show for the day
    std::optional<QString> holidayName;  // set for holidays only
    QList<SchoolEvent> events;           // the events covering the day, for event days only

    // The one value of an ordinary school day.
    static const DayStatusInfo& normalDay();

    friend bool operator==(const DayStatusInfo&, const DayStatusInfo&) = default;
};

// The status of a calendar day.
using DayStatusResolver = std::function<DayStatusInfo(const QDate& day)>;

// The status by the fixed priority holiday, vacation, school event, normal. The resolver shares the
// given lists (no copy of their contents) and keeps no other state.
DayStatusResolver buildDayStatusResolver(QList<CustomHoliday> customHolidays, QList<SchoolEvent> schoolEvents,
                                         std::optional<SemesterSettings> semesterSettings);

}  // namespace quillory
