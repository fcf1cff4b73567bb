/*
 * Paints and reports taps for the homeroom week grid: the base grid calls both overrides with a
 * row and a column, and each looks up its cell in days_ by column, then by row.
 */
#include "app/features/class_log/widgets/week_grid_view.h"

#include "app/features/class_log/widgets/week_grid_painting.h"

namespace quillory {

namespace {

constexpr int kNarrowWindow = 400;

}  // namespace

WeekGridView::WeekGridView(QWidget* parent) : DayListWeekGrid(parent) {
    setAccessibleName(QStringLiteral("수업일지 주간 표"));
}

void WeekGridView::paintDayCell(QPainter& painter, const QRectF& area, int row, int column) const {
    // Narrowness is judged by the top-level window's width, not the grid's, so a 399 px window
    // gets the narrow layout.
    paintWeekCell(painter, area, days_.at(column).cells.at(row), window()->width() < kNarrowWindow, this);
}

void WeekGridView::tapDayCell(int row, int column) {
    emit cellTapped(days_.at(column).cells.at(row));
}

}  // namespace quillory
