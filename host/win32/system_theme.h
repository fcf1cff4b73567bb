#pragma once

#include "host/win32/windows_api.h"

namespace quillory::host::win32 {

// Makes the window's title bar dark when the user's apps use the dark theme, light otherwise; leaves it
// as Windows draws it when the setting cannot be read.
void applySystemTheme(HWND window);

}  // namespace quillory::host::win32
