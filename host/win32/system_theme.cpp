/*
 * Reads the user's app theme setting from the registry and asks the desktop window manager to draw
 * the window's title bar dark or light to match.
 */
#include "host/win32/system_theme.h"

#include <dwmapi.h>

namespace quillory::host::win32 {
namespace {

// DWMWA_USE_IMMERSIVE_DARK_MODE, missing from older SDK headers.
constexpr DWORD kUseImmersiveDarkMode = 20;

}  // namespace

void applySystemTheme(HWND window) {
    DWORD appsUseLightTheme = 0;
    DWORD size = sizeof(appsUseLightTheme);
    const LSTATUS status = ::RegGetValueW(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &appsUseLightTheme, &size);
    if (status != ERROR_SUCCESS)
        return;
    // An AppsUseLightTheme value of 0 means the apps use the dark theme, so only 0 turns dark mode
    // on.
    const BOOL dark = appsUseLightTheme == 0 ? TRUE : FALSE;
    ::DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
}

}  // namespace quillory::host::win32
