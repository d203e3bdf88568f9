/*
 * Turns colours into four bytes and back, and blends along a row of evenly spread values.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/math/math.h"

namespace Ostrevan::inline Engine {

using ColorBytes = std::array<std::uint8_t, 4>;

inline std::uint8_t ToByte(float share) {
    // Clamped first, as a byte cannot hold more than 255; a share of 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(ToInt(Clamp01(share) * 255 + 0.5f));
}
inline ColorBytes ToBytes(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}
inline Color FromBytes(const ColorBytes& bytes) {
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

// The blend of values that are spread evenly from 0 to 1.
template <class T>
T SampleRamp(std::span<const T> values, float share, const T& whenEmpty) {
    if (values.empty()) return whenEmpty;
    const float place = Clamp01(share) * static_cast<float>(values.size() - 1);
    const std::size_t index = ToInt(place);
    // Five values and a share of 0.3 give place 1.2, a fifth of the way from values[1] to
    // values[2]. At a share of 1 the last value is its own neighbour.
    return LerpUnclamped(values[index], values[std::min(index + 1, values.size() - 1)],
                         place - static_cast<float>(index));
}

}  // namespace Ostrevan::inline Engine
