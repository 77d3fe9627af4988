// Giving freed memory back to the system.
#pragma once

namespace vellumo {

// Returns the memory the allocator holds free to the system. The C library keeps freed heap
// memory for later use, so after a page with large stories has been dropped (New, or Open of
// another file) the process would stay as large as it was; call this once the old page is gone.
// It takes a few milliseconds at most and does nothing where the C library has no such call.
void ReturnFreeMemoryToSystem();

}  // namespace vellumo
