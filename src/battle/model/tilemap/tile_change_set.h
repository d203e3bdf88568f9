#pragma once

#include <vector>

#include "battle/model/tilemap/tile_grid.h"

namespace Ostrevan::Ingame::Model {

// One request that a tile be on or off. The changer is any address that names who asked.
struct TileChange : TileId {
    bool onOff = false;
    const void* changer = nullptr;
};

// The requests laid over one layer, in the order they were made: on each tile the last one wins.
class TileChangeSet {
public:
    void Clear();
    // Whether, since the last call, a request changed the board.
    bool PopChanged();
    // Whether, since the last call, a request was withdrawn that may have been in force.
    bool PopRemoved();

    bool TryGetChange(const void* changer, int x, int z, bool& onOff) const;
    // A floor edge stays off whatever is asked for.
    void ApplyToOnOffBoard(BoolGrid& board, const BoolGrid* floorDisconnected) const;

    // Records the request and writes it into the board; false when the board held that state already.
    bool Add(int x, int z, bool onOff, const void* changer, BoolGrid& board);
    void Remove(int x, int z, const void* changer, const BoolGrid& board);
    void Remove(const void* changer, const BoolGrid& board);

private:
    void RemoveIn(const IntRange& range, const void* changer, const BoolGrid& board);

    std::vector<TileChange> _tiles;
    bool _changed = false;
    bool _removed = false;
};

// The tiles that have just risen, from which units are still to be thrown.
class AirborneTileSet {
public:
    AirborneTileSet(int tileMax_x, int tileMax_z) : _onOff(tileMax_x + 1, tileMax_z + 1) {}

    void Clear();
    bool HasTile() const { return _hasTile; }
    const BoolGrid* GetOnOff(bool makeIfNull) const { return makeIfNull || _hasTile ? &_onOff : nullptr; }
    void Add(int x, int z);

private:
    BoolGrid _onOff;
    bool _hasTile = false;
};

}  // namespace Ostrevan::Ingame::Model
