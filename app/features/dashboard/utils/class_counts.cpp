/*
 * Counts the roster and corrects the present and absent numbers from today's marks. Everyone
 * starts present. An absent mark moves a pupil to absent, a result mark only removes them from
 * present, and late or early-leave marks change nothing. Example: 25 pupils with 2 absent, 1
 * result and 1 late mark give 25, 22 and 2.
 */
#include "app/features/dashboard/utils/class_counts.h"

#include <QSet>

namespace quillory {

DashboardClassCounts dashboardClassCounts(const QList<Student>& roster,
                                          const QMap<QString, AttendanceMark>& todayMarks) {
    // Lets each mark be checked against the roster with a set lookup.
    QSet<QString> onRoster;
    for (const Student& student : roster)
        onRoster.insert(student.id);
    DashboardClassCounts counts{.total = static_cast<int>(roster.size()),
                                .present = static_cast<int>(roster.size())};
    for (auto mark = todayMarks.cbegin(); mark != todayMarks.cend(); ++mark) {
        // Marks for ids not on the roster are ignored.
        if (!onRoster.contains(mark.key()))
            continue;
        switch (mark.value().group()) {
            case MarkGroup::absent:
                ++counts.absent;
                --counts.present;
                break;
            case MarkGroup::result:
                --counts.present;
                break;
            case MarkGroup::late:
            case MarkGroup::earlyLeave:
                break;
        }
    }
    return counts;
}

}  // namespace quillory
