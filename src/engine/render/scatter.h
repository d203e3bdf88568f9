#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace Ostrevan::inline Engine {

// Chance for things that are only seen or heard. It stands apart from the game's random source, so that what is
// drawn never changes what happens, and it is cheap enough to seed anew for every particle.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : _state(seed) { _state = NextBits(); }

    std::uint32_t NextBits() {
        std::uint32_t bits = _state += 0x9e3779b9u;
        bits = (bits ^ (bits >> 16)) * 0x21f0aaadu;
        bits = (bits ^ (bits >> 15)) * 0x735a2d97u;
        return bits ^ (bits >> 15);
    }
    // From 0 up to, but never, 1.
    float Next() { return static_cast<float>(NextBits() >> 8) / static_cast<float>(1 << 24); }
    float Between(float from, float to) { return from + (to - from) * Next(); }
    Vec3 InCube() { return Vec3{Between(-1, 1), Between(-1, 1), Between(-1, 1)}; }

private:
    std::uint32_t _state;
};

}  // namespace Ostrevan::inline Engine
