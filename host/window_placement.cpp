/*
 * Converts a logical window origin and size into pixels for a monitor's DPI, scaling each
 * coordinate on its own.
 */
#include "host/window_placement.h"

namespace quillory::host {

WindowPlacement scaledPlacement(QPoint origin, QSize size, double dpi) {
    // At 144 DPI the scale is 1.5, so 120 becomes 180.
    const double scale = dpi / 96.0;
    const auto scaled = [scale](int value) { return static_cast<int>(value * scale); };
    return {QPoint(scaled(origin.x()), scaled(origin.y())),
            QSize(scaled(size.width()), scaled(size.height()))};
}

}  // namespace quillory::host
