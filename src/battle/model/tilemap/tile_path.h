#pragma once

#include <vector>

#include "battle/model/common/pooled.h"
#include "battle/model/tilemap/tile_ranges.h"

namespace Ostrevan::Ingame::Model {

// The tiles that can be reached from a centre block without leaving a diamond of blocks around it, so that a wall
// between a unit and a trigger keeps the trigger from firing. A layer is filled anew only when the map changed.
class TilePath : public Pooled<TilePath> {
public:
    void Set(int worldMask, int centerBlock_x, int centerBlock_z, int blockCountHalf);
    // Keeps the results when nothing differs.
    void UpdateTilePath(int worldMask, int centerBlock_x, int centerBlock_z, int blockCountHalf);
    bool IsOnOff(bool overAir, int tile_x, int tile_z);
    void Destroy() { ReturnToPool(); }

private:
    struct Area {
        int worldMask = 0;
        int centerBlock_x = 0;
        int centerBlock_z = 0;
        int blockCountHalf = 0;

        bool operator==(const Area&) const = default;
    };

    // Numbers the tiles of the diamond, column by column.
    class TileListIndexer {
    public:
        void Set(const Area& area);
        // -1 outside the diamond.
        int GetInListIndex(int tile_x, int tile_z) const;
        int GetInListCount() const { return _inListCount; }

    private:
        struct Column {
            int min_z;
            int count_z;
            int firstIndex;
        };

        int _inListCount = 0;
        int _inListMin_x = -1;
        std::vector<Column> _columns;
    };

    // The reachable tiles of one layer.
    struct OnOff {
        std::vector<bool> onOffs;
        bool badOnOff = true;
        int mapDirtySeq = 0;
    };

    void UpdateListIndexer();
    const OnOff& UpdateOnOff(bool overAir);
    void Measure(OnOff& layer, const BoolGrid& onOffArr);
    void Reach(OnOff& layer, int tile_x, int tile_z);

    Area _area;
    TileListIndexer _listIndexer;
    bool _badIndexer = true;
    OnOff _groundOnOff;
    OnOff _airOnOff;
    std::vector<TileId> _searchList;
};

// Owns the tile paths of a battle.
class TilePathMngr {
public:
    TilePath* MakePath() { return TilePath::Make(_pool); }

private:
    LinkedListNodePool<TilePath> _pool;
};

}  // namespace Ostrevan::Ingame::Model
