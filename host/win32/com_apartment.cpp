/*
 * Enters and leaves a single-threaded COM apartment on the calling thread through CoInitializeEx
 * and CoUninitialize.
 */
#include "host/win32/com_apartment.h"

#include "host/win32/windows_api.h"

#include <objbase.h>

namespace quillory::host::win32 {

void enterComApartment() {
    static_cast<void>(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void leaveComApartment() {
    ::CoUninitialize();
}

}  // namespace quillory::host::win32
