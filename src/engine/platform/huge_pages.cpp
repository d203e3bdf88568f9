#include "engine/platform/huge_pages.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#endif

namespace Ostrevan::inline Engine::HugePages {
namespace {

// Beyond this, rounding up to whole pages, with the page more that alignment takes, would wrap around to a small size.
constexpr size_t kLargest = SIZE_MAX - 2 * kSize;

}  // namespace

#if defined(__linux__)

namespace {

// Older headers lack the advice that gathers pages already in use onto huge pages; kernels without it refuse it.
#if !defined(MADV_COLLAPSE)
constexpr int MADV_COLLAPSE = 25;
#endif

// Where the heap stood when the program started, and how far its huge pages have been advised since.
const uintptr_t heapStart = reinterpret_cast<uintptr_t>(sbrk(0));
uintptr_t advisedEnd = 0;

}  // namespace

void AdviseHeap() {
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    // The heap may have shrunk since; what it gives back is no longer advised.
    advisedEnd = std::min(advisedEnd, end / kSize * kSize);
    const uintptr_t from = (std::max(heapStart, advisedEnd) + kSize - 1) / kSize * kSize;
    const uintptr_t to = end / kSize * kSize;
    if (to <= from) return;
    auto* const at = reinterpret_cast<void*>(from);
    // Only advice: a kernel without huge pages, or with them switched off, refuses it and the heap stays as it is.
    madvise(at, to - from, MADV_HUGEPAGE);
    madvise(at, to - from, MADV_COLLAPSE);
    advisedEnd = to;
}

// The mapping is taken a huge page longer than asked and trimmed to the aligned part, since mmap aligns only to
// small pages. Its pages are zeroed and committed only when first touched.
void* Allocate(size_t bytes) {
    if (bytes > kLargest) throw std::bad_alloc();
    const size_t size = RoundUp(bytes);
    const size_t mapped = size + kSize;
    void* at = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<std::byte*>(at);
    const auto address = reinterpret_cast<uintptr_t>(start);
    auto* aligned = start + (kSize - address % kSize) % kSize;
    if (aligned > start) munmap(start, static_cast<size_t>(aligned - start));
    std::byte* end = aligned + size;
    if (end < start + mapped) munmap(end, static_cast<size_t>(start + mapped - end));
    // Only advice: a kernel without huge pages, or with them switched off, refuses it and the block stays as it is.
    madvise(aligned, size, MADV_HUGEPAGE);
    return aligned;
}

void Free(void* block, size_t bytes) {
    if (block) munmap(block, RoundUp(bytes));
}

#else

void AdviseHeap() {}

void* Allocate(size_t bytes) {
    if (bytes > kLargest) throw std::bad_alloc();
    return ::operator new (RoundUp(bytes), std::align_val_t{kSize});
}

void Free(void* block, size_t) {
    ::operator delete (block, std::align_val_t{kSize});
}

#endif

}  // namespace Ostrevan::inline Engine::HugePages
