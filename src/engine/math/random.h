#pragma once

#include <cstdint>

namespace Ostrevan::inline Engine {

// A seeded stream of random numbers that is the same on every machine. What is only drawn or heard takes a stream
// of its own, so that a battle runs the same with and without a picture.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint32_t Next();
    // In [0, 1].
    float Value();
    // In [min, max].
    float Range(float min, float max);
    // In [min, max); `min`, without a draw, when the range is empty.
    int Range(int min, int max);

private:
    uint64_t _state;
};

// The game's one random source.
namespace Random {
void Seed(uint64_t seed);
RandomStream& Stream();
inline float Value() {
    return Stream().Value();
}
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}
inline int Range(int min, int max) {
    return Stream().Range(min, max);
}
}  // namespace Random

}  // namespace Ostrevan::inline Engine
