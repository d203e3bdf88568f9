/*
 * Turns a range of positions into a range of tile ids and asks the tile map to change those tiles,
 * with this object as the owner of the requests. Init fixes the world and the kind of change and
 * UpdateDirection sets which sides grow; UpdateTiles relies on both, so they come first. _tiles
 * has a meaning only while _hasTiles is true.
 */
#include "battle/model/zones/zone_tile_on_off.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/pos_range_xz.h"
#include "battle/setup/records/zone_param.h"

namespace Ostrevan::Ingame::Model {

void ZoneTileOnOff::Init(int worldMask, const Setting::ZoneParam* zoneParam) {
    // Tiles requested under the old world mask and flags are given back before these change.
    ReleaseAllTiles();
    _worldMask = worldMask;
    _changeToAirOnOff = zoneParam && zoneParam->deathFall && !zoneParam->knockbackTrap;
    UpdateDirection(0, 0, 0, 0);
}

void ZoneTileOnOff::UpdateDirection(float posChangeMin_x, float posChangeMax_x, float posChangeMin_z,
                                    float posChangeMax_z) {
    constexpr float kToler = 1e-4f;
    // A min bound grows outward when it falls, a max bound when it rises; a change within kToler
    // counts as standing still.
    _extendMin_x = posChangeMin_x < -kToler;
    _extendMax_x = posChangeMax_x > kToler;
    _extendMin_z = posChangeMin_z < -kToler;
    _extendMax_z = posChangeMax_z > kToler;
}

void ZoneTileOnOff::UpdateTiles(const PosRangeXZ* range, bool& newDeathFall) {
    newDeathFall = false;
    if (!range) return;
    bool newAssigned = false;
    ChangeTiles(GetMinTileId(true, range->GetMinX(), _extendMin_x), GetMaxTileId(true, range->GetMaxX(), _extendMax_x),
                GetMinTileId(false, range->GetMinZ(), _extendMin_z),
                GetMaxTileId(false, range->GetMaxZ(), _extendMax_z), newAssigned);
    newDeathFall = newAssigned && !_changeToGroundOnOff && _changeToAirOnOff;
}

int ZoneTileOnOff::GetMinTileId(bool forIdX, float pos, bool extending) const {
    IModelHandler& model = *ModelHandler::instance();
    // If tile n spans n to n + 1, a bound at 2.3 lies in tile 2, which is only partly covered, so
    // the range starts at 3. The tolerance makes the bound pass a tile's far edge by 0.01 before
    // that tile counts.
    if (extending) return model.GetTileIdForPos(_worldMask, forIdX, pos + DistToWallToler, true) + 1;
    return model.GetTileIdForPos(_worldMask, forIdX, pos, false);
}

int ZoneTileOnOff::GetMaxTileId(bool forIdX, float pos, bool extending) const {
    IModelHandler& model = *ModelHandler::instance();
    if (extending) return model.GetTileIdForPos(_worldMask, forIdX, pos - DistToWallToler, false) - 1;
    return model.GetTileIdForPos(_worldMask, forIdX, pos, true);
}

void ZoneTileOnOff::ChangeTiles(int min_x, int max_x, int min_z, int max_z, bool& newAssigned) {
    newAssigned = false;
    min_x = std::max(min_x, 0);
    min_z = std::max(min_z, 0);
    max_x = std::min(max_x, ModelHandler::instance()->GetTileMaxX(_worldMask));
    max_z = std::min(max_z, ModelHandler::instance()->GetTileMaxZ(_worldMask));
    // A growing range that covers no whole tile comes out empty, such as 3 to 2, and then holds
    // nothing.
    if (max_x < min_x || max_z < min_z) return ReleaseAllTiles();

    const IntRange tiles{min_x, max_x, min_z, max_z};
    // The strips below need an overlap: with 2 to 3 held and 6 to 7 wanted, they would assign 4 to
    // 7 and release 2 to 5.
    if (!tiles.DoesOverlap(_tiles)) ReleaseAllTiles();
    const IntRange held = std::exchange(_tiles, tiles);
    if (!std::exchange(_hasTiles, true)) {
        newAssigned = AssignTiles(min_x, max_x, min_z, max_z);
        return;
    }

    // On each side one of the two strips is empty. The x sides come first; the z sides then finish the corners.
    newAssigned |= AssignTiles(min_x, held.min_x - 1, held.min_z, held.max_z);
    ReleaseTiles(held.min_x, min_x - 1, held.min_z, held.max_z);
    newAssigned |= AssignTiles(held.max_x + 1, max_x, held.min_z, held.max_z);
    ReleaseTiles(max_x + 1, held.max_x, held.min_z, held.max_z);
    // The x range held is the new one by now, so the z strips span min_x to max_x.
    newAssigned |= AssignTiles(min_x, max_x, min_z, held.min_z - 1);
    ReleaseTiles(min_x, max_x, held.min_z, min_z - 1);
    newAssigned |= AssignTiles(min_x, max_x, held.max_z + 1, max_z);
    ReleaseTiles(min_x, max_x, max_z + 1, held.max_z);
}

bool ZoneTileOnOff::AssignTiles(int min_x, int max_x, int min_z, int max_z) {
    for (int x = max_x; x >= min_x; --x) {
        for (int z = max_z; z >= min_z; --z) {
            ModelHandler::instance()->ChangeTile(_worldMask, x, z, _changeToGroundOnOff, _changeToAirOnOff, false,
                                                 this);
        }
    }
    // Tells whether the strip had any tile in it, not whether a tile changed.
    return min_x <= max_x && min_z <= max_z;
}

void ZoneTileOnOff::ReleaseTiles(int min_x, int max_x, int min_z, int max_z) {
    for (int x = max_x; x >= min_x; --x) {
        for (int z = max_z; z >= min_z; --z) ModelHandler::instance()->DestroyTileChange(_worldMask, x, z, this);
    }
}

void ZoneTileOnOff::ReleaseAllTiles() {
    if (std::exchange(_hasTiles, false)) ModelHandler::instance()->DestroyTileChanges(this);
}

}  // namespace Ostrevan::Ingame::Model
