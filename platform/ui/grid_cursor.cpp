/*
 * Keeps one current cell for a GridCells grid and moves or presses it by key. Every write and read
 * goes through clamped, so a cell left outside a grid that has since shrunk is pulled back in.
 */
#include "platform/ui/grid_cursor.h"

#include <QKeyEvent>

namespace quillory::ui {

std::optional<GridCell> GridCursor::current() const {
    if (cells_.rowCount() <= 0 || cells_.columnCount() <= 0)
        return std::nullopt;
    return clamped(current_);
}

void GridCursor::setCurrent(GridCell cell) {
    current_ = clamped(cell);
}

bool GridCursor::handleKey(const QKeyEvent& event) {
    const auto here = current();
    if (!here)
        return false;
    GridCell next = *here;
    // Arrows change only next; setCurrent clamps it, so at an edge the key is still consumed while
    // the cell stays put.
    switch (event.key()) {
        case Qt::Key_Left:
            --next.column;
            break;
        case Qt::Key_Right:
            ++next.column;
            break;
        case Qt::Key_Up:
            --next.row;
            break;
        case Qt::Key_Down:
            ++next.row;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            cells_.pressCell(*here);
            return true;
        default:
            return false;
    }
    setCurrent(next);
    return true;
}

GridCell GridCursor::clamped(GridCell cell) const {
    // qMax(0, …) keeps the upper bound at 0 for an empty grid, so qBound never gets a maximum
    // below its minimum.
    return {qBound(0, cell.row, qMax(0, cells_.rowCount() - 1)),
            qBound(0, cell.column, qMax(0, cells_.columnCount() - 1))};
}

}  // namespace quillory::ui
