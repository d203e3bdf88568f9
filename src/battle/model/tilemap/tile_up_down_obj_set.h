#pragma once

#include <vector>

#include "battle/model/tilemap/tile_ranges.h"
#include "engine/scene/handle.h"

namespace Ostrevan::inline Tool {
class GoPool;
}

namespace Ostrevan::Ingame::Model {

// The objects that one tile rise shows, one a tile. Where two rises overlap, the newer one shows its own.
class TileUpDownObjSet {
public:
    // The rectangle is clipped to the map. Tiles that are walls anyway get no object.
    void Set(int worldMask, int minX, int maxX, int minZ, int maxZ);
    void MakeObjs(GoPool* objPool);
    // Takes over the shared tiles on which `subject` shows an object.
    void Replace(TileUpDownObjSet& subject, bool turnOnReplacer);
    void DestroyObjs();
    void Clear();

    int GetWorldMask() const { return _worldMask; }
    int GetMinX() const { return _tiles.min_x; }
    int GetMaxX() const { return _tiles.max_x; }
    int GetMinZ() const { return _tiles.min_z; }
    int GetMaxZ() const { return _tiles.max_z; }
    // -1 outside the rectangle.
    int GetObjIndex(int x, int z) const;

private:
    void Show(int index, bool onOff);

    int _worldMask = 0;
    IntRange _tiles;
    Handle<GoPool> _objPool;
    std::vector<Handle<Node>> _objs;  // Empty between DestroyObjs and MakeObjs, while the flags live on.
    std::vector<bool> _objOnOff;
};

}  // namespace Ostrevan::Ingame::Model
