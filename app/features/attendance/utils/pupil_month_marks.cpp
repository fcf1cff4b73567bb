/*
 * Turns one pupil's marks in an optional month record into the ranges and per-day issues of the
 * narrow list, and formats a range as chip text. studentRanges joins same-mark days across
 * weekends through isNextSchoolDay, and collectIssues pairs every marked day with the pupil's own
 * note. Both return empty lists when the month is absent.
 */
#include "app/features/attendance/utils/pupil_month_marks.h"

#include "app/features/attendance/utils/attendance_mark_style.h"

#include <QDate>

#include <algorithm>

namespace quillory {

namespace {

bool isWeekend(const QDate& date) {
    // Qt numbers weekdays from 1 (Monday) to 7 (Sunday), so 6 and 7 are the weekend.
    return date.dayOfWeek() >= Qt::Saturday;
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Steps past Saturday and Sunday from the day after a; e.g. Friday the 7th gives Monday the 10th,
// so b = 10 is true and b = 8 is false. A step out of the month never equals b's date.
bool isNextSchoolDay(int year, int month, int a, int b) {
    QDate date = QDate(year, month, a).addDays(1);
    while (isWeekend(date))
        date = date.addDays(1);
    return date == QDate(year, month, b);
}

QList<AttendanceRange> studentRanges(const std::optional<AttendanceMonth>& data, const QString& studentId,
                                     int year, int month) {
    if (!data)
        return {};
    QList<AttendanceRange> ranges;
    const QMap<int, AttendanceMark> marks = data->marks.value(studentId);
    // QMap walks the days in ascending order; each mark keeps its own open range.
    QList<AttendanceRange> open;
    for (auto it = marks.cbegin(); it != marks.cend(); ++it) {
        const QDate date(year, month, it.key());
        // Day numbers past the month's length and weekend days are skipped, so a weekend mark
        // neither starts a run nor breaks one.
        if (!date.isValid() || isWeekend(date))
            continue;
        const auto same = std::find_if(
            open.begin(), open.end(), [&](const AttendanceRange& range) { return range.mark == it.value(); });
        // open holds at most one range per mark, so find_if finds the only candidate.
        if (same != open.end() && isNextSchoolDay(year, month, same->lastDay, it.key())) {
            same->lastDay = it.key();
            continue;
        }
        // A same-mark range broken by a gap moves to the finished list before the new range opens.
        if (same != open.end()) {
            ranges << *same;
            open.erase(same);
        }
        open << AttendanceRange{it.key(), it.key(), it.value()};
    }
    ranges << open;
    // Finished ranges arrive in closing order and the still-open ones are appended last, so this
    // sort puts them back in day order.
    std::sort(ranges.begin(), ranges.end(),
              [](const AttendanceRange& a, const AttendanceRange& b) { return a.firstDay < b.firstDay; });
    return ranges;
}

QString rangeChipText(const AttendanceRange& range, int month) {
    // e.g. month 3, days 9 to 11: "03/09~03/11", then the mark's label with no space.
    QString date = twoDigits(month) + QLatin1Char('/') + twoDigits(range.firstDay);
    if (range.lastDay != range.firstDay)
        date += QLatin1Char('~') + twoDigits(month) + QLatin1Char('/') + twoDigits(range.lastDay);
    return date + markLabel(range.mark);
}

QList<AttendanceIssue> collectIssues(const std::optional<AttendanceMonth>& data, const QString& studentId) {
    if (!data)
        return {};
    QList<AttendanceIssue> issues;
    const QMap<int, AttendanceMark> marks = data->marks.value(studentId);
    // Unlike studentRanges, weekend days are kept here; a missing note becomes an empty string.
    for (auto it = marks.cbegin(); it != marks.cend(); ++it)
        issues << AttendanceIssue{it.key(), it.value(),
                                  data->personalNoteOf(studentId, it.key()).value_or(QString())};
    return issues;
}

}  // namespace quillory
