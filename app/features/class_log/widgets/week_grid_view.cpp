#include "app/features/class_log/widgets/week_grid_view.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_log/widgets/week_grid_painting.h"

namespace quillory {

namespace {

constexpr int kNarrowWindow = 400;

}  // namespace

WeekGridView::WeekGridView(QWidget* parent) : PaintedWeekGrid(parent) {
    setAccessibleName(QStringLiteral("수업일지 주간 표"));
}

void WeekGridView::setWeek(QList<WeekGridDay> days, int rowCount, const QDate& today) {
    days_ = std::move(days);
    weekChanged(rowCount, today);
}

QColor WeekGridView::closedColor(int column) const {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    return days_.at(column).status == DayStatus::holiday ? colors.pastelPink : colors.textTertiary;
}

QString WeekGridView::cellDescription(int row, int column) const {
    return days_.at(column).cells.at(row).description();
}

void WeekGridView::paintDayCell(QPainter& painter, const QRectF& area, int row, int column) const {
    paintWeekCell(painter, area, days_.at(column).cells.at(row), window()->width() < kNarrowWindow, this);
}

void WeekGridView::tapDayCell(int row, int column) {
    emit cellTapped(days_.at(column).cells.at(row));
}

}  // namespace quillory
