#include "battle/model/tilemap/move_step.h"

#include "battle/model/geometry/plane.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

using GeoMath::DirXZ;
using GeoMath::IsZero;
using GeoMath::IsZeroXZ;

void TileMap::UpdateMove(IMoverInTileMap* mover, bool, bool toEnemy, const Vec3& toPos, float speed, float duration,
                         const TrapRange* targetTrap) {
    if (mover) MoveStep(*this, *mover, toEnemy, toPos, speed, duration, targetTrap).Run();
}

MoveStep::MoveStep(TileMap& map, IMoverInTileMap& mover, bool toEnemy, const Vec3& toPos, float speed, float duration,
                   const TrapRange* targetTrap)
    : _map(map),
      _mover(mover),
      _targetTrap(targetTrap),
      _route(map, mover, toPos, targetTrap),
      _toNonTrapEnemy(toEnemy && !targetTrap),
      _duration(duration),
      _radius(mover.GetBodyRadius()),
      _pos(_route.start),
      _moveDist(speed * duration) {}

void MoveStep::Run() {
    if (_map.HasStraightMoveLine(_mover.IsAirUnit(), _pos, _route.goal, _radius, nullptr, _targetTrap)) {
        UpdateMovePosOnStraightLine();
        KeepZones(TileMap::NullZoneId, TileMap::NullZoneId);
        // With a goal tile still on record, the missing zones would later read as "no path to that tile".
        _mover.SetTargetTileTag(0);
        return;
    }

    const bool hasPath = _route.FindZones();
    _mover.SetTargetTileTag(TileMap::CalcTileTag(_route.goalTile.x, _route.goalTile.z));
    if (hasPath) {
        WalkPath();
    } else {
        UpdatePathlessMovePos();
        KeepZones(TileMap::NullZoneId, TileMap::NullZoneId);
    }
}

void MoveStep::WalkPath() {
    TileZone& dstZone = *_route.dstZone;
    bool keepsTurnPos = _route.keepsTurnPos;
    for (const TileZone* zone = _route.startZone; zone != &dstZone; keepsTurnPos = false) {
        const TileLink& link = *_route.layer.GetFirstLink(*zone, dstZone);
        const Vec3 turnPos = keepsTurnPos ? _mover.GetTileTurnPos() : GetTurnPos(link);
        if (StepBackIntoZone(*zone, turnPos)) {
            KeepZones(zone->id, dstZone.id);
            return;
        }
        if (SqrLengthXZ(turnPos - _pos) >= _moveDist * _moveDist) {
            const Vec3 dir = DirXZ(turnPos - _pos);
            RecordNextMovePos(_pos + dir * _moveDist, dir);
            KeepZones(zone->id, dstZone.id);
            // An escalator carries the mover off its line, so there the point is chosen anew every step.
            if (!_mover.IsInEscalator()) _mover.SetTileTurnPos(turnPos);
            return;
        }
        PassThrough(turnPos);
        zone = _route.layer.GetZone(link.intoZoneId);
    }
    UpdateMovePosInDstZone(dstZone);
    KeepZones(dstZone.id, dstZone.id);
}

void MoveStep::UpdateMovePosOnStraightLine() {
    Vec3 dst = _route.goal;
    if (_toNonTrapEnemy) {
        bool inRange;
        dst = _pos + TileMap::GetLineOfSightDelta(_pos, dst, _mover.GetToTargetMoveStopDist(), inRange);
    }
    const Vec3 dir = DirXZ(dst - _pos);
    const bool arrives = IsZero(dir) || SqrLengthXZ(dst - _pos) <= _moveDist * _moveDist;
    RecordNextMovePos(arrives ? Vec3(dst.x, _pos.y, dst.z) : _pos + dir * _moveDist, dir);
}

// A goal close to the zone's bounds is approached from the nearest point at which the whole body is inside.
void MoveStep::UpdateMovePosInDstZone(const TileZone& dstZone) {
    Vec3 inside(_route.goal.x, _pos.y, _route.goal.z);
    const bool atBoundary_x = IsDstAtZoneBoundary(dstZone.posMin_x, dstZone.posMax_x, inside.x);
    const bool atBoundary_z = IsDstAtZoneBoundary(dstZone.posMin_z, dstZone.posMax_z, inside.z);
    if (StepBackIntoZone(dstZone, atBoundary_x || atBoundary_z ? inside : _route.goal)) return;
    if (atBoundary_x || atBoundary_z) {
        const Vec3 dir = DirXZ(inside - _pos);
        if (!IsZero(dir) && SqrLengthXZ(inside - _pos) > _moveDist * _moveDist) {
            RecordNextMovePos(_pos + dir * _moveDist, dir);
            return;
        }
        PassThrough(inside);
    }
    UpdateMovePosOnStraightLine();
}

bool MoveStep::IsDstAtZoneBoundary(float zoneMin, float zoneMax, float& toPoint) const {
    const float low = zoneMin + (_radius + TileMap::DistToWallToler);
    const float high = zoneMax - (_radius + TileMap::DistToWallToler);
    const bool tooNarrow = high - low < MapTool::FloatToler;
    if (!tooNarrow && low <= toPoint && toPoint <= high) return false;
    toPoint = tooNarrow ? (low + high) * 0.5f : Clamp(toPoint, low, high);
    return true;
}

// Inside a zone every tile is walkable, but the part of a body beyond its bounds may pass over a wall or a pit. Such
// a body walks its leg up to the wall, then steps back into the zone with the rest of the step.
bool MoveStep::StepBackIntoZone(const TileZone& zone, const Vec3& legEnd) {
    const auto insideOf = [&](Vec3 pos) {
        IsDstAtZoneBoundary(zone.posMin_x, zone.posMax_x, pos.x);
        IsDstAtZoneBoundary(zone.posMin_z, zone.posMax_z, pos.z);
        return pos;
    };
    if (IsZeroXZ(insideOf(_pos) - _pos)) return false;

    Vec3 leg = FlatXZ(legEnd - _pos);
    if (SqrLength(leg) > _moveDist * _moveDist) leg = DirXZ(leg) * _moveDist;
    const int mask = GetBossRoomMask(_mover) |
                     (_mover.CanMoveOverTrap() ? TileMap::HitCheckFlag_NoTrap : TileMap::HitCheckFlag_None);
    // The body itself, not the margin that walkers keep from walls.
    float ratio;
    Vec3 normal;
    if (!_map.TryGetHitWall(_mover.IsAirUnit(), _pos, leg, _radius, nullptr, ratio, normal, mask, 0)) return false;

    PassThrough(_pos + leg * ratio);
    const Vec3 inside = insideOf(_pos);
    const Vec3 dir = DirXZ(inside - _pos);
    if (SqrLengthXZ(inside - _pos) > _moveDist * _moveDist) {
        RecordNextMovePos(_pos + dir * _moveDist, dir);
        return true;
    }
    PassThrough(inside);
    return false;
}

Vec3 MoveStep::GetTurnPos(const TileLink& link) const {
    const float x =
        GetTurnPoint(_map.GetTileStartPos(true, link.min_x), _map.GetTileStartPos(true, link.max_x + 1), _pos.x);
    const float z =
        GetTurnPoint(_map.GetTileStartPos(false, link.min_z), _map.GetTileStartPos(false, link.max_z + 1), _pos.z);
    return {x, _pos.y, z};
}

// A mover that is level with the link keeps its line. Others spread over the link, so that a crowd does not walk in
// single file; the leader of a group keeps to the middle half, which leaves room for its group on both sides.
float MoveStep::GetTurnPoint(float linkMin, float linkMax, float pos) const {
    constexpr float kLeaderSpread = 0.25f;
    const float clearance = _radius + TileMap::DistToWallToler;
    if (linkMax - linkMin < 2.0f * clearance + MapTool::FloatToler) return (linkMin + linkMax) * 0.5f;

    const float low = linkMin + clearance;
    const float high = linkMax - clearance;
    if (linkMin <= pos && pos <= linkMax) return Clamp(pos, low, high);
    if (_mover.IsGroupLeader())
        return (low + high) * 0.5f + (high - low) * Random::Range(-kLeaderSpread, kLeaderSpread);
    return Random::Range(low, high);
}

void MoveStep::UpdatePathlessMovePos() {
    _mover.SetNoPath();
    if (!_targetTrap && _mover.IsAirUnit()) return;

    Vec3 toWall = FlatXZ(_route.goal - _pos);
    const Vec3 dir = DirXZ(toWall);
    _map.DoesMoveHitWall_withMask(_mover.IsAirUnit(), _pos, _radius, nullptr, toWall, GetBossRoomMask(_mover), 0);
    if (_moveDist < MapTool::FloatToler || SqrLength(toWall) >= _moveDist * _moveDist) {
        RecordNextMovePos(_pos + dir * _moveDist, dir);
        return;
    }
    _pos += toWall;
    _moveDist -= Length(toWall);
    SlideTowardGoal(dir);
}

// At the brink of a gap with the goal in view, takes the shorter of the two slides that bring the goal closer.
void MoveStep::SlideTowardGoal(const Vec3& dir) {
    const Vec3& goal = _route.goal;
    const TileId tile = _map._tool.GetValidTileIdForPos(_pos);
    const bool sameAir = _map.GetTypedMap(true).IsInSameZone(tile, _route.goalTile);
    if (!sameAir && !_map.HasLineOfSight(true, _pos, goal, _radius, nullptr, _targetTrap, false, false)) {
        RecordNextMovePos(_pos, dir);
        return;
    }

    const bool overAir = _mover.IsAirUnit();
    const bool checkBossRoom = _mover.DoesNeedKeepInBossRoom();
    float x, z;
    const bool canSlide_x =
        _map.TryGetMoveToAttackX(overAir, _pos, goal, _radius, tile.x, sameAir, checkBossRoom, _targetTrap, x);
    const bool canSlide_z =
        _map.TryGetMoveToAttackZ(overAir, _pos, goal, _radius, tile.z, sameAir, checkBossRoom, _targetTrap, z);
    if (!canSlide_x && !canSlide_z) {
        RecordNextMovePos(_pos, dir);
        return;
    }
    const bool alongZ = canSlide_z && (!canSlide_x || std::abs(x - _pos.x) > std::abs(z - _pos.z));
    const float slide = alongZ ? z - _pos.z : x - _pos.x;
    const Vec3 slideDir = (alongZ ? kForward : kRight) * Sign(slide);
    RecordNextMovePos(_pos + slideDir * std::min(std::abs(slide), _moveDist), slideDir);
}

void MoveStep::PassThrough(const Vec3& point) {
    const Vec3 dir = DirXZ(point - _pos);
    if (!IsZero(dir)) _mover.SetNextRootForwardXZNorm(dir);
    _moveDist -= LengthXZ(point - _pos);
    _pos = point;
}

void MoveStep::RecordNextMovePos(Vec3 pos, const Vec3& rootForwardXZNorm) {
    if (_mover.IsInEscalator()) {
        Vec3 drift = _mover.GetEscalatorDirXZNorm() * (_mover.GetEscalatorSpeed() * _duration);
        _map.DoesMoveHitWall_withMask(_mover.IsAirUnit(), pos, _radius, nullptr, drift, GetBossRoomMask(_mover), 0);
        pos += drift;
    }
    _mover.SetNextRootPos(pos);
    if (!IsZero(rootForwardXZNorm)) _mover.SetNextRootForwardXZNorm(rootForwardXZNorm);
    const TileId tile = _map._tool.GetValidTileIdForPos(pos);
    _mover.SetMoveTileTag(TileMap::CalcTileTag(tile.x, tile.z));
}

void MoveStep::KeepZones(int zoneId, int targetZoneId) {
    _mover.SetTileZone(static_cast<int>(_route.layer.GetMapType()), _route.layer.GetMapDirtySeq(), zoneId,
                       targetZoneId);
    _mover.ClearTileTurnPos();
}

}  // namespace Ostrevan::Ingame::Model
