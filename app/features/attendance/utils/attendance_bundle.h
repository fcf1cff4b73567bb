#pragma once

#include "app/data/models/attendance_mark.h"
#include "app/data/models/attendance_month.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quillory {

// What one pupil has on one day: the mark, the pupil's own note (the class's day note is not part of
// it) and the papers.
struct DayContent {
    std::optional<AttendanceMark> mark;
    QString note;
    AttendanceDocs docs;

    static DayContent of(const AttendanceMonth& month, const QString& studentId, int day);
    bool hasContent() const { return mark || !note.isEmpty() || docs.any(); }

    friend bool operator==(const DayContent&, const DayContent&) = default;
};

// Days from start to end, both included.
struct DateSpan {
    QDate start;
    QDate end;

    friend bool operator==(const DateSpan&, const DateSpan&) = default;
};

using SameContentTest = std::function<bool(const QDate&)>;

// True for the days of the opening date's month whose content equals the opened day's, as `month` holds.
SameContentTest sameContentAs(const AttendanceMonth& month, const QString& studentId, const QDate& opening);

// The run of consecutive days around `date` for which the test holds (the date itself included whatever
// the test says). Weekends count like any day: an empty one ends a run, one written with the same content
// joins it. At most 366 days are tried each way.
DateSpan expandSameContentBundle(const SameContentTest& sameContent, const QDate& date);

// The days of the opened day's old run that a save of [newStart, newEnd] no longer covers, to be erased:
// none when the opened day had no content or only the opened day itself is saved; the whole old run when
// the new range no longer touches it.
QList<DateSpan> originalBundleClearRanges(const SameContentTest& sameContent, const QDate& opening,
                                          const QDate& newStart, const QDate& newEnd, bool hadContent);

}  // namespace quillory
