#pragma once

#include "app/features/class_log/utils/specialist_week_grid_cells.h"
#include "app/features/class_log/widgets/painted_week_grid.h"

namespace quillory {

// The specialist teacher's painted week: it draws the cells it is given and reports taps.
class SpecialistWeekGridView : public PaintedWeekGrid {
    Q_OBJECT
public:
    explicit SpecialistWeekGridView(QWidget* parent = nullptr);

    void setWeek(QList<SpecialistWeekDay> days, int rowCount, const QDate& today);
    const QList<SpecialistWeekDay>& days() const { return days_; }

signals:
    void cellTapped(const SpecialistWeekCell& cell);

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

    QList<SpecialistWeekDay> days_;
};

}  // namespace quillory
