#pragma once

#include "platform/ui/grid_cells.h"
#include "platform/ui/grid_cursor.h"

#include <QAbstractScrollArea>

#include <optional>

class QPainter;

namespace quillory::ui {

// The base of a grid that is painted, not built of a widget per cell: a week grid, an attendance or an
// evaluation grid, a month calendar. It gives every such grid the same keyboard and screen-reader access:
// - a current cell that the arrow keys move and Enter or Space press, shown by a focus rectangle that
//   the grid paints (paintFocusRect);
// - an accessible table: each cell named "<row header> <column header>", its shown text as its
//   description, with a press action that taps it as a click does.
//
// A page builds a grid in one of two ways:
// 1. Model/view: a table model with delegates in a QTableView-based view (pinned headers by the header
//    views or a frozen-column view). Qt then provides the keyboard cursor and the accessible table; the
//    model gives each cell's name in Qt::AccessibleTextRole and its shown text in
//    Qt::AccessibleDescriptionRole, and the view's activation is the tap.
// 2. One painted scroll area: a subclass of PaintedGrid over a pure, separately tested layout model (the
//    rectangle of each cell, the header bands, hit testing). Its viewport's paintEvent draws only the
//    cells that intersect the exposed region, then calls paintFocusRect. It gives its cells through
//    GridCells (usually the subclass itself, over its layout model), scrolls the current cell into view
//    on currentCellChanged, and calls cellsChanged whenever rows, columns or headers change.
// Either way no widget is made per cell.
class PaintedGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PaintedGrid(QWidget* parent = nullptr);

    // What the grid shows; not owned, and it must live as long as the grid (usually the grid itself).
    void setCells(GridCells* cells);
    GridCells* cells() const { return cells_; }

    std::optional<GridCell> currentCell() const;
    void setCurrentCell(GridCell cell);
    // Taps the cell, as a click or a screen reader's press action does: it becomes current and is pressed.
    void pressCell(GridCell cell);
    // The cell drawn at `position` in viewport coordinates, if any.
    std::optional<GridCell> cellAt(QPoint position) const;
    // To be called after the rows, the columns or their headers changed.
    void cellsChanged();

signals:
    void currentCellChanged(int row, int column);

protected:
    // Draws the focus rectangle around the current cell while the grid has the focus; call it last in
    // the viewport's paintEvent.
    void paintFocusRect(QPainter& painter) const;

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveTo(GridCell cell);
    void currentMoved();
    void announceFocusedCell();

    GridCells* cells_ = nullptr;
    std::optional<GridCursor> cursor_;
};

}  // namespace quillory::ui
