#pragma once

#include "platform/state/state.h"

#include <QDate>

namespace quillory {

// The days a month's school calendar lists: from 32 days before the month's first day through the day
// after its last, so that a week or calendar view reaching into the neighbouring months finds them too.
struct MonthCalendarWindow {
    QDate first;
    QDate last;

    static MonthCalendarWindow of(const QDate& dayInMonth);
    friend bool operator==(const MonthCalendarWindow&, const MonthCalendarWindow&) = default;
};

// A stream family keyed by a month: any day of a month gives that month's one member, so that two views
// of the same month share one live query.
template <typename T>
class MonthKeyedFamily {
public:
    using Build = typename state::StreamProviderFamily<T, QDate>::Build;

    explicit MonthKeyedFamily(Build build) : members_(std::move(build)) {}

    const state::StreamProvider<T>& operator()(const QDate& dayInMonth) const {
        return members_(QDate(dayInMonth.year(), dayInMonth.month(), 1));
    }
    state::Override overrideWith(Build build) const { return members_.overrideWith(std::move(build)); }

private:
    state::StreamProviderFamily<T, QDate> members_;
};

}  // namespace quillory
