/*
 * Intersects and prints inclusive tile rectangles, and derives the side lengths of trap and
 * barricade footprints from their bounds.
 */
#include "battle/model/tilemap/tile_ranges.h"

#include <fmt/format.h>
#include <algorithm>

#include "battle/setup/records/map_setting.h"

namespace Ostrevan::Ingame::Model {

// Takes the higher minimum and the lower maximum on each axis: 2 ~ 5 with 4 ~ 9 gives 4 ~ 5, while
// 0 ~ 1 with 4 ~ 9 gives the empty 4 ~ 1.
IntRange IntRange::Intersect(const IntRange& range) const {
    return {std::max(min_x, range.min_x), std::min(max_x, range.max_x), std::max(min_z, range.min_z),
            std::min(max_z, range.max_z)};
}

void IntRange::DumpRange(std::string& sb) const {
    sb += fmt::format("[ {} ~ {} , {} ~ {} ]", min_x, max_x, min_z, max_z);
}

void IntRange::DumpTileRange(std::string& sb, const Setting::MapSetting& mapSetting) const {
    const auto bound = [](int tile, int perBlock) {
        // With 5 tiles a block, tile 13 prints as "2 (13)"; a block size of 0 prints block 0
        // instead of dividing by it.
        return fmt::format("{} ({})", perBlock ? tile / perBlock : 0, tile);
    };
    const int perBlock_x = mapSetting.tileCountPerBlock_x;
    const int perBlock_z = mapSetting.tileCountPerBlock_z;
    sb += fmt::format("[ {} ~ {} , {} ~ {} ]", bound(min_x, perBlock_x), bound(max_x, perBlock_x),
                      bound(min_z, perBlock_z), bound(max_z, perBlock_z));
}

// The inherited tile bounds stay as they are and have to be set separately.
void TrapRange::SetPosRange(float rangeMin_x, float rangeMax_x, float rangeMin_z, float rangeMax_z) {
    posMin_x = rangeMin_x;
    posMax_x = rangeMax_x;
    posMin_z = rangeMin_z;
    posMax_z = rangeMax_z;
    len_x = rangeMax_x - rangeMin_x;
    len_z = rangeMax_z - rangeMin_z;
}

void BarricadeRange::SetPosRange(float rangeMin_x, float rangeMax_x, float rangeMin_z, float rangeMax_z) {
    len_x = rangeMax_x - rangeMin_x;
    len_z = rangeMax_z - rangeMin_z;
}

}  // namespace Ostrevan::Ingame::Model
