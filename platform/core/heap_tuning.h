#pragma once

namespace quillory {

// The program's heap settings, called first thing in main(): freed memory is kept a while for the next
// allocations, and the heap the start fills lies on large pages where the system offers them.
void tuneHeap();

// Once the start is over: the heap stops keeping the start's reserve at its top, so that memory freed later
// goes back to the system as it did before (from 8 MB free at the top).
void endStartUpReserve();

}  // namespace quillory
