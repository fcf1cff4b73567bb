#pragma once

#include "app/features/class_log/utils/week_grid_cells.h"
#include "app/features/class_log/widgets/day_list_week_grid.h"

namespace quillory {

// The homeroom class's painted week. It draws the descriptors it is given and reports taps; it decides
// nothing about what a cell holds.
class WeekGridView : public DayListWeekGrid<WeekGridDay> {
    Q_OBJECT
public:
    explicit WeekGridView(QWidget* parent = nullptr);

signals:
    void cellTapped(const WeekGridCell& cell);

private:
    void paintDayCell(QPainter& painter, const QRectF& area, int row, int column) const override;
    void tapDayCell(int row, int column) override;
};

}  // namespace quillory
