#pragma once

#include "app/core/theme/app_colors_extension.h"

#include <QColor>
#include <QString>

namespace quillory {

// The fixed dark text on a strong pastel fill, the same in both themes.
inline const QColor kDarkOnPastel = QColor::fromRgba(0xFF202124);

// The style sheet of a push button filled with a pastel colour and written in the fixed dark text.
QString pastelButtonSheet(const QColor& fill, const AppColorsExtension& colors);

}  // namespace quillory
