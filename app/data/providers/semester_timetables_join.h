#pragma once

#include "platform/state/state.h"

#include <QList>

namespace quillory {

// Semester 1's cells, then semester 2's, from a family of live timetables by semester: failed when
// either failed (semester 1's error first), loading while either loads or reloads.
template <typename Entry>
state::AsyncValue<QList<Entry>> joinSemesters(
    state::Ref& ref, const state::StreamProviderFamily<QList<Entry>, int>& semesters) {
    using Timetable = state::AsyncValue<QList<Entry>>;
    const Timetable first = ref.watch(semesters(1));
    const Timetable second = ref.watch(semesters(2));
    if (first.hasError())
        return Timetable::error(first.error());
    if (second.hasError())
        return Timetable::error(second.error());
    if (first.isLoading() || second.isLoading())
        return Timetable::loading();
    return Timetable::data(first.valueOr({}) + second.valueOr({}));
}

}  // namespace quillory
