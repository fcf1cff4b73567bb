#pragma once

#include "app/core/theme/app_colors_extension.h"
#include "platform/ui/theme.h"

namespace quillory {

// The application's two themes: the kit's roles and text styles taken from one colour set each.
class AppTheme {
public:
    static ui::ThemePtr darkTheme();
    static ui::ThemePtr lightTheme();

private:
    static ui::ThemePtr build(const AppColorsExtension& colors, bool dark);
};

}  // namespace quillory
