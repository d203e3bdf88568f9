/*
 * Draws repeatable random numbers from a 64-bit state; floats and ranges are all derived from
 * Next, so each draw shifts the ones after it.
 */
#include "engine/math/random.h"

#include <algorithm>

namespace Ostrevan::inline Engine {

// SplitMix64: one word of state, and any seed is a good one.
uint32_t RandomStream::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomStream::Value() {
    constexpr float kLargest24Bits = 0xFFFFFF;
    // A float holds 24-bit integers exactly, so both 0 and 1 can come up.
    return static_cast<float>(Next() >> 8) / kLargest24Bits;
}

float RandomStream::Range(float min, float max) {
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    // Scales the draw without a modulo: count 6 and a draw of 0x80000000 give 3.
    return static_cast<int>(min + static_cast<int64_t>(Next() * count >> 32));
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

void Random::Seed(uint64_t seed) {
    Stream() = RandomStream(seed);
}

}  // namespace Ostrevan::inline Engine
