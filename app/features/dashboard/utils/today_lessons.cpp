/*
 * Picks one weekday's specialist entries up to maxPeriods and returns them ordered by period.
 */
#include "app/features/dashboard/utils/today_lessons.h"

#include <algorithm>

namespace quillory {

QList<SpecialistTimetableEntry> lessonsOfWeekday(const QList<SpecialistTimetableEntry>& entries, int weekday,
                                                 int maxPeriods) {
    QList<SpecialistTimetableEntry> lessons;
    for (const SpecialistTimetableEntry& entry : entries) {
        if (entry.weekday == weekday && entry.period <= maxPeriods)
            lessons.append(entry);
    }
    // A stable sort keeps entries that share a period in their input order; for example, two
    // period-3 entries stay as listed.
    std::stable_sort(lessons.begin(), lessons.end(),
                     [](const SpecialistTimetableEntry& a, const SpecialistTimetableEntry& b) {
                         return a.period < b.period;
                     });
    return lessons;
}

}  // namespace quillory
