#pragma once

#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/grid_cells.h"

#include <QDate>
#include <QRectF>

#include <optional>

namespace quillory {

// One day as the month grid shows it.
struct MonthGridDay {
    QDate date;
    bool inMonth = false;  // a day of the shown month, not a leading or trailing neighbour
    bool inRange = false;  // inside the range the calendar offers
    bool today = false;

    // Only days of the shown month inside the range react to taps.
    bool tappable() const { return inMonth && inRange; }
};

// The weeks of one month, Sunday first, over the calendar's range (the shared date-picker range, so the
// grid offers the same months as every school-date picker). Pure: it knows no widget.
class MonthGridModel {
public:
    static constexpr int kColumns = 7;

    MonthGridModel(QDate dayInMonth, QDate today, ui::PickerRange range = ui::PickerRange::schoolDates());

    // The first day of the shown month (brought into the range).
    QDate month() const { return month_; }
    QDate today() const { return today_; }
    const ui::PickerRange& range() const { return range_; }
    // As many weeks as the month touches: four to six.
    int rowCount() const { return rows_; }
    MonthGridDay dayAt(ui::GridCell cell) const;
    // The cell of a day shown in this grid (a neighbour's day included).
    std::optional<ui::GridCell> cellOf(QDate day) const;

    // The neighbouring months, none past the range.
    std::optional<QDate> previousMonth() const;
    std::optional<QDate> nextMonth() const;

    // The rectangle of a cell when the weeks share `body` evenly; and the cell under a point of it.
    QRectF cellRect(ui::GridCell cell, const QRectF& body) const;
    std::optional<ui::GridCell> cellAt(QPointF point, const QRectF& body) const;

private:
    QDate firstShown_;
    QDate month_;
    QDate today_;
    ui::PickerRange range_;
    int rows_ = 0;
};

}  // namespace quillory
