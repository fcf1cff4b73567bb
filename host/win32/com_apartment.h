#pragma once

namespace quillory::host::win32 {

// The program's one thread is a single-threaded COM apartment. A failure is not reported: nothing the
// program does at start depends on COM.
void enterComApartment();
void leaveComApartment();

}  // namespace quillory::host::win32
