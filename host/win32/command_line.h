#pragma once

#include <string>
#include <vector>

namespace quillory::host::win32 {

// The program's UTF-16 command line split by the shell's rules, without the program path, as UTF-8.
// A command line that cannot be split gives no arguments.
std::vector<std::string> commandLineArguments();

// UTF-16 to UTF-8; null, empty and invalid text (an unpaired surrogate) give the empty text.
std::string toUtf8(const wchar_t* text);

}  // namespace quillory::host::win32
