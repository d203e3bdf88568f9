#pragma once

#include <cstdint>

namespace Ostrevan::Testing {

// How often this thread has called operator new. Read it before and after the code under test.
int64_t AllocationCount();

}  // namespace Ostrevan::Testing
