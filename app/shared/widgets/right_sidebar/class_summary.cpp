/*
 * Counts today's class numbers by starting every roster pupil as present and taking off each one
 * who has a mark today.
 */
#include "app/shared/widgets/right_sidebar/class_summary.h"

namespace quillory {

ClassSummary classSummary(const QList<Student>& roster, const QMap<QString, AttendanceMark>& todayMarks) {
    const int total = static_cast<int>(roster.size());
    // Example: 25 pupils, 3 of them marked and 2 of those absent, gives total 25, present 22,
    // absent 2; marks of ids not on the roster are never looked up.
    ClassSummary summary{.total = total, .present = total, .absent = 0};
    for (const Student& student : roster) {
        const auto mark = todayMarks.constFind(student.id);
        if (mark == todayMarks.cend())
            continue;
        --summary.present;
        if (mark->group() == MarkGroup::absent)
            ++summary.absent;
    }
    return summary;
}

}  // namespace quillory
