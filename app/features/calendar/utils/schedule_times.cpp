/*
 * Derives and updates an editor's start and end as plain date-time values, with no widget
 * involved.
 */
#include "app/features/calendar/utils/schedule_times.h"

namespace quillory {

namespace {

constexpr int kHourSeconds = 3600;
const QTime kDefaultStart(9, 0);

}  // namespace

ScheduleTimes ScheduleTimes::initial(const QDate& day, const std::optional<LocalSchedule>& existing) {
    ScheduleTimes times;
    if (!existing) {
        times.start = QDateTime(day, kDefaultStart);
    } else {
        times.start = existing->startTime ? existing->startTime->toLocalTime()
                                          : QDateTime(existing->date.toLocalTime().date(), kDefaultStart);
    }
    times.end =
        existing && existing->endTime ? existing->endTime->toLocalTime() : times.start.addSecs(kHourSeconds);
    return times;
}

ScheduleTimes ScheduleTimes::withStartTime(const QTime& time) const {
    ScheduleTimes next{QDateTime(start.date(), time), end};
    // Compared as full date-times, so an end already on the next day is never moved.
    if (next.end < next.start)
        next.end = next.start.addSecs(kHourSeconds);
    return next;
}

std::optional<ScheduleTimes> ScheduleTimes::withEndTime(const QTime& time) const {
    const QDateTime picked(end.date(), time);
    if (picked < start)
        return std::nullopt;
    return ScheduleTimes{start, picked};
}

}  // namespace quillory
