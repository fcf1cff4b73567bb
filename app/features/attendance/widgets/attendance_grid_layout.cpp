/*
 * Computes the month grid's geometry and each cell's content from one Inputs bundle, with no
 * widget involved. The constructor fixes the teaching days, the day width and today's column once.
 * Every rectangle method then works from those values and the scroll offsets the caller passes in:
 * the pupil column ignores dx, the header strip ignores dy, and the summary block starts where the
 * day area ends. hitAt runs the same arithmetic backwards, turning a viewport point into a row and
 * a day column.
 */
#include "app/features/attendance/widgets/attendance_grid_layout.h"

#include "app/features/attendance/utils/attendance_mark_style.h"
#include "app/features/attendance/utils/attendance_month_helper.h"

#include <algorithm>

namespace quillory {

AttendanceGridLayout::AttendanceGridLayout(Inputs inputs) : inputs_(std::move(inputs)) {
    days_ = AttendanceMonthHelper::teachingDaysIn(inputs_.year, inputs_.month, inputs_.customHolidays);
    for (const QDate& day : days_)
        daySet_.insert(day.day());
    // Width left after the pinned column (116) and the summary block (180). For a width of 600
    // this is 600 - 116 - 180 = 304.
    viewportWidth_ = std::max(0, inputs_.width - kLeftWidth - kSummaryWidth);
    // With no teaching days, the division is skipped and dayWidth_ keeps kMinDayWidth. Skipping it
    // avoids dividing by zero.
    if (!days_.isEmpty())
        dayWidth_ = std::clamp(viewportWidth_ / int(days_.size()), kMinDayWidth, kMaxDayWidth);
    // indexOf returns -1 when today is not one of the listed teaching days. That covers another
    // month or a holiday, and it leaves todayColumn_ empty.
    const int todayIndex = int(days_.indexOf(inputs_.today));
    if (todayIndex >= 0)
        todayColumn_ = todayIndex;
}

bool AttendanceGridLayout::startsWeek(int column) const {
    // column > 0 keeps a week divider off the first teaching day, even when that day is a Monday.
    // Columns out of range give false rather than failing.
    return column > 0 && column < days_.size() && days_.at(column).dayOfWeek() == Qt::Monday;
}

AttendanceCell AttendanceGridLayout::cell(int row, int column) const {
    // row must index the students and column the teaching days. The mark, papers and tooltip are
    // looked up by student id and day of month.
    const QString& id = inputs_.students.at(row).id;
    const int day = days_.at(column).day();
    return {.mark = inputs_.attendance.markOf(id, day),
            .docs = inputs_.attendance.docsOf(id, day),
            .isToday = todayColumn_ == column,
            .startsWeek = startsWeek(column),
            .tooltip = tooltipFor(id, day)};
}

QString AttendanceGridLayout::tooltipFor(const QString& studentId, int day) const {
    QStringList parts;
    // With a mark and the note "감기", this gives the mark's label, " · ", then "감기". An empty note
    // adds nothing.
    if (const auto mark = inputs_.attendance.markOf(studentId, day))
        parts << markLabel(*mark);
    if (const auto note = inputs_.attendance.noteOf(studentId, day); note && !note->isEmpty())
        parts << *note;
    return parts.join(QStringLiteral(" · "));
}

AttendanceCounts AttendanceGridLayout::countsFor(int row) const {
    // daySet_ holds the day-of-month numbers of the teaching days. The repository's counts
    // therefore skip weekends and holidays.
    return inputs_.attendance.countsFor(inputs_.students.at(row).id, daySet_);
}

int AttendanceGridLayout::maxHorizontalOffset() const {
    return std::max(0, dayCount() * dayWidth_ - viewportWidth_);
}

int AttendanceGridLayout::maxVerticalOffset(int height) const {
    // Height of all rows, minus the body's visible height below the header. The body height is
    // never negative, and neither is the result.
    return std::max(0, int(inputs_.students.size()) * kRowHeight - std::max(0, height - kHeaderHeight));
}

QRect AttendanceGridLayout::dayAreaRect(int height) const {
    return {kLeftWidth, kHeaderHeight, viewportWidth_, std::max(0, height - kHeaderHeight)};
}

QRect AttendanceGridLayout::dayCellRect(int row, int column, int dx, int dy) const {
    return {kLeftWidth + column * dayWidth_ - dx, kHeaderHeight + row * kRowHeight - dy, dayWidth_,
            kRowHeight};
}

QRect AttendanceGridLayout::dayHeaderRect(int column, int dx) const {
    return {kLeftWidth + column * dayWidth_ - dx, 0, dayWidth_, kHeaderHeight};
}

QRect AttendanceGridLayout::numberRect(int row, int dy) const {
    return {0, kHeaderHeight + row * kRowHeight - dy, kNumberWidth, kRowHeight};
}

QRect AttendanceGridLayout::nameRect(int row, int dy) const {
    return {kNumberWidth, kHeaderHeight + row * kRowHeight - dy, kNameWidth, kRowHeight};
}

QRect AttendanceGridLayout::summaryRect(int row, int column, int dy) const {
    // The summary block starts at kLeftWidth + viewportWidth_ and takes no dx. It therefore stays
    // pinned at the right while the days scroll.
    return {kLeftWidth + viewportWidth_ + column * kSummaryColumnWidth, kHeaderHeight + row * kRowHeight - dy,
            kSummaryColumnWidth, kRowHeight};
}

QRect AttendanceGridLayout::summaryHeaderRect(int column) const {
    return {kLeftWidth + viewportWidth_ + column * kSummaryColumnWidth, 0, kSummaryColumnWidth,
            kHeaderHeight};
}

AttendanceGridLayout::Hit AttendanceGridLayout::hitAt(QPoint point, int dx, int dy, int height) const {
    // Taps on the header, below the grid's height or left of the widget get no result.
    if (point.y() < kHeaderHeight || point.y() >= height || point.x() < 0)
        return {};
    // Adding dy back maps the point from the viewport to content rows.
    const int row = (point.y() - kHeaderHeight + dy) / kRowHeight;
    if (row < 0 || row >= inputs_.students.size())
        return {};
    // The number column does not react; only the name part of the pupil column does.
    if (point.x() < kNumberWidth)
        return {};
    if (point.x() < kLeftWidth)
        return {Part::name, row};
    if (point.x() >= kLeftWidth + viewportWidth_)
        return {};
    const int column = (point.x() - kLeftWidth + dx) / dayWidth_;
    if (column >= dayCount())
        return {};
    return {Part::day, row, column};
}

}  // namespace quillory
