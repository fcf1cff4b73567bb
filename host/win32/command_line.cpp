/*
 * Splits the process's UTF-16 command line by the shell's rules and turns each argument into
 * UTF-8. toUtf8 converts in two passes: a size query, then the write.
 */
#include "host/win32/command_line.h"

#include "host/win32/windows_api.h"

#include <shellapi.h>

namespace quillory::host::win32 {

std::vector<std::string> commandLineArguments() {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!arguments)
        return {};
    std::vector<std::string> converted;
    // Index 0 is the program path and is skipped; the array CommandLineToArgvW returned is then
    // freed with LocalFree.
    for (int i = 1; i < count; ++i)
        converted.push_back(toUtf8(arguments[i]));
    ::LocalFree(arguments);
    return converted;
}

std::string toUtf8(const wchar_t* text) {
    if (!text)
        return {};
    const int size =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    // 0: the query failed; 1: only the terminating zero.
    if (size <= 1)
        return {};
    // The queried size counts the terminating zero, so the string is one shorter: L"ab" gives size
    // 3 and two bytes, and the written zero lands in the string's own terminator slot.
    std::string converted(static_cast<size_t>(size - 1), '\0');
    const int written = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, converted.data(), size,
                                              nullptr, nullptr);
    return written == 0 ? std::string() : converted;
}

}  // namespace quillory::host::win32
