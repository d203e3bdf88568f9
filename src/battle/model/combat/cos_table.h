#pragma once

#include <array>

namespace Ostrevan::Ingame::Model {

// Cosines of the whole degrees from 0 to 360.
class CosTable {
public:
    static constexpr float DegreePrecision = 1.0f;

    // The entry nearest to `degree`, which must lie in [0, 360].
    static float Cos(float degree);

private:
    static const std::array<float, 361> _table;
};

}  // namespace Ostrevan::Ingame::Model
