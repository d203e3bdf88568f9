/*
 * Decides whether a mover can get close enough to a point to attack it. The zones of the route are
 * asked first, then a straight walk to the goal, then a slide along x or z from the point where
 * that walk met a wall. A slide is first limited by the free tiles ahead of the body, and across
 * air zones SlideFan can shorten it to what still leaves a run to the goal. The point where the
 * body stops counts only when it lies within attack reach.
 */
#include "battle/model/tilemap/tile_map.h"

#include "battle/model/tilemap/grid_walk.h"
#include "battle/model/tilemap/move_route.h"
#include "battle/setup/records/floor_info.h"

namespace Ostrevan::Ingame::Model {
namespace {

// The band that a body sweeps when it first slides along one axis and then runs straight to its goal. The near
// border belongs to the run without any slide. The far border belongs to the longest slide, and is tilted back
// past every wall between the two. "Along" is the axis of the slide; rows are numbered on the other.
class SlideFan {
public:
    // The goal's row must lie more than one radius away from the start's, or run would be zero or
    // change sign. With start (0, 0), goal (4, 10), radius 0.5 and slideEnd 3, run is 10 - 0 - 0.5
    // = 9.5, the near border ends at 3.5 and the far slope is (4 - 3) / 9.5, about 0.105.
    SlideFan(const MapTool& tool, bool forIdX, const Vec3& startPos, const Vec3& dstPos, float radius, float slideEnd)
        : _tool(tool), _forIdX(forIdX), _radius(radius), _dstRow(Along(!forIdX, dstPos)) {
        const float start = Along(forIdX, startPos);
        const float dst = Along(forIdX, dstPos);
        const float startRow = Along(!forIdX, startPos);
        _step = dst > start ? 1 : -1;
        _rowStep = _dstRow > startRow ? 1 : -1;

        const float run = _dstRow - startRow - _rowStep * radius;
        _backRow = startRow - _rowStep * radius;
        _bodyEdge = start + _step * radius;
        _nearAnchor = dst - _step * radius;
        _nearSlope = (dst - start) / run;
        _farAnchor = dst + _step * radius;
        // Two radii before the goal's row is exactly one run away from _backRow (9 and -0.5 in the
        // example above), so a far border that no wall has tilted makes GetSlideEnd return
        // slideEnd itself.
        _farAnchorRow = _dstRow - _rowStep * 2.0f * radius;
        _farSlope = (dst - slideEnd) / run;
    }

    // False when the walls leave no run at all.
    bool Narrow(const BoolGrid& onOff) {
        int low, high;
        _tool.GetTileIdRange(!_forIdX, std::min(_backRow, _dstRow), std::max(_backRow, _dstRow), low, high);
        low = std::max(low, 0);
        high = std::min(high, _tool.GetMax(!_forIdX));
        if (high < low) return false;

        const int startRow = _rowStep > 0 ? low : high;
        // Goes from the goal's end back toward the start, so each row is judged with the slope
        // left by the rows before it. The last row at the start's end is not tested.
        for (int row = _rowStep > 0 ? high : low; row != startRow; row -= _rowStep) {
            if (!NarrowAtRow(onOff, row)) return false;
        }
        return true;
    }

    float GetSlideEnd() const { return GetFarBorder(_backRow) - _step * _radius; }

private:
    float GetNearBorder(float rowPos) const { return _nearAnchor + _nearSlope * (rowPos - _dstRow); }
    float GetFarBorder(float rowPos) const { return _farAnchor + _farSlope * (rowPos - _farAnchorRow); }

    bool NarrowAtRow(const BoolGrid& onOff, int row) {
        const float dstSide = _tool.GetTileStartPos(!_forIdX, _rowStep > 0 ? row + 1 : row);
        const float startSide = _tool.GetTileStartPos(!_forIdX, _rowStep > 0 ? row : row + 1);
        // The near border is read at the row's start side and the far one at its goal side, where
        // each lies widest while both lean toward the goal.
        const int nearId = _tool.GetLooseTileIdForPos(_forIdX, GetNearBorder(startSide), _step < 0);
        const int farId = _tool.GetLooseTileIdForPos(_forIdX, GetFarBorder(dstSide), _step > 0);
        if (_step > 0 ? farId < nearId : farId > nearId) return false;

        const int low = std::max(std::min(nearId, farId), 0);
        const int high = std::min(std::max(nearId, farId), _tool.GetMax(_forIdX));
        // Scans from the near border outward, so the first closed tile found is the one that
        // limits the band. One on the near border itself leaves no gap.
        for (int id = _step > 0 ? low : high; low <= id && id <= high; id += _step) {
            if (_forIdX ? onOff(id, row) : onOff(row, id)) continue;
            if (id == nearId) return false;
            const float wallEdge = _tool.GetTileStartPos(_forIdX, _step > 0 ? id : id + 1);
            // Swings the border about its anchor until it touches the wall's near edge. In the
            // constructor's example, a wall edge at 3 with dstSide 4 gives (4.5 - 3) / (9 - 4) =
            // 0.3, which pulls the slide end from 3 back to 1.15.
            _farSlope = (_farAnchor - wallEdge) / (_farAnchorRow - dstSide);
            // A wall edge level with the anchor row divides by zero, which isfinite rejects. The
            // other test keeps the slide end from falling behind the start.
            return std::isfinite(_farSlope) && (GetFarBorder(_backRow) - _bodyEdge) * _step >= 0.0f;
        }
        return true;
    }

    const MapTool& _tool;
    bool _forIdX;
    float _radius;
    float _dstRow;
    int _step;
    int _rowStep;
    float _backRow;
    float _bodyEdge;
    float _nearAnchor;
    float _nearSlope;
    float _farAnchor;
    float _farAnchorRow;
    // The one member that changes after construction, so walls count in GetSlideEnd only once
    // Narrow has run.
    float _farSlope;
};

}  // namespace

bool TileMap::CanMoveToAttack(IMoverInTileMap* mover, bool, const Vec3& toPos, float targetBodyRadius,
                              const TrapRange* targetTrap) {
    if (!mover) return false;
    MoveRoute route(*this, *mover, toPos, targetTrap);
    if (route.FindZones()) return true;
    const bool overAir = mover->IsAirUnit();
    if (overAir && !targetTrap) return false;

    const float radius = mover->GetBodyRadius();
    // Goes in as the full way to the goal and comes back cut to the part covered before the wall,
    // which makes start + toWall the contact point.
    Vec3 toWall = route.goal - route.start;
    if (!DoesMoveHitWall_withMask(overAir, route.start, radius, targetTrap, toWall, GetBossRoomMask(*mover), 0))
        return true;
    if (_defenseMode && !AreOnOneFlatFloor(route.start, route.goal)) return false;

    const Vec3 contact = route.start + toWall;
    const TileId tile = _tool.GetValidTileIdForPos(contact);
    const bool sameAir = _airMap.IsInSameZone(tile, route.goalTile);
    // A contact point in another air zone is still accepted when the body has a clear line to the
    // goal over the air map.
    if (!sameAir && !HasLineOfSight(true, contact, route.goal, radius, nullptr, targetTrap, false, false)) return false;

    const float reach = mover->GetMinNormalAtkDistEnd() + targetBodyRadius;
    // Compares squared lengths and ignores height. The limit is strict, so standing exactly at
    // reach does not count.
    const auto reachesFrom = [&](float x, float z) { return SqrLengthXZ(toPos - Vec3(x, 0.0f, z)) < reach * reach; };
    if (reachesFrom(contact.x, contact.z)) return true;

    const bool checkBossRoom = mover->DoesNeedKeepInBossRoom();
    float x, z;
    // x and z are read only after their own call succeeded. The slide along z is tried when the
    // one along x fails or ends out of reach.
    return (TryGetMoveToAttackX(overAir, contact, route.goal, radius, tile.x, sameAir, checkBossRoom, targetTrap, x) &&
            reachesFrom(x, contact.z)) ||
           (TryGetMoveToAttackZ(overAir, contact, route.goal, radius, tile.z, sameAir, checkBossRoom, targetTrap, z) &&
            reachesFrom(contact.x, z));
}

// A position without floor info makes the answer false.
bool TileMap::AreOnOneFlatFloor(const Vec3& pos1, const Vec3& pos2) const {
    const Setting::FloorInfo* floor1 = _tool.GetFloorInfo(pos1);
    const Setting::FloorInfo* floor2 = _tool.GetFloorInfo(pos2);
    return floor1 && floor2 && floor1->maxSlopePieceNumber == 0 && floor2->maxSlopePieceNumber == 0 &&
           floor1->floor == floor2->floor;
}

bool TileMap::TryGetMoveToAttackX(bool overAir, const Vec3& startPos, const Vec3& dstPos, float radius, int startId_x,
                                  bool inSameAirZone, bool checkBossRoom, const TrapRange* targetTrap, float& pos_x) {
    return TryGetMoveToAttack(true, overAir, startPos, dstPos, radius, startId_x, inSameAirZone, checkBossRoom,
                              targetTrap, pos_x);
}

bool TileMap::TryGetMoveToAttackZ(bool overAir, const Vec3& startPos, const Vec3& dstPos, float radius, int startId_z,
                                  bool inSameAirZone, bool checkBossRoom, const TrapRange* targetTrap, float& pos_z) {
    return TryGetMoveToAttack(false, overAir, startPos, dstPos, radius, startId_z, inSameAirZone, checkBossRoom,
                              targetTrap, pos_z);
}

// pos is valid only on true; on false it may already have been moved.
bool TileMap::TryGetMoveToAttack(bool forIdX, bool overAir, const Vec3& startPos, const Vec3& dstPos, float radius,
                                 int startId, bool inSameAirZone, bool checkBossRoom, const TrapRange* targetTrap,
                                 float& pos) {
    const float start = Along(forIdX, startPos);
    const float along = Along(forIdX, dstPos - startPos);
    const float across = std::abs(Along(!forIdX, dstPos - startPos));
    pos = start;
    if (std::abs(along) < MapTool::FloatToler || across < MapTool::FloatToler) return false;

    const bool toPlus = along > 0.0f;
    if (!TryGetMovablePos(forIdX, overAir, toPlus, Along(forIdX, dstPos), radius, startId, Along(!forIdX, startPos),
                          checkBossRoom, pos))
        return false;
    if (inSameAirZone) return true;

    radius = std::max(radius, MinHitWallTestRadius);
    // SlideFan needs a run above zero, so a goal this near across the slide is settled by testing
    // the slide as a plain move.
    if (across <= radius) {
        return !IsBlocked(overAir, startPos, (forIdX ? kRight : kForward) * (pos - start), radius, targetTrap,
                          HitCheckFlag_None);
    }
    SlideFan fan(_tool, forIdX, startPos, dstPos, radius, pos);
    if (!fan.Narrow(GetTypedMap(overAir).GetOnOff())) return false;
    // A wall beside the goal tilts the border outward, which must not lengthen the slide past its free end.
    pos = toPlus ? std::min(pos, fan.GetSlideEnd()) : std::max(pos, fan.GetSlideEnd());
    return true;
}

// Advances `pos` toward `dstPos` along one axis as far as the body fits; false when that gains nothing.
bool TileMap::TryGetMovablePos(bool forIdX, bool overAir, bool toPlus, float dstPos, float radius, int startId,
                               float acrossPos, bool checkBossRoom, float& pos) {
    radius += DistToWallToler;
    int low, high;
    _tool.GetTileIdRange(!forIdX, acrossPos - radius, acrossPos + radius, low, high);
    const RunTable& lines = GetTypedMap(overAir).GetLines();
    const RunTable* bossRoom = checkBossRoom ? _tool.GetBossRoomLines() : nullptr;
    const auto isInMap = [&](int id) {
        return id >= 0 && id <= _tool.GetMax(forIdX) && low >= 0 && high <= _tool.GetMax(!forIdX);
    };
    const auto isFree = [&](int id) {
        return isInMap(id) && lines.IsSpanOn(forIdX, id, low, high) &&
               (!bossRoom || bossRoom->IsSpanOn(forIdX, id, low, high));
    };

    const int step = toPlus ? 1 : -1;
    // The start tile itself is not tested. The walk ends before the first id where some part of
    // the body's width is closed, outside the boss room or off the map.
    int freeId = startId;
    while (isInMap(freeId) && isFree(freeId + step)) freeId += step;

    // The body's front must stay inside the last free tile. With tiles 1 long from 0, tile 5 the
    // last free one and a widened radius of 0.6, the center stops at 6 - 0.6 = 5.4, or at dstPos
    // if that comes sooner.
    const float reachable = toPlus ? std::min(dstPos, GetTileStartPos(forIdX, freeId + 1) - radius)
                                   : std::max(dstPos, GetTileStartPos(forIdX, freeId) + radius);
    // Multiplying by step makes progress positive in both directions. A body already past the
    // reachable point gets a negative value and keeps its pos.
    if ((reachable - pos) * step < MapTool::FloatToler) return false;
    pos = reachable;
    return true;
}

}  // namespace Ostrevan::Ingame::Model
