#include "app/features/class_log/widgets/specialist_week_grid_view.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_log/widgets/week_grid_painting.h"

namespace quillory {

SpecialistWeekGridView::SpecialistWeekGridView(QWidget* parent) : PaintedWeekGrid(parent) {
    setAccessibleName(QStringLiteral("전담 수업일지 주간 표"));
}

void SpecialistWeekGridView::setWeek(QList<SpecialistWeekDay> days, int rowCount, const QDate& today) {
    days_ = std::move(days);
    weekChanged(rowCount, today);
}

QColor SpecialistWeekGridView::closedColor(int column) const {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    return days_.at(column).status == DayStatus::holiday ? colors.pastelPink : colors.textTertiary;
}

QString SpecialistWeekGridView::cellDescription(int row, int column) const {
    return days_.at(column).cells.at(row).description();
}

void SpecialistWeekGridView::paintDayCell(QPainter& painter, const QRectF& area, int row, int column) const {
    paintSpecialistWeekCell(painter, area, days_.at(column).cells.at(row), this);
}

void SpecialistWeekGridView::tapDayCell(int row, int column) {
    emit cellTapped(days_.at(column).cells.at(row));
}

}  // namespace quillory
