#pragma once

namespace quillory {

// Lets the process keep a few megabytes of freed memory for its next allocations instead of handing every
// freed block back to the system at once. Called first thing in main().
void keepFreedMemoryForReuse();

}  // namespace quillory
