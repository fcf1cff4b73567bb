#pragma once

#include "platform/ui/grid_cells.h"

#include <optional>

class QKeyEvent;

namespace quillory::ui {

// The keyboard's place in a grid: one current cell, moved by the arrow keys and pressed by Enter or
// Space. It stays on the grid's edge rather than wrapping, and inside the grid when it shrinks.
class GridCursor {
public:
    explicit GridCursor(GridCells& cells) : cells_(cells) {}

    // None only while the grid has no cells.
    std::optional<GridCell> current() const;
    // Makes the cell, brought inside the grid, the current one.
    void setCurrent(GridCell cell);
    // Moves or presses for an arrow, Enter or Space; returns whether the key was one of those.
    bool handleKey(const QKeyEvent& event);

private:
    GridCell clamped(GridCell cell) const;

    GridCells& cells_;
    GridCell current_;
};

}  // namespace quillory::ui
