/*
 * Fills a cosine table during static initialization, then answers by rounded index.
 */
#include "battle/model/combat/cos_table.h"

#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

const std::array<float, 361> CosTable::_table = [] {
    std::array<float, 361> table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = std::cos(static_cast<float>(i) * DegreePrecision * kDegToRad);
    return table;
}();

float CosTable::Cos(float degree) {
    // Adding half a degree rounds, so 59.7 finds entry 60.
    return _table[Clamp(ToInt(degree + 0.5f), 0, static_cast<int>(_table.size()) - 1)];
}

}  // namespace Ostrevan::Ingame::Model
