#pragma once

#include "battle/model/tilemap/tile_ranges.h"

namespace Ostrevan::Ingame::Setting {
struct ZoneParam;
}

namespace Ostrevan::Ingame::Model {

class PosRangeXZ;

// Keeps the tile map's change requests equal to a rectangle that moves, grows and shrinks, by requesting and
// withdrawing only the strips that differ. On a growing side a tile is taken only once it is wholly covered, so that
// the zone's hit reaches a unit before the ground under it changes.
class ZoneTileOnOff {
public:
    static constexpr float DistToWallToler = 0.01f;

    // A death fall turns its tiles into a drop; a knockback trap closes them to air units too.
    void Init(int worldMask, const Setting::ZoneParam* zoneParam);
    // Learns which sides grow from how far each bound moves in the coming phase.
    void UpdateDirection(float posChangeMin_x, float posChangeMax_x, float posChangeMin_z, float posChangeMax_z);
    void UpdateTiles(const PosRangeXZ* range, bool& newDeathFall);
    void ChangeTiles(int min_x, int max_x, int min_z, int max_z, bool& newAssigned);
    void ReleaseAllTiles();
    void Clear() { ReleaseAllTiles(); }

private:
    int GetMinTileId(bool forIdX, float pos, bool extending) const;
    int GetMaxTileId(bool forIdX, float pos, bool extending) const;
    bool AssignTiles(int min_x, int max_x, int min_z, int max_z);
    void ReleaseTiles(int min_x, int max_x, int min_z, int max_z);

    int _worldMask = 0;
    bool _changeToGroundOnOff = false;
    bool _changeToAirOnOff = false;

    bool _hasTiles = false;
    IntRange _tiles;

    bool _extendMin_x = false;
    bool _extendMax_x = false;
    bool _extendMin_z = false;
    bool _extendMax_z = false;
};

}  // namespace Ostrevan::Ingame::Model
