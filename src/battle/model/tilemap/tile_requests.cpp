/*
 * Looks up the tiles of a block and spreads a change over a rectangle, both by way of the current
 * ModelHandler instance.
 */
#include "battle/model/tilemap/tile_requests.h"

#include "battle/model/common/model_handler.h"

namespace Ostrevan::Ingame::Model {

IntRange GetTilesOfBlock(int worldMask, int blockId_x, int blockId_z) {
    IntRange tiles;
    ModelHandler::instance()->GetBlockTileIds(worldMask, blockId_x, blockId_z, tiles.min_x, tiles.max_x, tiles.min_z,
                                              tiles.max_z);
    return tiles;
}

void ChangeTiles(int worldMask, const IntRange& tiles, bool groundOnOff, bool airOnOff, bool airborne,
                 const void* changer) {
    IModelHandler* model = ModelHandler::instance();
    // A rectangle whose maxima lie below its minima changes nothing, so an empty intersection can
    // be passed.
    for (int x = tiles.max_x; x >= tiles.min_x; --x) {
        for (int z = tiles.max_z; z >= tiles.min_z; --z)
            model->ChangeTile(worldMask, x, z, groundOnOff, airOnOff, airborne, changer);
    }
}

}  // namespace Ostrevan::Ingame::Model
