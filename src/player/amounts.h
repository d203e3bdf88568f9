#pragma once

#include "engine/math/math.h"

namespace Ostrevan {

// Balances and stacks come from a saved file, so their sums stop at the limits of an int instead of wrapping.
constexpr int ClampAmount(int64_t amount) {
    return static_cast<int>(Clamp<int64_t>(amount, kIntMin, kIntMax));
}
constexpr void AddAmount(int& balance, int64_t amount) {
    balance = ClampAmount(balance + amount);
}

}  // namespace Ostrevan
