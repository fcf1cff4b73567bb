#pragma once

#include "app/data/models/local_schedule.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

namespace quillory {

// The start and end of an own schedule in its editor. Each keeps its own day when a time is picked, so an
// end pushed past midnight by a late start stays on the next day.
struct ScheduleTimes {
    QDateTime start;
    QDateTime end;

    static inline const QString kEndBeforeStart = QStringLiteral("종료 시각이 시작 시각보다 빨라요");

    // A new schedule runs from 09:00 of the day for an hour; an existing one keeps its times, with 09:00
    // of its day and an hour after the start for those it lacks.
    static ScheduleTimes initial(const QDate& day, const std::optional<LocalSchedule>& existing);
    // The start at `time` on its day; an end now before it moves to an hour after it.
    ScheduleTimes withStartTime(const QTime& time) const;
    // The end at `time` on its day; none (refused) when that is before the start.
    std::optional<ScheduleTimes> withEndTime(const QTime& time) const;

    friend bool operator==(const ScheduleTimes&, const ScheduleTimes&) = default;
};

}  // namespace quillory
