/*
 * Maps the header width to a layout through three width thresholds, plus the window width for
 * quick add; e.g. width 500 gives padding 16, icon buttons, no title and a compact ad hoc button.
 */
#include "app/features/class_log/utils/class_log_header_layout.h"

namespace quillory {

ClassLogHeaderLayout classLogHeaderLayout(int width, int windowWidth) {
    using L = ClassLogHeaderLayout;
    ClassLogHeaderLayout layout;
    const bool wide = width >= L::kWide;
    layout.tiny = width < L::kTiny;
    layout.padding = layout.tiny ? 8 : 16;
    layout.showsTitleIcon = !layout.tiny;
    layout.showsTitle = wide;
    layout.compactButtons = !wide;
    layout.shortWeekLabel = !wide;
    layout.compactAdhocButton = width < L::kAdhocText;
    // Wide windows have the sidebar's quick-add row instead.
    layout.showsQuickAdd = !wide && windowWidth <= L::kNarrowWindow;
    return layout;
}

}  // namespace quillory
