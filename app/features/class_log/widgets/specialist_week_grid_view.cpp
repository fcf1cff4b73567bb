/*
 * Specialises DayListWeekGrid for specialist days. The cell at a row and column is taken from
 * days_ by column, then from that day's cells by row, and is either painted by
 * paintSpecialistWeekCell or emitted through cellTapped.
 */
#include "app/features/class_log/widgets/specialist_week_grid_view.h"

#include "app/features/class_log/widgets/week_grid_painting.h"

namespace quillory {

SpecialistWeekGridView::SpecialistWeekGridView(QWidget* parent) : DayListWeekGrid(parent) {
    setAccessibleName(QStringLiteral("전담 수업일지 주간 표"));
}

void SpecialistWeekGridView::paintDayCell(QPainter& painter, const QRectF& area, int row, int column) const {
    paintSpecialistWeekCell(painter, area, days_.at(column).cells.at(row), this);
}

void SpecialistWeekGridView::tapDayCell(int row, int column) {
    emit cellTapped(days_.at(column).cells.at(row));
}

}  // namespace quillory
