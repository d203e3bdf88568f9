#include "battle/model/processors/local_avoidance_mngr.h"

#include <algorithm>

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/hit_circle.h"
#include "battle/model/geometry/line.h"
#include "battle/model/tilemap/tile_grid.h"
#include "battle/model/tilemap/tile_map.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {
namespace {

using GeoMath::DirXZ;

LastToFirst<Team> Teams() {
    return LastToFirst(ModelHandler::instance()->GetTeams());
}

template <class KnowsEnemies>
bool IsNaturalPusher(const UnitFlag& flags, const KnowsEnemies& knowsEnemies) {
    if (!flags.IsOn(UnitFlag::Inborn_Pusher) || flags.IsOn(LocalAvoidanceMngr::NoNaturalPusherMask)) return false;
    return !flags.IsOn(UnitFlag::Inborn_Monster) || knowsEnemies();
}

bool IsAvoiding(const Unit& unit) {
    return unit.GetLocalAvoidance() && unit.GetLocalAvoidance()->IsOnAvoiding();
}

bool FitsOnGround(TileMap& tileMap, const Unit& unit, const Vec3& pos) {
    const BoolGrid* ground = tileMap.GetGroundOnOff();
    if (!ground || unit.IsFlagOn(UnitFlag::Mask_AirMover)) return true;
    // The square's corners lie on two columns and two rows of tiles. Its far side, when it has a size, does not reach
    // into the next tile from a boundary that it ends on.
    const float radius = unit.GetPhy()->GetBodyRadius();
    const auto tile = [&](bool forIdX, float at, float to) { return tileMap.GetTileIdForPos(forIdX, at + to, to > 0); };
    const IntRange tiles = radius > 0 ? tileMap.GetTileIdRange(pos, radius)
                                      : IntRange{.min_x = tile(true, pos.x, -radius),
                                                 .max_x = tile(true, pos.x, radius),
                                                 .min_z = tile(false, pos.z, -radius),
                                                 .max_z = tile(false, pos.z, radius)};
    const int xs[] = {tiles.min_x, tiles.max_x};
    const int zs[] = {tiles.min_z, tiles.max_z};
    for (const int x : xs) {
        for (const int z : zs) {
            if (!ground->Contains(x, z) || !(*ground)(x, z)) return false;
        }
    }
    return true;
}

// The nearer of two places out of a pusher's way: beside its path, and beyond the path's end.
Vec3 GetEscapePos(const Vec3& contact, const Vec3& pathStart, const Vec3& path, float contactRatio, float clearance) {
    const Vec3 dir = DirXZ(path);
    const Vec3 pusherAtContact = pathStart + path * contactRatio;
    const Vec3 offset = contact - pusherAtContact;
    const Vec3 beyond = pathStart + path + DirXZ(offset, dir) * clearance;

    const float sideways = std::abs(GeoMath::ToBodyFrame(offset, dir).x);
    if (sideways <= LocalAvoidance::FloatToler) return beyond;
    const Vec3 beside = pusherAtContact + offset * (clearance / sideways);
    return SqrLengthXZ(beside - contact) < SqrLengthXZ(beyond - contact) ? beside : beyond;
}

}  // namespace

void LocalAvoidanceMngr::MakeCtrl(Unit* unit) {
    if (unit) LocalAvoidance::Make(_pool)->SetUnit(unit);
}

void LocalAvoidanceMngr::ResolveAvoidance(float interval) {
    if (!std::exchange(_resvd, false)) return;
    size_t unitCount = 0;
    for (Team* team : Teams()) unitCount += team->GetUnits().size();
    // Room for the whole army, so that the lists grow only with it and not with the number waiting.
    _waiting.clear();
    _waiting.reserve(unitCount);
    _waitingBoxes.Reset(unitCount);
    _found.reserve(unitCount);
    // One walk over the army finds both the waiting and those who stay put, in the same order, and takes what the
    // presses read of the latter: a large army is out of the cache by the time a second walk would come to a unit.
    _occupying.clear();
    _occupying.reserve(unitCount);
    for (Team* team : Teams()) {
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            UnitPhy* phy = unit->GetPhy();
            if (IsAvoiding(*unit)) {
                _waiting.push_back({unit, team->GetWorldMask(), phy->GetNavSector()});
            } else if (!unit->IsFlagOn(NoPusherMask)) {
                _occupying.push_back(
                    {phy->GetRootPos(), phy->GetNavRadius(), team->GetWorldMask(), phy->GetNavSector()});
            }
        }
    }
    for (size_t index = 0; index < _waiting.size(); ++index)
        _waitingBoxes.Add(static_cast<int>(index), _waiting[index].navSector);
    if (!_waiting.empty()) ReadOccupied();

    // A unit that has chosen its step presses on those after it from where that step will take it.
    for (size_t index = 0; index < _waiting.size(); ++index) {
        Unit* unit = _waiting[index].unit;
        const Vec3 center = unit->GetPhy()->GetRootPos() + unit->GetLocalAvoidance()->ApplyAvoidDelta(interval);
        const float radius = unit->GetPhy()->GetNavRadius();
        GeoMath::Sector sector;
        sector.UpdateCircleSector(center, radius);
        Press(static_cast<int>(index) + 1, _waiting[index].worldMask, center, radius, sector);
    }
}

void LocalAvoidanceMngr::ReadOccupied() {
    for (const Occupying& each : _occupying) Press(0, each.worldMask, each.center, each.radius, each.navSector);
}

void LocalAvoidanceMngr::Press(int first, int worldMask, const Vec3& center, float radius,
                               const GeoMath::Sector& sector) {
    const auto isPressed = [&](int index) { return index >= first && (_waiting[index].worldMask & worldMask); };
    for (int index : FindNear(_waitingBoxes, sector, isPressed))
        _waiting[index].unit->GetLocalAvoidance()->AddForce(center, radius);
}

void LocalAvoidanceMngr::Push(TileMap& tileMap) {
    _tileMap = &tileMap;
    ListUnits();
    AvoidLeader();
    AvoidNaturalPusher();
    AvoidBoss();
}

void LocalAvoidanceMngr::ListUnits() {
    _standing.clear();
    // The last step's list, for what the units knew of their enemies.
    std::swap(_units, _lastUnits);
    std::swap(_knows, _lastKnows);
    _units.clear();
    _knows.clear();
    const uint64_t knowCount = Unit::GetKnowEnemiesChangeCount();
    const bool knowsKept = std::exchange(_knowsCount, knowCount) == knowCount;
    size_t sideCount = 0;
    for ([[maybe_unused]] Team* team : Teams()) ++sideCount;
    _sides.resize(sideCount);
    // Only those that can be pushed wait to be placed or swept: no push ever takes the others, and the dead of a long
    // battle would otherwise be passed over by every pusher.
    _unplaced.clear();
    int side = 0;
    for (Team* team : Teams()) {
        // A team's units are listed together, and all start unswept.
        std::vector<int>& unswept = _sides[side].unswept;
        unswept.clear();
        // The flags come from the team's copies, which lie together in the order of its slots: a unit whose
        // knowledge is kept from the last list is not visited at all.
        for (auto each = LastToFirst(team->GetUnits()); each != std::default_sentinel; ++each) {
            Unit* unit = *each;
            const UnitFlag& flags = team->GetFlagsOf(each.Index());
            const bool pushable = !flags.IsOn(UnpushedMask);
            if (pushable) {
                unswept.push_back(static_cast<int>(_standing.size()));
                _unplaced.push_back(static_cast<int>(_standing.size()));
            }
            const size_t index = _standing.size();
            Knows knows = Knows::Unread;
            const auto knowsEnemies = [&] {
                if (knowsKept && index < _lastUnits.size() && _lastUnits[index] == unit) knows = _lastKnows[index];
                if (knows == Knows::Unread) knows = unit->DoesKnowEnemies() ? Knows::Yes : Knows::No;
                return knows == Knows::Yes;
            };
            _standing.push_back({.side = static_cast<uint16_t>(side),
                                 .pushable = pushable,
                                 .leaderOrBoss = flags.IsOn(UnitFlag::Inborn_LeaderOrBoss),
                                 .naturalPusher = IsNaturalPusher(flags, knowsEnemies)});
            _units.push_back(unit);
            _knows.push_back(knows);
        }
        _sides[side].team = team;
        _sides[side].worldMask = team->GetWorldMask();
        _sides[side].sweptBefore = std::exchange(_sides[side].sweptNow, false);
        if (!_sides[side].sweptBoxes) _sides[side].sweptBoxes = std::make_unique<SectorBuckets>();
        ++side;
    }
    // The nav boxes stay in their cells from step to step, and a unit's number finds its own again: no one is placed
    // yet, so a search passes over them until they are worked out anew, and looks back only by the widest worked out
    // since. Only a new count or a new origin starts the cells afresh.
    const uint64_t fieldInfo = GeoMath::Sector::GetFieldInfoCount();
    if (_keptCount != _standing.size() || _keptFieldInfo != fieldInfo) _navBoxes.Reset(_standing.size());
    _navBoxes.Renew();
    for (Side& each : _sides) each.sweptBoxes->Reset(_standing.size());
    _keptCount = _standing.size();
    _keptFieldInfo = fieldInfo;
    _found.reserve(_standing.size());
}

template <class Picks>
void LocalAvoidanceMngr::Place(std::vector<int>& unplaced, const Picks& isPushed, bool swept) {
    std::erase_if(unplaced, [&](int index) {
        if (!isPushed(index)) return false;
        swept ? Sweep(index) : Place(index);
        return true;
    });
}

void LocalAvoidanceMngr::Place(int index) {
    Standing& standing = _standing[index];
    standing.placed = true;
    // Most sides that a sweep reached in the last step are reached again. A unit shoved in this step has mostly been
    // passed by the sweeps that would reach it.
    const Side& side = _sides[standing.side];
    WorkOutBoxes(index, !standing.shoved && (side.sweptBefore || side.sweptNow));
}

void LocalAvoidanceMngr::Sweep(int index) {
    _standing[index].swept = true;
    WorkOutBoxes(index, true);
}

// A unit's physics lie far apart in memory, and a large army's step pushes them out of the cache between its first
// placing and its first sweep: so both of its boxes are worked out together, whichever comes first, when a sweep is
// likely to ask for its swept ones. They hold until it is shoved, and only whether it is placed or swept tells whether
// a search may count it.
void LocalAvoidanceMngr::WorkOutBoxes(int index, bool swept) {
    Standing& standing = _standing[index];
    UnitPhy* phy = _units[index]->GetPhy();
    if (!standing.navBoxIn) {
        standing.navBoxIn = true;
        const Vec3& next = phy->GetNextRootPos();
        standing.placedX = next.x;
        standing.placedZ = next.z;
        standing.navRadius = phy->GetNavRadius();
        standing.still = standing.naturalPusher && GeoMath::IsZeroXZ(next - phy->GetRootPos());
        _navBoxes.Replace(index, phy->GetNextNavSector());
    }
    if (!swept || standing.sweptBoxIn) return;
    standing.sweptBoxIn = true;
    SectorBuckets& sweptBoxes = *_sides[standing.side].sweptBoxes;
    // What a sweep tests first: a circle's box over its move, or a rectangle's whole box.
    if (const GeoMath::HitCircle* body = phy->GetRoundBodyDeltas())
        return sweptBoxes.Add(index, body->GetDeltaSector(false));
    for (const GeoMath::IHitCollider* collider : phy->GetHitColliderDeltas()) {
        if (collider)
            sweptBoxes.Add(index,
                           collider->IsRectangle() ? collider->GetEntireSector() : collider->GetDeltaSector(false));
    }
}

template <class Picks>
std::span<const int> LocalAvoidanceMngr::FindNear(const SectorBuckets& boxes, const GeoMath::Sector& sector,
                                                  const Picks& picks) {
    _found.clear();
    FindMore(boxes, sector, picks);
    return _found;
}

template <class Picks>
void LocalAvoidanceMngr::FindMore(const SectorBuckets& boxes, const GeoMath::Sector& sector, const Picks& picks) {
    // Mostly there are one or two, so each is put in its place as it comes, and one found again is dropped.
    boxes.Find(sector, [&](int index) {
        if (!picks(index)) return;
        _found.push_back(index);
        int* const first = _found.data();
        int* at = first + _found.size() - 1;
        for (; at != first && at[-1] > index; --at) *at = at[-1];
        *at = index;
        if (at != first && at[-1] == index) {
            std::copy(at + 1, first + _found.size(), at);
            _found.pop_back();
        }
    });
}

void LocalAvoidanceMngr::Shove(int index, Vec3 push) {
    Standing& standing = _standing[index];
    Unit* unit = _units[index];
    UnitPhy* phy = unit->GetPhy();
    const Vec3 next = phy->GetNextRootPos();
    // The model's handler asks the tile map the same, whatever the world.
    _tileMap->DoesMoveHitWall(unit->IsFlagOn(UnitFlag::Mask_AirMover), next, phy->GetBodyRadius(),
                              phy->DoesNeedKeepInBossRoom(), /*ignoreStartTiles=*/false, push, /*ignoredTrap=*/nullptr,
                              /*checkBarricades=*/false);
    // The wall test misses a wall that the body touches already, and a crowd would press it in step by step.
    if (!FitsOnGround(*_tileMap, *unit, next + push)) return;
    phy->SetNextRootPos(next + FlatXZ(push), true);
    // Its nav box stays where it is, passed over by searches, until it is worked out again.
    standing.navBoxIn = false;
    if (standing.placed) _unplaced.push_back(index);
    if (standing.sweptBoxIn) _sides[standing.side].sweptBoxes->Forget(index);
    if (standing.swept) _sides[standing.side].unswept.push_back(index);
    standing.placed = standing.sweptBoxIn = standing.swept = false;
    standing.shoved = true;
}

void LocalAvoidanceMngr::PushEnemiesOnMoving(Unit* pusher, int pusherIndex, bool pushLeader) {
    if (pusherIndex >= 0 && _standing[pusherIndex].navBoxIn && _standing[pusherIndex].still) return;
    const UnitPhy* pusherPhy = pusher->GetPhy();
    const Vec3 move = FlatXZ(pusherPhy->GetNextRootPos() - pusherPhy->GetRootPos());
    if (!GeoMath::IsZero(move)) SweepEnemies(pusher, pusherIndex, pushLeader, move);
}

void LocalAvoidanceMngr::AvoidLeader() {
    for (Team* team : Teams()) {
        Unit* leader = team->IsMonster() ? nullptr : team->GetLeaderOrBoss();
        if (leader && !leader->IsFlagOn(NoPusherMask) && leader->IsFlagOn(UnitFlag::State_MoveFrontRear))
            PushEnemiesOnMoving(leader, -1, true);
    }
}

// The units in the order listed, which is that of the teams and of their lists, from the flags read when listing: the
// pushes before change no flags.
void LocalAvoidanceMngr::AvoidNaturalPusher() {
    for (size_t index = 0; index < _standing.size(); ++index) {
        const Standing& standing = _standing[index];
        if (!standing.naturalPusher) continue;
        Unit* pusher = _units[index];
        PushEnemiesOnMoving(pusher, static_cast<int>(index), false);
        PushAfterMove(pusher, static_cast<int>(index), false, _sides[standing.side].worldMask);
    }
}

void LocalAvoidanceMngr::AvoidBoss() {
    for (Team* team : Teams()) {
        Unit* boss = team->IsMonster() ? team->GetLeaderOrBoss() : nullptr;
        if (!boss || boss->IsFlagOn(NoPusherMask)) continue;
        if (boss->IsFlagOn(UnitFlag::State_MoveFrontRear)) PushEnemiesOnMoving(boss, -1, true);
        PushAfterMove(boss, -1, true, boss->GetWorldMask());
    }
}

void LocalAvoidanceMngr::PushAfterMove(Unit* pusher, int pusherIndex, bool pushLeader, int worldMask) {
    UnitPhy* pusherPhy = pusher->GetPhy();
    // A pusher whose boxes are worked out for where it is now is read from its standing and its nav box, as the others
    // are, without a visit to its body: its next position there lacks only the height, which none of this counts.
    const Standing* placed = pusherIndex >= 0 && _standing[pusherIndex].navBoxIn ? &_standing[pusherIndex] : nullptr;
    const GeoMath::Sector* placedBox = placed ? _navBoxes.GetNewest(pusherIndex) : nullptr;
    if (!placedBox) placed = nullptr;
    const GeoMath::Sector sector = placedBox ? *placedBox : pusherPhy->GetNextNavSector();
    // Mostly every side shares the pusher's world, and then no unit's side need be asked.
    const bool everySide =
        std::ranges::all_of(_sides, [&](const Side& side) { return (side.worldMask & worldMask) != 0; });
    const auto isPushed = [&](int index) {
        return (everySide || (_sides[_standing[index].side].worldMask & worldMask)) &&
               CanBePushed(index, *pusher, pusherIndex, pushLeader);
    };
    Place(_unplaced, isPushed, false);
    // A shove moves only the unit shoved, so whether the pusher overlaps the others is known before any is shoved,
    // and only those that it overlaps are kept.
    const Vec3 pusherAt = placed ? Vec3{placed->placedX, 0, placed->placedZ} : pusherPhy->GetNextRootPos();
    const float pusherRadius = placed ? placed->navRadius : pusherPhy->GetNavRadius();
    // Only across the ground: the height of where a unit stood counts for none of this.
    const auto toPusherOf = [&](const Standing& standing) {
        return pusherAt - Vec3{standing.placedX, pusherAt.y, standing.placedZ};
    };
    const auto overlapOf = [&](const Standing& standing) {
        return pusherRadius + standing.navRadius - LengthXZ(toPusherOf(standing));
    };
    const auto isOverlapped = [&](int index) {
        const Standing& standing = _standing[index];
        return standing.placed && isPushed(index) && overlapOf(standing) > 0.0f;
    };
    for (int index : FindNear(_navBoxes, sector, isOverlapped)) {
        const Standing& standing = _standing[index];
        const Vec3 toPusher = toPusherOf(standing);
        Shove(index, -DirXZ(toPusher, _units[index]->GetPhy()->GetNextRootForwardXZNorm()) * overlapOf(standing));
    }
}

void LocalAvoidanceMngr::SweepEnemies(Unit* pusher, int pusherIndex, bool pushLeader, const Vec3& move) {
    const UnitPhy* pusherPhy = pusher->GetPhy();
    const Vec3 start = pusherPhy->GetRootPos();

    // The band lies at the pusher's own height: the sweep is also tested against the heights of bodies.
    const float radius = pusherPhy->GetBodyRadius();
    const Vec3 path = move + DirXZ(move) * radius;
    const GeoMath::Line band(start, path, radius);
    const int worldMask = pusher->GetWorldMask();
    const int allianceId = pusher->GetAllianceId();
    const auto isEnemySide = [&](const Team& team) {
        return (team.GetWorldMask() & worldMask) && team.GetAllianceId() != allianceId;
    };
    const auto canBePushed = [&](int index) { return CanBePushed(index, *pusher, pusherIndex, pushLeader); };
    // Those left unswept on a side are all of its team.
    for (Side& side : _sides) {
        if (!isEnemySide(*side.team)) continue;
        side.sweptNow = true;
        Place(side.unswept, canBePushed, true);
    }
    // The boxes looked at are all of enemy sides.
    const auto mayBePushed = [&](int index) {
        if (!canBePushed(index)) return false;
        UnitPhy* phy = _units[index]->GetPhy();
        return !phy->HasBodySectorSum() || phy->GetBodyDeltaSectorSum().DoesOverlap(band.GetSector());
    };
    _found.clear();
    for (const Side& side : _sides) {
        if (isEnemySide(*side.team)) FindMore(*side.sweptBoxes, band.GetSector(), mayBePushed);
    }
    for (int index : std::span<const int>(_found)) {
        UnitPhy* phy = _units[index]->GetPhy();
        const GeoMath::HitColliders colliders = phy->GetHitColliderDeltas();
        float ratio = 1.0f;
        if (!band.DoesHitFirstOnDelta(colliders, false, ratio)) continue;

        const Vec3 contact = LerpUnclamped(phy->GetRootPos(), phy->GetNextRootPos(), ratio);
        const Vec3 goal = GetEscapePos(contact, start, path, ratio, radius + phy->GetBodyRadius());
        Shove(index, goal - phy->GetNextRootPos());
    }
}

}  // namespace Ostrevan::Ingame::Model
