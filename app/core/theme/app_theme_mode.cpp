/*
 * Maps theme modes to and from their stored names and picks the theme for a mode, reading the
 * desktop palette only for the system mode.
 */
#include "app/core/theme/app_theme_mode.h"

#include "app/core/theme/app_theme.h"

#include <QGuiApplication>
#include <QPalette>

namespace quillory {

QString themeModeName(AppThemeMode mode) {
    switch (mode) {
        case AppThemeMode::light:
            return QStringLiteral("light");
        case AppThemeMode::dark:
            return QStringLiteral("dark");
        case AppThemeMode::system:
            return QStringLiteral("system");
    }
    // Reached only for a value outside the three enumerators.
    return QStringLiteral("dark");
}

AppThemeMode themeModeFromName(const std::optional<QString>& name) {
    if (!name)
        return AppThemeMode::dark;
    for (AppThemeMode mode : {AppThemeMode::light, AppThemeMode::dark, AppThemeMode::system}) {
        // The comparison is case-sensitive, so "Dark" or " dark" falls back to dark.
        if (*name == themeModeName(mode))
            return mode;
    }
    return AppThemeMode::dark;
}

bool systemPrefersDark() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return true;
    // Lightness runs from 0 to 255; a window colour of lightness 127 counts as dark, one of 128 as
    // light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

ui::ThemePtr themeForMode(AppThemeMode mode) {
    const bool dark = mode == AppThemeMode::dark || (mode == AppThemeMode::system && systemPrefersDark());
    return dark ? AppTheme::darkTheme() : AppTheme::lightTheme();
}

}  // namespace quillory
