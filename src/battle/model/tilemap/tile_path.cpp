/*
 * Flood-fills the tiles reachable from a centre block and keeps the result as one flag a tile, for
 * ground and air apart. Setting an area only records it and marks the numbering stale; the work
 * waits for the next IsOnOff, which renews the numbering first and then just the layer asked for.
 * That order is needed because the flags are addressed by those numbers, so a renumbering makes
 * both layers stale. A layer is also measured again when the map's dirty number for it differs
 * from the stored one.
 */
#include "battle/model/tilemap/tile_path.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/tilemap/tile_grid.h"
#include "battle/model/tilemap/tile_requests.h"

namespace Ostrevan::Ingame::Model {

void TilePath::TileListIndexer::Set(const Area& area) {
    IModelHandler* model = ModelHandler::instance();
    const int blockMax_x = model->GetBlockCountX(area.worldMask) - 1;
    const int blockMax_z = model->GetBlockCountZ(area.worldMask) - 1;
    _inListCount = 0;
    _inListMin_x = -1;
    _columns.clear();

    const int lastBlock_x = std::min(area.centerBlock_x + area.blockCountHalf, blockMax_x);
    for (int block_x = std::max(area.centerBlock_x - area.blockCountHalf, 0); block_x <= lastBlock_x; ++block_x) {
        // The reach in z shrinks by one block for each block away from the centre column: with
        // blockCountHalf 2, columns at distance 0, 1 and 2 reach 2, 1 and 0 blocks either way.
        const int halfSpan = area.blockCountHalf - std::abs(block_x - area.centerBlock_x);
        const int firstBlock_z = std::max(area.centerBlock_z - halfSpan, 0);
        const int lastBlock_z = std::min(area.centerBlock_z + halfSpan, blockMax_z);
        if (lastBlock_z < firstBlock_z) continue;

        IntRange tiles;
        model->GetBlockTileIds(area.worldMask, block_x, block_x, firstBlock_z, lastBlock_z, tiles.min_x, tiles.max_x,
                               tiles.min_z, tiles.max_z);
        // GetInListIndex finds a column by its offset from this x, so the blocks must yield
        // adjoining tile ranges.
        if (_columns.empty()) _inListMin_x = tiles.min_x;
        for (int x = tiles.min_x; x <= tiles.max_x; ++x) {
            // firstIndex is the running count: columns of 4, 4 and 6 tiles start at 0, 4 and 8.
            _columns.push_back({tiles.min_z, tiles.max_z - tiles.min_z + 1, _inListCount});
            _inListCount += _columns.back().count_z;
        }
    }
}

int TilePath::TileListIndexer::GetInListIndex(int tile_x, int tile_z) const {
    const int columnId = tile_x - _inListMin_x;
    if (columnId < 0 || columnId >= std::ssize(_columns)) return -1;
    const Column& column = _columns[columnId];
    const int row = tile_z - column.min_z;
    return row >= 0 && row < column.count_z ? column.firstIndex + row : -1;
}

void TilePath::Set(int worldMask, int centerBlock_x, int centerBlock_z, int blockCountHalf) {
    _area = {worldMask, centerBlock_x, centerBlock_z, blockCountHalf};
    _badIndexer = true;
}

void TilePath::UpdateTilePath(int worldMask, int centerBlock_x, int centerBlock_z, int blockCountHalf) {
    if (_area != Area{worldMask, centerBlock_x, centerBlock_z, blockCountHalf})
        Set(worldMask, centerBlock_x, centerBlock_z, blockCountHalf);
}

bool TilePath::IsOnOff(bool overAir, int tile_x, int tile_z) {
    const OnOff& layer = UpdateOnOff(overAir);
    const int index = _listIndexer.GetInListIndex(tile_x, tile_z);
    return index >= 0 && layer.onOffs[index];
}

void TilePath::UpdateListIndexer() {
    if (!std::exchange(_badIndexer, false)) return;
    _listIndexer.Set(_area);
    _groundOnOff.badOnOff = _airOnOff.badOnOff = true;
}

const TilePath::OnOff& TilePath::UpdateOnOff(bool overAir) {
    UpdateListIndexer();
    IModelHandler* model = ModelHandler::instance();
    OnOff& layer = overAir ? _airOnOff : _groundOnOff;
    const int mapDirtySeq = model->GetMapDirtySeq(_area.worldMask, overAir);
    if (layer.badOnOff || layer.mapDirtySeq != mapDirtySeq) {
        layer.badOnOff = false;
        layer.mapDirtySeq = mapDirtySeq;
        Measure(layer, *model->GetMapOnOff(_area.worldMask, overAir));
    }
    return layer;
}

// The centre block counts whether it is open or not: a trigger may stand inside a wall.
void TilePath::Measure(OnOff& layer, const BoolGrid& onOffArr) {
    layer.onOffs.assign(_listIndexer.GetInListCount(), false);
    const IntRange center = GetTilesOfBlock(_area.worldMask, _area.centerBlock_x, _area.centerBlock_z);
    for (int x = center.min_x; x <= center.max_x; ++x) {
        for (int z = center.min_z; z <= center.max_z; ++z) Reach(layer, x, z);
    }
    while (!_searchList.empty()) {
        const auto [x, z] = _searchList.back();
        _searchList.pop_back();
        // Tiles connect by their sides alone; a shared corner does not carry the search on.
        for (const TileId next : {TileId{x - 1, z}, {x + 1, z}, {x, z - 1}, {x, z + 1}}) {
            if (onOffArr.Contains(next.x, next.z) && onOffArr(next.x, next.z)) Reach(layer, next.x, next.z);
        }
    }
}

void TilePath::Reach(OnOff& layer, int tile_x, int tile_z) {
    const int index = _listIndexer.GetInListIndex(tile_x, tile_z);
    // Flagging a tile before it is queued lets it enter the list just once, which ends the search;
    // tiles outside the diamond are dropped here.
    if (index < 0 || layer.onOffs[index]) return;
    layer.onOffs[index] = true;
    _searchList.push_back({tile_x, tile_z});
}

}  // namespace Ostrevan::Ingame::Model
