/*
 * Gives painted grids a keyboard cursor, click handling and screen-reader notices over a GridCells
 * source that the grid does not own. setCells builds a GridCursor over the cells. Key presses go
 * to that cursor, and clicks are hit-tested by cellAt and then go through pressCell. Every change
 * of the current cell passes through currentMoved, which repaints, emits currentCellChanged and
 * announces the cell. cellsChanged sends a model reset, so the accessible table drops its cached
 * cells and builds fresh ones.
 */
#include "platform/ui/painted_grid.h"

#include "platform/ui/painted_grid_accessible.h"
#include "platform/ui/theme.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

namespace quillory::ui {

// Empty headers are dropped before joining, so there is no stray space: a row header "2교시" with an
// empty column header gives "2교시", and two empty headers give an empty name.
QString GridCells::cellName(GridCell cell) const {
    QStringList headers{rowHeader(cell.row), columnHeader(cell.column)};
    headers.removeAll(QString());
    return headers.join(QLatin1Char(' '));
}

PaintedGrid::PaintedGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    installPaintedGridAccessibility();
    setFocusPolicy(Qt::StrongFocus);
}

// A new cursor replaces any earlier one, so the previous current cell is not carried over to the
// new cells.
void PaintedGrid::setCells(GridCells* cells) {
    cells_ = cells;
    if (cells)
        cursor_.emplace(*cells);
    else
        cursor_.reset();
    // This also runs when the cells are cleared, so screen readers see an empty table.
    cellsChanged();
}

std::optional<GridCell> PaintedGrid::currentCell() const {
    return cursor_ ? cursor_->current() : std::nullopt;
}

void PaintedGrid::setCurrentCell(GridCell cell) {
    if (cursor_)
        moveTo(cell);
}

// Without cells the tap does nothing. Without this check setCurrentCell would be a no-op, but
// cells_ would still be dereferenced.
void PaintedGrid::pressCell(GridCell cell) {
    if (!cells_)
        return;
    setCurrentCell(cell);
    // The cell is pressed only if the cursor actually made it current. If the cursor leaves
    // another cell current, the tap is dropped rather than pressing a cell other than the one
    // tapped.
    if (const auto current = currentCell(); current == cell)
        cells_->pressCell(cell);
}

// Checks each cell in turn, row by row, and returns the first rectangle that contains the point,
// so each lookup costs rows × columns checks.
std::optional<GridCell> PaintedGrid::cellAt(QPoint position) const {
    if (!cells_)
        return std::nullopt;
    for (int row = 0; row < cells_->rowCount(); ++row) {
        for (int column = 0; column < cells_->columnCount(); ++column) {
            if (cells_->cellRect({row, column}).contains(position))
                return GridCell{row, column};
        }
    }
    return std::nullopt;
}

void PaintedGrid::cellsChanged() {
    // A reset tells assistive technology that every cell may have changed.
    // AccessiblePaintedGrid::modelChange then deletes its cached cell interfaces.
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    viewport()->update();
}

void PaintedGrid::paintFocusRect(QPainter& painter) const {
    const auto current = currentCell();
    if (!current || !hasFocus())
        return;
    const Theme& theme = themeOf(this);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.colors.primary, 2));
    painter.setBrush(Qt::NoBrush);
    // Insetting by one pixel keeps the whole 2-pixel pen inside the cell: the stroke is centred
    // one pixel in and covers pixels 0 to 2.
    painter.drawRect(QRectF(cells_->cellRect(*current)).adjusted(1, 1, -1, -1));
    painter.restore();
}

// Keys the cursor does not take, or any key while no cells are set, fall back to the scroll area's
// own handling.
void PaintedGrid::keyPressEvent(QKeyEvent* event) {
    const auto before = currentCell();
    if (!cursor_ || !cursor_->handleKey(*event)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    // Only a real move repaints and notifies. A key the cursor handles without moving, such as a
    // press, emits nothing.
    if (currentCell() != before)
        currentMoved();
}

// Only a left click on a cell is taken. Other buttons, and clicks between or outside cells, reach
// the base class.
void PaintedGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const auto cell = cellAt(event->position().toPoint())) {
            pressCell(*cell);
            return;
        }
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void PaintedGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // A repaint is needed because paintFocusRect draws only while the grid has the focus; the same
    // holds when the focus leaves.
    viewport()->update();
    announceFocusedCell();
}

void PaintedGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// Callers must make sure cursor_ exists; setCurrentCell checks it before calling.
void PaintedGrid::moveTo(GridCell cell) {
    const auto before = currentCell();
    cursor_->setCurrent(cell);
    if (currentCell() != before)
        currentMoved();
}

// Repaints the focus rectangle and tells the page (to scroll the cell into view) and screen readers.
void PaintedGrid::currentMoved() {
    viewport()->update();
    const GridCell current = *currentCell();
    emit currentCellChanged(current.row, current.column);
    announceFocusedCell();
}

// While the grid has the focus, tells screen readers which of its cells has it.
void PaintedGrid::announceFocusedCell() {
    const auto current = currentCell();
    if (!current || !hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The child index is row-major, as AccessiblePaintedGrid::child expects: with 5 columns, row 2
    // column 3 is child 2 × 5 + 3 = 13.
    focus.setChild(current->row * cells_->columnCount() + current->column);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace quillory::ui
