#pragma once

#include <QColor>

namespace quillory::ui {

// The colour with its alpha replaced (0 transparent, 1 opaque).
inline QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

}  // namespace quillory::ui
