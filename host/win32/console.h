#pragma once

namespace quillory::host::win32 {

// Writes diagnostics to the console of the parent process, or to a new one when a debugger watches a
// program that has none; a program started from the desktop without a debugger stays without console.
void attachConsole();

// Gives the process a console of its own and points standard output and error at it.
void openDebugConsole();

}  // namespace quillory::host::win32
