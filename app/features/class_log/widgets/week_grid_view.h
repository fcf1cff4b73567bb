#pragma once

#include "app/features/class_log/utils/week_grid_cells.h"
#include "platform/ui/painted_grid.h"

#include <QDate>

namespace quillory {

// The painted week: a pinned header of five weekdays, a period column and one column per day, the rows
// sharing the height (each at least 40 px, scrolling below that). It draws the descriptors it is given
// and reports taps; it decides nothing about what a cell holds.
class WeekGridView : public ui::PaintedGrid, private ui::GridCells {
    Q_OBJECT
public:
    explicit WeekGridView(QWidget* parent = nullptr);

    void setWeek(QList<WeekGridDay> days, int rowCount, const QDate& today);
    const QList<WeekGridDay>& days() const { return days_; }
    int shownRowCount() const { return rows_; }
    // Scrolls to the last row in 200 ms when the rows scroll at all.
    void revealLastRow();

    QRectF cellArea(int row, int column) const;

signals:
    void cellTapped(const WeekGridCell& cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int rowCount() const override { return rows_; }
    int columnCount() const override { return static_cast<int>(days_.size()); }
    QString rowHeader(int row) const override;
    QString columnHeader(int column) const override;
    QString cellText(ui::GridCell cell) const override;
    QRect cellRect(ui::GridCell cell) const override;
    void pressCell(ui::GridCell cell) override;

    double columnWidth() const;
    double columnLeft(int column) const;
    double bodyTop() const;
    void updateScrollRange();

    QList<WeekGridDay> days_;
    int rows_ = 0;
    QDate today_;
};

}  // namespace quillory
