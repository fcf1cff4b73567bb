// Every benchmark runs with the program's memory settings, set before main() as the program sets them first.
#include "platform/core/heap_tuning.h"

namespace {

const bool kHeapTuned = [] {
    quillory::tuneHeap();
    return true;
}();

}  // namespace
