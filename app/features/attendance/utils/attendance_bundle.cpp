/*
 * Finds runs of consecutive days on which a pupil's content stays the same. It also works out
 * which parts of an edited day's old run a save leaves uncovered. sameContentAs builds the test
 * that expandSameContentBundle walks, and originalBundleClearRanges uses both to rebuild the
 * opened day's run.
 */
#include "app/features/attendance/utils/attendance_bundle.h"

#include <algorithm>

namespace quillory {

namespace {

constexpr int kMaxStepsEachWay = 366;

}  // namespace

DayContent DayContent::of(const AttendanceMonth& month, const QString& studentId, int day) {
    return DayContent{
        .mark = month.markOf(studentId, day),
        .note = month.personalNoteOf(studentId, day).value_or(QString()),
        .docs = month.docsOf(studentId, day),
    };
}

SameContentTest sameContentAs(const AttendanceMonth& month, const QString& studentId, const QDate& opening) {
    const DayContent opened = DayContent::of(month, studentId, opening.day());
    // month is copied into the closure, so later changes to the caller's month do not alter the
    // test. Days of other months fail the test, so a run stops at the month's edge.
    return [month, studentId, opening, opened](const QDate& day) {
        return day.year() == opening.year() && day.month() == opening.month() &&
               DayContent::of(month, studentId, day.day()) == opened;
    };
}

DateSpan expandSameContentBundle(const SameContentTest& sameContent, const QDate& date) {
    DateSpan run{date, date};
    for (int step = 0; step < kMaxStepsEachWay && sameContent(run.start.addDays(-1)); ++step)
        run.start = run.start.addDays(-1);
    for (int step = 0; step < kMaxStepsEachWay && sameContent(run.end.addDays(1)); ++step)
        run.end = run.end.addDays(1);
    return run;
}

QList<DateSpan> originalBundleClearRanges(const SameContentTest& sameContent, const QDate& opening,
                                          const QDate& newStart, const QDate& newEnd, bool hadContent) {
    if (!hadContent || (newStart == opening && newEnd == opening))
        return {};
    // Example: with a run of 3 to 7, a save of 4 to 5 erases 3 to 3 and 6 to 7, and a save of 5 to
    // 9 erases 3 to 4.
    const DateSpan run = expandSameContentBundle(sameContent, opening);
    QList<DateSpan> erased;
    if (run.start < newStart)
        erased.append({run.start, std::min(run.end, newStart.addDays(-1))});
    if (run.end > newEnd) {
        const DateSpan after{std::max(run.start, newEnd.addDays(1)), run.end};
        if (erased.isEmpty() || after.start > erased.first().end)
            erased.append(after);
    }
    return erased;
}

}  // namespace quillory
