#pragma once

#include "host/win32/windows_api.h"

namespace quillory::host::win32 {

// What the top-level window does with the messages Qt leaves to it: follows the size Windows suggests
// when the window moves to a monitor with another DPI, and the user's theme when it changes.
void handleTopLevelMessage(const MSG& message);

}  // namespace quillory::host::win32
