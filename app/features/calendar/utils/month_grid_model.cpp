/*
 * Computes the weeks shown for one month and maps between dates, cells and points. The constructor
 * brings the requested day into the range and takes the first of its month. It then finds the
 * Sunday on or before that day as the first shown day. Every other member works from that day and
 * the row count.
 */
#include "app/features/calendar/utils/month_grid_model.h"

#include <cmath>

namespace quillory {

namespace {

QDate firstOfMonth(const QDate& day) {
    return QDate(day.year(), day.month(), 1);
}

}  // namespace

MonthGridModel::MonthGridModel(QDate dayInMonth, QDate today, ui::PickerRange range)
    : month_(firstOfMonth(range.clamp(dayInMonth))), today_(today), range_(range) {
    // Qt numbers Monday 1 through Sunday 7; a month that starts on a Wednesday gets 3 leading
    // days.
    const int leading = month_.dayOfWeek() % 7;  // Sunday 0 ... Saturday 6
    firstShown_ = month_.addDays(-leading);
    // Rounded up: 3 leading days and 31 days make 34 cells, which is five rows.
    rows_ = (leading + month_.daysInMonth() + kColumns - 1) / kColumns;
}

MonthGridDay MonthGridModel::dayAt(ui::GridCell cell) const {
    const QDate date = firstShown_.addDays(cell.row * kColumns + cell.column);
    return {date, date.year() == month_.year() && date.month() == month_.month(),
            date >= range_.first && date <= range_.last, date == today_};
}

std::optional<ui::GridCell> MonthGridModel::cellOf(QDate day) const {
    const qint64 index = firstShown_.daysTo(day);
    if (!day.isValid() || index < 0 || index >= qint64(rows_) * kColumns)
        return std::nullopt;
    return ui::GridCell{int(index / kColumns), int(index % kColumns)};
}

std::optional<QDate> MonthGridModel::previousMonth() const {
    const QDate previous = month_.addMonths(-1);
    // None only when the whole previous month, through its last day, lies before the range.
    if (previous.addMonths(1).addDays(-1) < range_.first)
        return std::nullopt;
    return previous;
}

std::optional<QDate> MonthGridModel::nextMonth() const {
    const QDate next = month_.addMonths(1);
    if (next > range_.last)
        return std::nullopt;
    return next;
}

QRectF MonthGridModel::cellRect(ui::GridCell cell, const QRectF& body) const {
    const double width = body.width() / kColumns;
    const double height = body.height() / rows_;
    return {body.left() + cell.column * width, body.top() + cell.row * height, width, height};
}

std::optional<ui::GridCell> MonthGridModel::cellAt(QPointF point, const QRectF& body) const {
    if (!body.contains(point) || body.width() <= 0 || body.height() <= 0)
        return std::nullopt;
    // std::min keeps a point on the right or bottom edge, which contains accepts, in the last
    // column or row.
    const int column = std::min(kColumns - 1, int((point.x() - body.left()) * kColumns / body.width()));
    const int row = std::min(rows_ - 1, int((point.y() - body.top()) * rows_ / body.height()));
    return ui::GridCell{row, column};
}

}  // namespace quillory
