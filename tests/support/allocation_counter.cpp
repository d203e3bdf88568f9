/*
 * Counts allocations per thread by replacing the global operator new, or through the sanitizer's
 * malloc hook where AddressSanitizer is on.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The sanitizer owns operator new, and tells us of each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++allocations;
}
#else
// The standard array form of new calls this one, so arrays are counted too.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

int64_t Ostrevan::Testing::AllocationCount() {
    return allocations;
}
