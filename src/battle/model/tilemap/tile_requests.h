#pragma once

#include "battle/model/tilemap/tile_ranges.h"

namespace Ostrevan::Ingame::Model {

// Requests to the running battle's tile map that concern a whole rectangle of tiles.
IntRange GetTilesOfBlock(int worldMask, int blockId_x, int blockId_z);
void ChangeTiles(int worldMask, const IntRange& tiles, bool groundOnOff, bool airOnOff, bool airborne,
                 const void* changer);

}  // namespace Ostrevan::Ingame::Model
