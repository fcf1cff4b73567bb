#pragma once

#include "app/core/theme/app_colors_extension.h"

#include <QColor>
#include <QString>

namespace quillory {

// The fixed dark colour of text and marks on a strong pastel background, in both themes.
inline const QColor kDarkInk = QColor::fromRgba(0xFF202124);

// The style sheet of a push button filled with a pastel colour and labelled in dark ink.
QString pastelButtonSheet(const QColor& fill, const AppColorsExtension& colors);

}  // namespace quillory
