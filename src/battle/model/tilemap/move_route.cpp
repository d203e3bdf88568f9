/*
 * Works out which zones a mover starts from and heads for. The constructor fixes the layer and
 * both end tiles; FindZones then reuses the zones kept on the mover or searches the layer for new
 * ones.
 */
#include "battle/model/tilemap/move_route.h"

namespace Ostrevan::Ingame::Model {

MoveRoute::MoveRoute(TileMap& map, const IMoverInTileMap& mover, const Vec3& toPos, const TrapRange* targetTrap)
    : layer(map.GetLayer(mover.IsAirUnit(), mover.CanMoveOverTrap())),
      start(mover.GetRootPos()),
      startTile(map._tool.GetValidTileIdForPos(start)),
      goal(toPos),
      _mover(mover) {
    // `goal` is passed along to be adjusted, so it must already hold toPos. In defense mode the
    // trap is left out.
    goalTile = map.GetMoveEndTile(start, mover.GetBodyRadius(), map._defenseMode ? nullptr : targetTrap,
                                  &layer.GetOnOff(), goal);
}

bool MoveRoute::FindZones() {
    // Kept zones that are null mean that no path was found to this same tile, so the search is not
    // repeated.
    if (ReadKeptZones()) return startZone && dstZone && (startZone == dstZone || layer.HasPath(*startZone, *dstZone));
    startZone = dstZone = layer.FindSharedZone(startTile, goalTile);
    return startZone || layer.TryGetMinDistPath(start, goal, startTile, goalTile, startZone, dstZone);
}

// What was kept holds until the layer is rebuilt, something else moves the mover, or the goal leaves its zone.
bool MoveRoute::ReadKeptZones() {
    if (!_mover.HasTileZoneInfo() || _mover.GetTileZoneType() != static_cast<int>(layer.GetMapType()) ||
        _mover.GetTileZoneDirtySeq() != layer.GetMapDirtySeq() ||
        _mover.GetMoveTileTag() != TileMap::CalcTileTag(startTile.x, startTile.z)) {
        return false;
    }
    startZone = layer.GetZone(_mover.GetMoveTileZoneId());
    dstZone = layer.GetZone(_mover.GetTargetTileZoneId());
    if (_mover.GetTargetTileTag() == TileMap::CalcTileTag(goalTile.x, goalTile.z)) {
        keepsTurnPos = _mover.HasTileTurnPos();
        return true;
    }
    // A goal that moved within its zone keeps the zones, but keepsTurnPos stays false.
    return dstZone && dstZone->Contains(goalTile.x, goalTile.z);
}

}  // namespace Ostrevan::Ingame::Model
