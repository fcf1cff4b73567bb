#include "platform/core/heap_tuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace quillory {

#if defined(__GLIBC__)
namespace {

constexpr int kMiB = 1024 * 1024;

// By default glibc gives memory back as soon as 128 KB lie free at the top of the heap and asks for it again
// on the next request. Work that allocates and frees buffers in a loop, such as the compressor that packs
// each part of a workbook, then spends most of its time in those system calls and their page faults.
void keepFreedMemoryForReuse() {
    mallopt(M_MMAP_THRESHOLD, 4 * kMiB);
    mallopt(M_TRIM_THRESHOLD, 8 * kMiB);
}

// The first write to each 4 KB page of new memory is a page fault, and on a virtual machine a fault is dear:
// filling 4 MB took about 12 ms on ours, and a fifth of a signed-in start went in faults. The heap grows now
// by a reserve larger than what the start fills (about 20 MB with a school year on the dashboard), and the
// reserve is marked for 2 MB pages, so that one fault brings in 512 pages. Only address space is reserved: a
// large page becomes resident when first written, as a small one does.
void reserveHeapOnLargePages() {
    constexpr int kReserve = 64 * kMiB;
    // Every growth of the heap adds this much, and a trim leaves as much at the top.
    mallopt(M_TOP_PAD, kReserve);
    const auto heapEndBefore = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Larger than what is free at the top, smaller than what gets a mapping of its own: the heap grows.
    void* block = std::malloc(2 * kMiB);
    const auto blockStart = reinterpret_cast<std::uintptr_t>(block);
    std::free(block);
    const auto heapEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Under an allocator of its own (as with the address sanitizer) the heap does not grow.
    if (block == nullptr || heapEnd <= heapEndBefore || blockStart >= heapEnd)
        return;
    const std::uintptr_t pageStart = blockStart & ~static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE) - 1);
    // Without large pages on the system the advice is refused and the heap stays as it was.
    madvise(reinterpret_cast<void*>(pageStart), heapEnd - pageStart, MADV_HUGEPAGE);
}

}  // namespace
#endif

void tuneHeap() {
#if defined(__GLIBC__)
    keepFreedMemoryForReuse();
    reserveHeapOnLargePages();
#endif
}

void endStartUpReserve() {
#if defined(__GLIBC__)
    // glibc's own padding: a trim then leaves only this at the top, as before the start's reserve.
    constexpr int kUsualTopPad = 128 * 1024;
    mallopt(M_TOP_PAD, kUsualTopPad);
#endif
}

}  // namespace quillory
