/*
 * Keeps a pool of footprints and a board that maps each tile to the footprint covering it. Adding
 * stamps the board at once, while removing only marks it bad, and the next GetBoard or Add
 * rebuilds it from the live footprints. The board holds raw pointers, which stay valid as the pool
 * grows because each footprint has its own allocation.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/model/tilemap/tile_ranges.h"
#include "core/array_2d.h"

namespace Ostrevan::Ingame::Model {

// The footprints of one kind that stand on the map. A removed footprint is handed out again by a later Add.
template <class Footprint>
class FootprintSet {
public:
    using Board = Array2D<const Footprint*>;

    FootprintSet(int tileMax_x, int tileMax_z) : _tileMax_x(tileMax_x), _tileMax_z(tileMax_z) {}

    // Which footprint covers each tile. Without `makeIfNull`, none while there is no footprint.
    const Board* GetBoard(bool makeIfNull) {
        if (!makeIfNull && _count == 0) return nullptr;
        if (_badBoard) {
            if (_board.empty()) _board = Board(_tileMax_x + 1, _tileMax_z + 1);
            _board.Fill(nullptr);
            for (int i = _count - 1; i >= 0; --i) Stamp(*_footprints[i]);
            _badBoard = false;
        }
        // The caller gets the member itself, so after a Remove it must ask again to see the
        // change.
        return &_board;
    }

    Footprint* Add(const IntRange& tiles, float posMin_x, float posMax_x, float posMin_z, float posMax_z) {
        // Brings the board up to date first; Stamp would otherwise write to one not yet allocated.
        GetBoard(true);
        if (_count == std::ssize(_footprints)) _footprints.push_back(std::make_unique<Footprint>());
        Footprint* footprint = _footprints[_count++].get();
        footprint->SetRange(tiles);
        footprint->SetPosRange(posMin_x, posMax_x, posMin_z, posMax_z);
        Stamp(*footprint);
        return footprint;
    }

    void Remove(const Footprint* footprint) {
        const auto liveEnd = _footprints.begin() + _count;
        const auto found =
            std::find_if(_footprints.begin(), liveEnd, [&](const auto& live) { return live.get() == footprint; });
        if (found == liveEnd) return;
        // Keeps the live ones in order and the removed one as a spare: A, B, C live and D spare,
        // less B, becomes A, C live and D, B spare.
        std::rotate(found, found + 1, _footprints.end());
        --_count;
        _badBoard = true;
    }

private:
    void Stamp(const Footprint& footprint) {
        // Cut to the map, since a footprint may reach past its edge.
        const IntRange tiles = footprint.Intersect({0, _tileMax_x, 0, _tileMax_z});
        for (int x = tiles.min_x; x <= tiles.max_x; ++x) {
            for (int z = tiles.min_z; z <= tiles.max_z; ++z) _board(x, z) = &footprint;
        }
    }

    int _tileMax_x;
    int _tileMax_z;
    std::vector<std::unique_ptr<Footprint>> _footprints;  // The live ones first, then the spares.
    int _count = 0;
    Board _board;
    bool _badBoard = true;
};

using TrapSet = FootprintSet<TrapRange>;
using BarricadeSet = FootprintSet<BarricadeRange>;

}  // namespace Ostrevan::Ingame::Model
