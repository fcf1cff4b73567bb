#pragma once

namespace quillory::ui {

// The property under which applyTheme leaves its theme's palette on the widget it themes. A window made
// outside the kit (the save dialog of the file-selector plug-in, a library of its own that cannot see which
// widgets the kit themed) finds the page's theme by it. The widget's own palette() is no guide: once a style
// sheet has polished the widget, a later theme's palette set on it gives way to the earlier one.
inline constexpr char kThemePaletteProperty[] = "quilloryThemePalette";

}  // namespace quillory::ui
