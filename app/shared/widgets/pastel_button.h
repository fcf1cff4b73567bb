#pragma once

#include "app/core/theme/app_colors_extension.h"

#include <QColor>
#include <QString>

namespace quillory {

// The style sheet of a dialog's pastel filled button: filled with `fill`, lettered in the fixed dark
// colour that reads on a pastel in both themes, and greyed when disabled.
QString pastelButtonSheet(const QColor& fill, const AppColorsExtension& colors);

}  // namespace quillory
