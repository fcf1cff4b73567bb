#pragma once

namespace quillory {

// The program's heap settings, called first thing in main(): freed memory is kept a while for the next
// allocations, and the heap the start fills lies on large pages where the system offers them.
void tuneHeap();

}  // namespace quillory
