/*
 * Derives the shell's sizes from its width. Up to 600 px, the drawer width stands for both left
 * widths and the scale stays 1. Beyond that, the scale grows with the width.
 */
#include "app/features/home/widgets/shell_layout.h"

#include <algorithm>

namespace quillory {

ShellLayout ShellLayout::forWidth(double width) {
    ShellLayout layout;
    layout.narrow = width <= kNarrowMaxWidth;
    if (layout.narrow) {
        layout.leftCollapsedWidth = layout.leftExpandedWidth = kDrawerWidth;
        return layout;
    }
    // Example: 1120 px gives 0.8, so left widths of 44.8 or 160 and a right width of 192. 2000 px
    // clamps to 1.18.
    layout.scale = std::clamp(width / 1400, 0.72, 1.18);
    layout.leftCollapsedWidth = 56 * layout.scale;
    layout.leftExpandedWidth = 200 * layout.scale;
    layout.rightWidth = 240 * layout.scale;
    return layout;
}

}  // namespace quillory
