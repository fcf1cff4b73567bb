/*
 * Returns the requested semester's stored range only when both ends are set and in order. A zero
 * millisecond count marks a date left unset, and an equal start and end still count as a valid
 * range.
 */
#include "app/data/providers/stored_semester_range.h"

namespace quillory {

std::optional<SemesterRange> storedSemesterRange(const SemesterSettings& settings, int semester) {
    const SemesterRange range = semester == 2 ? SemesterRange{settings.semester2Start, settings.semester2End}
                                              : SemesterRange{settings.semester1Start, settings.semester1End};
    if (range.start.toMSecsSinceEpoch() == 0 || range.end.toMSecsSinceEpoch() == 0 ||
        range.end < range.start) {
        return std::nullopt;
    }
    return range;
}

}  // namespace quillory
