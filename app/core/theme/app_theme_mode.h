#pragma once

#include "platform/ui/theme.h"

#include <QString>

#include <optional>

namespace quillory {

// The theme the user chose; stored by its value name.
enum class AppThemeMode { light, dark, system };

QString themeModeName(AppThemeMode mode);
// The mode whose value name equals the text exactly; dark for none or any other text.
AppThemeMode themeModeFromName(const std::optional<QString>& name);

// Whether the desktop asks for dark colours, as far as the platform palette tells; dark when the
// platform has no palette of its own (a headless or minimal platform).
bool systemPrefersDark();

// The theme shown for a mode: "system" follows the desktop.
ui::ThemePtr themeForMode(AppThemeMode mode);

}  // namespace quillory
