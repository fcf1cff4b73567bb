#include "host/win32/console.h"

#include "host/win32/windows_api.h"

#include <io.h>
#include <cstdio>
#include <iostream>

namespace quillory::host::win32 {

void attachConsole() {
    if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::IsDebuggerPresent())
        openDebugConsole();
}

void openDebugConsole() {
    if (!::AllocConsole())
        return;
    FILE* reopened = nullptr;
    if (::freopen_s(&reopened, "CONOUT$", "w", stdout) != 0)
        ::_dup2(::_fileno(stdout), 1);
    if (::freopen_s(&reopened, "CONOUT$", "w", stderr) != 0)
        ::_dup2(::_fileno(stdout), 2);
    // The C++ streams write through the C streams that were just reopened.
    std::ios::sync_with_stdio();
}

}  // namespace quillory::host::win32
