#include "platform/core/heap_tuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillory {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // By default glibc gives memory back as soon as 128 KB lie free at the top of the heap and asks for it again
    // on the next request. Work that allocates and frees buffers in a loop, such as the compressor that packs
    // each part of a workbook, then spends most of its time in those system calls and their page faults.
    constexpr int kOwnMappingFrom = 4 * 1024 * 1024;
    constexpr int kGiveBackFrom = 8 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kGiveBackFrom);
#endif
}

}  // namespace quillory
