/*
 * Keeps tile requests in the order they came, beside a board that the caller passes in. Adding
 * writes the board at once, but removing leaves the board alone and raises a flag.
 * ApplyToOnOffBoard then lays the remaining requests over a board.
 */
#include "battle/model/tilemap/tile_change_set.h"

#include <utility>

namespace Ostrevan::Ingame::Model {

void TileChangeSet::Clear() {
    _tiles.clear();
    _changed = _removed = false;
}

bool TileChangeSet::PopChanged() {
    return std::exchange(_changed, false);
}

bool TileChangeSet::PopRemoved() {
    return std::exchange(_removed, false);
}

bool TileChangeSet::TryGetChange(const void* changer, int x, int z, bool& onOff) const {
    // Searches from the back, so a changer that asked twice for one tile gets its latest answer.
    const auto latest = std::find_if(_tiles.rbegin(), _tiles.rend(), [&](const TileChange& change) {
        return change.changer == changer && change.x == x && change.z == z;
    });
    onOff = latest != _tiles.rend() && latest->onOff;
    return latest != _tiles.rend();
}

void TileChangeSet::ApplyToOnOffBoard(BoolGrid& board, const BoolGrid* floorDisconnected) const {
    for (const TileChange& change : _tiles) {
        board(change.x, change.z) = change.onOff && !(floorDisconnected && (*floorDisconnected)(change.x, change.z));
    }
}

bool TileChangeSet::Add(int x, int z, bool onOff, const void* changer, BoolGrid& board) {
    // Stored even when the board already agrees, so the request still counts once an earlier one
    // is withdrawn.
    _tiles.push_back({{x, z}, onOff, changer});
    if (board(x, z) == onOff) return false;
    board(x, z) = onOff;
    _changed = true;
    return true;
}

void TileChangeSet::Remove(int x, int z, const void* changer, const BoolGrid& board) {
    RemoveIn({x, x, z, z}, changer, board);
}

void TileChangeSet::Remove(const void* changer, const BoolGrid& board) {
    RemoveIn({0, board.sizeX() - 1, 0, board.sizeZ() - 1}, changer, board);
}

void TileChangeSet::RemoveIn(const IntRange& range, const void* changer, const BoolGrid& board) {
    if (!changer) return;
    std::erase_if(_tiles, [&](const TileChange& change) {
        if (change.changer != changer || !range.Contains(change.x, change.z)) return false;
        // A request that differs from the board was overruled, so dropping it alone raises no
        // flag.
        _removed |= board(change.x, change.z) == change.onOff;
        return true;
    });
}

void AirborneTileSet::Clear() {
    // Skips the fill when no tile was marked since the last clear.
    if (std::exchange(_hasTile, false)) _onOff.Fill(false);
}

void AirborneTileSet::Add(int x, int z) {
    if (!_onOff.Contains(x, z)) return;
    _onOff(x, z) = true;
    _hasTile = true;
}

}  // namespace Ostrevan::Ingame::Model
