#pragma once

#include "battle/model/tilemap/tile_map.h"

namespace Ostrevan::Ingame::Model {

// A mover's way to a goal in this step: its layer, the two ends, and the zones that they lie in.
class MoveRoute {
public:
    MoveRoute(TileMap& map, const IMoverInTileMap& mover, const Vec3& toPos, const TrapRange* targetTrap);

    // Takes the zones from what the mover kept while that still holds, else searches; false when there is no path.
    bool FindZones();

    TypedMap& layer;
    Vec3 start;
    TileId startTile;
    Vec3 goal;  // Beside the trap, for a goal on one.
    TileId goalTile;

    TileZone* startZone = nullptr;
    TileZone* dstZone = nullptr;
    bool keepsTurnPos = false;  // The goal has not changed since the mover chose its turn point.

private:
    bool ReadKeptZones();

    const IMoverInTileMap& _mover;
};

// The hit-check mask that keeps a mover inside the boss room once it is bound to it.
inline int GetBossRoomMask(const IMoverInTileMap& mover) {
    return mover.DoesNeedKeepInBossRoom() ? TileMap::HitCheckFlag_BossRoom : TileMap::HitCheckFlag_None;
}

}  // namespace Ostrevan::Ingame::Model
