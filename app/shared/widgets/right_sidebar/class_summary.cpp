#include "app/shared/widgets/right_sidebar/class_summary.h"

#include <algorithm>

namespace quillory {

ClassSummary classSummary(int rosterSize, const QMap<QString, AttendanceMark>& todayMarks) {
    const auto absent = std::count_if(todayMarks.cbegin(), todayMarks.cend(),
                                      [](AttendanceMark mark) { return mark.group() == MarkGroup::absent; });
    const int marked = static_cast<int>(todayMarks.size());
    return ClassSummary{
        .total = rosterSize,
        .present = std::clamp(rosterSize - marked, 0, rosterSize),
        .absent = static_cast<int>(absent),
    };
}

}  // namespace quillory
