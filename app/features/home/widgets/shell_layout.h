#pragma once

namespace quillory {

// The sizes of the shell for the width it has: narrow up to 600 logical pixels, desktop beyond, where
// text and sidebars scale with the width.
struct ShellLayout {
    static constexpr double kNarrowMaxWidth = 600;
    static constexpr double kDrawerWidth = 280;

    bool narrow = false;
    double scale = 1;  // the text scale of everything in the shell
    double leftCollapsedWidth = 0;
    double leftExpandedWidth = 0;
    double rightWidth = 0;  // when shown

    static ShellLayout forWidth(double width);
    double leftWidth(bool collapsed) const { return collapsed ? leftCollapsedWidth : leftExpandedWidth; }
};

}  // namespace quillory
