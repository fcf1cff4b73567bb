#pragma once

#include "app/features/class_log/widgets/painted_week_grid.h"

namespace quillory::test {

// Whether the grid's last row lies wholly inside the part of the grid shown.
inline bool lastRowInView(const PaintedWeekGrid& grid) {
    return grid.viewport()->rect().contains(grid.cellArea(grid.shownRowCount() - 1, 0).toAlignedRect());
}

}  // namespace quillory::test
