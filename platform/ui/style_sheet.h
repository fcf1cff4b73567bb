#pragma once

#include "platform/ui/theme.h"

#include <QPalette>
#include <QString>

namespace quillory::ui {

// The style sheet that draws Qt's own widgets (and the kit's) in the theme's colours and text styles.
QString styleSheetFor(const Theme& theme);
QPalette paletteFor(const Theme& theme);

// The values of the "textRole" and "textColor" properties that the style sheet matches.
const char* styleSheetName(TextRole role);
const char* styleSheetName(TextColor color);

}  // namespace quillory::ui
