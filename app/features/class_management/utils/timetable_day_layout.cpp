/*
 * Turns a day's stored slots into per-period drawing looks, joining neighbouring periods of the
 * same subject into one rounded block when asked.
 */
#include "app/features/class_management/utils/timetable_day_layout.h"

namespace quillory {

namespace {

constexpr int kInsetBesideBar = 10;

bool sameSubject(const std::optional<TimetableSlot>& a, const std::optional<TimetableSlot>& b) {
    // An empty period on either side never matches, so it ends a run.
    return a && b && a->subject == b->subject;
}

}  // namespace

QList<TimetableCellLook> layoutTimetableDay(const QList<std::optional<TimetableSlot>>& periods,
                                            bool mergeRuns) {
    QList<TimetableCellLook> looks;
    looks.reserve(periods.size());
    for (qsizetype i = 0; i < periods.size(); ++i) {
        TimetableCellLook look;
        const std::optional<TimetableSlot>& slot = periods[i];
        if (slot) {
            look.filled = true;
            look.subject = slot->subject;
            look.detail = slot->detail;
            // Take math, math, empty, math. Period 1 joins below and shows the label, and period 2
            // joins above without one; both get the bar and inset 10. Period 4 stands alone, with
            // the label and inset 4.
            look.joinsAbove = mergeRuns && i > 0 && sameSubject(periods[i - 1], slot);
            look.joinsBelow = mergeRuns && i + 1 < periods.size() && sameSubject(periods[i + 1], slot);
            look.showsLabel = !look.joinsAbove;
            look.accentBar = look.joinsAbove || look.joinsBelow;
            look.labelInset = look.accentBar ? kInsetBesideBar : look.labelInset;
            look.badge = look.showsLabel && slot->specialist;
        }
        looks.append(look);
    }
    return looks;
}

}  // namespace quillory
