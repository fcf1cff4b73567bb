#pragma once

#include "platform/ui/painted_grid.h"

#include <QDate>
#include <QRectF>

#include <optional>

class QColor;
class QPainter;

namespace quillory {

// The frame both week grids share: a pinned header of the weekdays, a period column and one column per
// day, the rows sharing the height (each at least 40 px, scrolling below that), a closed day drawn as one
// block. Subclasses say what each day and cell holds and how a cell is drawn.
class PaintedWeekGrid : public ui::PaintedGrid, private ui::GridCells {
    Q_OBJECT
public:
    explicit PaintedWeekGrid(QWidget* parent = nullptr);

    int shownRowCount() const { return rows_; }
    // Scrolls to the last row in 200 ms, when the rows scroll at all, as soon as the grid shows `rowCount`
    // rows: a row just added is laid out on a later turn than the one that adds it.
    void revealLastRowOnceShown(int rowCount);

    QRectF cellArea(int row, int column) const;

protected:
    // To be called by a subclass after its days changed.
    void weekChanged(int rowCount, const QDate& today);

    virtual int dayCount() const = 0;
    virtual QDate dayDate(int column) const = 0;
    // A holiday or vacation: one block with its label in its colour, no cells.
    virtual bool isDayClosed(int column) const = 0;
    virtual QString closedLabel(int column) const = 0;
    virtual QColor closedColor(int column) const = 0;
    virtual int dayCellCount(int column) const = 0;
    virtual QString cellDescription(int row, int column) const = 0;
    virtual void paintDayCell(QPainter& painter, const QRectF& area, int row, int column) const = 0;
    virtual void tapDayCell(int row, int column) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int rowCount() const override { return rows_; }
    int columnCount() const override { return dayCount(); }
    QString rowHeader(int row) const override;
    QString columnHeader(int column) const override;
    QString cellText(ui::GridCell cell) const override;
    QRect cellRect(ui::GridCell cell) const override;
    void pressCell(ui::GridCell cell) override;

    double columnWidth() const;
    double columnLeft(int column) const;
    double bodyTop() const;
    void updateScrollRange();
    void revealLastRow();

    int rows_ = 0;
    std::optional<int> pendingReveal_;  // the row count awaited before revealing the last row
    int shownDays_ = 0;
    QDate shownMonday_;
    QDate today_;
};

}  // namespace quillory
