#pragma once

#include "app/features/class_log/utils/specialist_week_grid_cells.h"
#include "app/features/class_log/widgets/day_list_week_grid.h"

namespace quillory {

// The specialist teacher's painted week: it draws the cells it is given and reports taps.
class SpecialistWeekGridView : public DayListWeekGrid<SpecialistWeekDay> {
    Q_OBJECT
public:
    explicit SpecialistWeekGridView(QWidget* parent = nullptr);

signals:
    void cellTapped(const SpecialistWeekCell& cell);

private:
    void paintDayCell(QPainter& painter, const QRectF& area, int row, int column) const override;
    void tapDayCell(int row, int column) override;
};

}  // namespace quillory
