#pragma once

#include "platform/ui/theme.h"

class QWidget;

namespace quillory {

// Gives `root` a new theme, fading the old look out over 200 ms (a snapshot of it over the new one).
void applyThemeWithTransition(QWidget* root, ui::ThemePtr theme);

}  // namespace quillory
