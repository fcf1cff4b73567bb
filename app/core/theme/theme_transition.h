#pragma once

#include "platform/ui/theme.h"

class QWidget;

namespace quillory {

// Gives `root` a new theme, fading the old look out over 200 ms (a snapshot of it over the new one).
void applyThemeWithTransition(QWidget* root, ui::ThemePtr theme);

// Whether a fade started on `root` is still running (its snapshot still covers the new look).
bool isThemeTransitionRunning(const QWidget* root);

}  // namespace quillory
