#pragma once

#include <compare>

#include "engine/math/math.h"

namespace Ostrevan::inline Engine {

// A 64-bit number with 32 fractional bits. Sums are exact, so an amount that is added and taken away again leaves
// no residue. Every operation stops at the limits instead of wrapping.
class Fixed {
public:
    constexpr Fixed() = default;
    constexpr explicit Fixed(int value) : _raw(value * kOne) {}
    // Truncates toward zero.
    constexpr explicit Fixed(float value) : _raw(ToInt64(static_cast<double>(value) * kOne)) {}
    static constexpr Fixed FromRaw(int64_t raw) { return Narrow(raw); }

    constexpr int64_t Raw() const { return _raw; }
    constexpr float ToFloat() const { return static_cast<float>(static_cast<double>(_raw) / kOne); }
    // Rounds down.
    constexpr int ToInt() const { return static_cast<int>(_raw >> kFractionBits); }

    constexpr Fixed operator-() const { return Narrow(-Wide(_raw)); }
    constexpr Fixed operator+(Fixed other) const { return Narrow(Wide(_raw) + other._raw); }
    constexpr Fixed operator-(Fixed other) const { return Narrow(Wide(_raw) - other._raw); }
    constexpr Fixed operator*(Fixed other) const { return Narrow(Wide(_raw) * other._raw >> kFractionBits); }
    // Dividing by zero gives zero.
    constexpr Fixed operator/(Fixed other) const {
        return other._raw == 0 ? Fixed() : Narrow(Wide(_raw) * kOne / other._raw);
    }
    constexpr Fixed& operator+=(Fixed other) { return *this = *this + other; }
    constexpr Fixed& operator-=(Fixed other) { return *this = *this - other; }
    constexpr auto operator<=>(const Fixed&) const = default;

private:
    using Wide = __int128;
    static constexpr int kFractionBits = 32;
    static constexpr int64_t kOne = int64_t{1} << kFractionBits;

    static constexpr Fixed Narrow(Wide raw) {
        Fixed result;
        result._raw = static_cast<int64_t>(Clamp<Wide>(raw, INT64_MIN, INT64_MAX));
        return result;
    }

    int64_t _raw = 0;
};

}  // namespace Ostrevan::inline Engine
