/*
 * Reacts to two top-level window messages and ignores every other one.
 */
#include "host/win32/window_messages.h"

#include "host/win32/system_theme.h"

namespace quillory::host::win32 {

void handleTopLevelMessage(const MSG& message) {
    switch (message.message) {
        case WM_DPICHANGED: {
            // For WM_DPICHANGED, lParam points at the rectangle Windows suggests for the new DPI;
            // the window takes its position and size, keeping its stacking order and activation.
            const auto* suggested = reinterpret_cast<const RECT*>(message.lParam);
            ::SetWindowPos(message.hwnd, nullptr, suggested->left, suggested->top,
                           suggested->right - suggested->left, suggested->bottom - suggested->top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case WM_DWMCOLORIZATIONCOLORCHANGED:
            // A colorization change rereads the theme setting and applies it again.
            applySystemTheme(message.hwnd);
            break;
        default:
            break;
    }
}

}  // namespace quillory::host::win32
