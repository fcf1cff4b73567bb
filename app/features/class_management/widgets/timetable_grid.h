#pragma once

#include "app/features/class_management/utils/timetable_day_layout.h"
#include "platform/ui/painted_grid.h"

#include <QList>

namespace quillory {

// A week timetable painted in one widget: the day letters "월" to "금" above five equal columns, the
// period numbers beside the rows, and one cell per day and period drawn from its look (runs as one block,
// the accent bar, the "전담" badge, a class line). Screen readers see a table whose cells are named
// "<n>교시 <day>요일"; a tap, Enter, Space or a press action asks for the cell through cellTapped.
class TimetableGrid : public ui::PaintedGrid, private ui::GridCells {
    Q_OBJECT
public:
    explicit TimetableGrid(int rowHeight, QWidget* parent = nullptr);

    // Five days, each with one look per period (the same number every day).
    void setDays(const QList<QList<TimetableCellLook>>& days);
    const QList<QList<TimetableCellLook>>& days() const { return days_; }
    // Where the cell of (weekday 1..5, period 1..) is drawn, in viewport coordinates.
    QRect cellRectOf(int weekday, int period) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cellTapped(int weekday, int period);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowCount() const override;
    int columnCount() const override { return 5; }
    QString rowHeader(int row) const override;
    QString columnHeader(int column) const override;
    QString cellText(ui::GridCell cell) const override;
    QRect cellRect(ui::GridCell cell) const override;
    void pressCell(ui::GridCell cell) override;

    int columnX(int column) const;
    int columnWidth() const;
    int bodyHeight() const;
    void paintCell(QPainter& painter, const QRectF& rect, const TimetableCellLook& look) const;

    int rowHeight_;
    QList<QList<TimetableCellLook>> days_;
};

}  // namespace quillory
