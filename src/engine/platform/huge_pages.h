#pragma once

#include <cstddef>

namespace Ostrevan::inline Engine {

// Large blocks of memory that the system is asked to back with huge pages where it offers them.
//
// A walk over a few thousand objects touches a page of 4 KiB for nearly each one, and the processor's table of
// pages it can translate without a lookup holds only a thousand or two of them. A block taken here starts on a
// huge page's boundary and spans whole huge pages, so that one entry covers 2 MiB. Where the system has no such
// pages, or they are switched off, the block is ordinary memory; pages never touched cost nothing either way.
namespace HugePages {

inline constexpr size_t kSize = size_t{2} << 20;

// The bytes that a block of at least `bytes` spans: whole huge pages.
constexpr size_t RoundUp(size_t bytes) {
    return (bytes + kSize - 1) / kSize * kSize;
}

// A block of RoundUp(bytes), aligned to kSize. Throws std::bad_alloc when the system has no memory for it.
void* Allocate(size_t bytes);
// Gives back a block from Allocate, with the same `bytes`.
void Free(void* block, size_t bytes);

// Asks the system to back the whole huge pages of the heap that the program's small allocations share, as far as it
// reaches now, with huge pages, and to gather what is already there onto them. The objects that a walk over a large
// army reads besides those of the block stores (tables, lists, the scene's nodes) lie all over it. It copies what it
// gathers, which stalls the caller for about a millisecond a megabyte; a second call covers only what the heap has
// grown by since the first. Allocates nothing.
void AdviseHeap();

}  // namespace HugePages

}  // namespace Ostrevan::inline Engine
