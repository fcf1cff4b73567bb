#pragma once

#include "app/features/class_log/utils/week_grid_cells.h"
#include "app/features/class_log/widgets/painted_week_grid.h"

#include <QDate>

namespace quillory {

// The homeroom class's painted week. It draws the descriptors it is given and reports taps; it decides
// nothing about what a cell holds.
class WeekGridView : public PaintedWeekGrid {
    Q_OBJECT
public:
    explicit WeekGridView(QWidget* parent = nullptr);

    void setWeek(QList<WeekGridDay> days, int rowCount, const QDate& today);
    const QList<WeekGridDay>& days() const { return days_; }

signals:
    void cellTapped(const WeekGridCell& cell);

private:
    int dayCount() const override { return static_cast<int>(days_.size()); }
    QDate dayDate(int column) const override { return days_.at(column).date; }
    bool isDayClosed(int column) const override { return days_.at(column).isClosed(); }
    QString closedLabel(int column) const override { return days_.at(column).closedLabel; }
    QColor closedColor(int column) const override;
    int dayCellCount(int column) const override { return static_cast<int>(days_.at(column).cells.size()); }
    QString cellDescription(int row, int column) const override;
    void paintDayCell(QPainter& painter, const QRectF& area, int row, int column) const override;
    void tapDayCell(int row, int column) override;

    QList<WeekGridDay> days_;
};

}  // namespace quillory
