#include "battle/model/processors/local_avoidance_mngr.h"

#include "battle/model/geometry/line.h"
#include "battle/model/model_handler.h"
#include "battle/model/tilemap/tile_grid.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {
namespace {

using GeoMath::DirXZ;

LastToFirst<Team> Teams() {
    return LastToFirst(ModelHandler::instance()->GetTeams());
}

bool IsAvoiding(const Unit& unit) {
    return unit.GetLocalAvoidance() && unit.GetLocalAvoidance()->IsOnAvoiding();
}

bool CanBePushed(const Unit& unit, const Unit& pusher, bool pushLeader) {
    return &unit != &pusher && !unit.IsFlagOn(LocalAvoidanceMngr::UnpushedMask) &&
           (pushLeader || !unit.IsLeaderOrBoss());
}

bool FitsOnGround(const Unit& unit, const Vec3& pos) {
    IModelHandler* model = ModelHandler::instance();
    const int world = unit.GetWorldMask();
    const BoolGrid* ground = model->GetGroundOnOff(world);
    if (!ground || unit.IsFlagOn(UnitFlag::Mask_AirMover)) return true;
    const float radius = unit.GetPhy()->GetBodyRadius();
    for (const float toX : {-radius, radius}) {
        for (const float toZ : {-radius, radius}) {
            const int x = model->GetTileIdForPos(world, true, pos.x + toX, toX > 0);
            const int z = model->GetTileIdForPos(world, false, pos.z + toZ, toZ > 0);
            if (!ground->Contains(x, z) || !(*ground)(x, z)) return false;
        }
    }
    return true;
}

// Moves the unit's next position by `push`, or as far as the walls let it.
void Shove(Unit& unit, int worldMask, Vec3 push) {
    UnitPhy* phy = unit.GetPhy();
    const Vec3 next = phy->GetNextRootPos();
    ModelHandler::instance()->DoesMoveHitWall(worldMask, unit.IsFlagOn(UnitFlag::Mask_AirMover), next,
                                              phy->GetBodyRadius(), phy->DoesNeedKeepInBossRoom(), false, push);
    // The wall test misses a wall that the body touches already, and a crowd would press it in step by step.
    if (FitsOnGround(unit, next + push)) phy->SetNextRootPos(next + FlatXZ(push), true);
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
    _waiting.clear();
    for (Team* team : Teams()) {
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            if (IsAvoiding(*unit)) _waiting.push_back({unit, team->GetWorldMask(), unit->GetPhy()->GetNavSector()});
        }
    }
    ReadOccupied();

    // A unit that has chosen its step presses on those after it from where that step will take it.
    for (size_t index = 0; index < _waiting.size(); ++index) {
        Unit* unit = _waiting[index].unit;
        const Vec3 center = unit->GetPhy()->GetRootPos() + unit->GetLocalAvoidance()->ApplyAvoidDelta(interval);
        const float radius = unit->GetPhy()->GetNavRadius();
        GeoMath::Sector sector;
        sector.UpdateCircleSector(center, radius);
        Press(std::span(_waiting).subspan(index + 1), _waiting[index].worldMask, center, radius, sector);
    }
}

void LocalAvoidanceMngr::ReadOccupied() {
    for (Team* team : Teams()) {
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            if (IsAvoiding(*unit) || unit->IsFlagOn(NoPusherMask)) continue;
            UnitPhy* phy = unit->GetPhy();
            Press(_waiting, team->GetWorldMask(), phy->GetRootPos(), phy->GetNavRadius(), phy->GetNavSector());
        }
    }
}

void LocalAvoidanceMngr::Press(std::span<const Waiting> units, int worldMask, const Vec3& center, float radius,
                               const GeoMath::Sector& sector) {
    for (const Waiting& waiting : units) {
        if ((waiting.worldMask & worldMask) && waiting.navSector.DoesOverlap(sector))
            waiting.unit->GetLocalAvoidance()->AddForce(center, radius);
    }
}

void LocalAvoidanceMngr::AvoidLeader() {
    for (Team* team : Teams()) {
        Unit* leader = team->IsMonster() ? nullptr : team->GetLeaderOrBoss();
        if (leader && !leader->IsFlagOn(NoPusherMask) && leader->IsFlagOn(UnitFlag::State_MoveFrontRear))
            PushEnemiesOnMoving(leader, true);
    }
}

void LocalAvoidanceMngr::AvoidNaturalPusher() {
    for (Team* team : Teams()) {
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            if (!unit->IsFlagOn(UnitFlag::Inborn_Pusher) || unit->IsFlagOn(NoNaturalPusherMask)) continue;
            if (unit->IsMonster() && !unit->DoesKnowEnemies()) continue;
            PushEnemiesOnMoving(unit, false);
            PushAfterMove(unit, false);
        }
    }
}

void LocalAvoidanceMngr::AvoidBoss() {
    for (Team* team : Teams()) {
        Unit* boss = team->IsMonster() ? team->GetLeaderOrBoss() : nullptr;
        if (!boss || boss->IsFlagOn(NoPusherMask)) continue;
        if (boss->IsFlagOn(UnitFlag::State_MoveFrontRear)) PushEnemiesOnMoving(boss, true);
        PushAfterMove(boss, true);
    }
}

void LocalAvoidanceMngr::PushAfterMove(Unit* pusher, bool pushLeader) {
    UnitPhy* pusherPhy = pusher->GetPhy();
    const GeoMath::Sector sector = pusherPhy->GetNextNavSector();
    const int worldMask = pusher->GetWorldMask();
    for (Team* team : Teams()) {
        if (!(team->GetWorldMask() & worldMask)) continue;
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            UnitPhy* phy = unit->GetPhy();
            if (!CanBePushed(*unit, *pusher, pushLeader) || !phy->GetNextNavSector().DoesOverlap(sector)) continue;
            const Vec3 toPusher = pusherPhy->GetNextRootPos() - phy->GetNextRootPos();
            const float overlap = pusherPhy->GetNavRadius() + phy->GetNavRadius() - LengthXZ(toPusher);
            if (overlap > 0.0f) Shove(*unit, worldMask, -DirXZ(toPusher, phy->GetNextRootForwardXZNorm()) * overlap);
        }
    }
}

void LocalAvoidanceMngr::PushEnemiesOnMoving(Unit* pusher, bool pushLeader) {
    const UnitPhy* pusherPhy = pusher->GetPhy();
    const Vec3 start = pusherPhy->GetRootPos();
    const Vec3 move = FlatXZ(pusherPhy->GetNextRootPos() - start);
    if (GeoMath::IsZero(move)) return;

    // The band lies at the pusher's own height: the sweep is also tested against the heights of bodies.
    const float radius = pusherPhy->GetBodyRadius();
    const Vec3 path = move + DirXZ(move) * radius;
    const GeoMath::Line band(start, path, radius);
    for (Team* team : Teams()) {
        if (!(team->GetWorldMask() & pusher->GetWorldMask()) || team->GetAllianceId() == pusher->GetAllianceId())
            continue;
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            UnitPhy* phy = unit->GetPhy();
            if (!CanBePushed(*unit, *pusher, pushLeader)) continue;
            const GeoMath::HitColliders colliders = phy->GetHitColliderDeltas();
            if (phy->HasBodySectorSum() && !phy->GetBodyDeltaSectorSum().DoesOverlap(band.GetSector())) continue;
            float ratio = 1.0f;
            if (!band.DoesHitFirstOnDelta(colliders, false, ratio)) continue;

            const Vec3 contact = LerpUnclamped(phy->GetRootPos(), phy->GetNextRootPos(), ratio);
            const Vec3 goal = GetEscapePos(contact, start, path, ratio, radius + phy->GetBodyRadius());
            Shove(*unit, pusher->GetWorldMask(), goal - phy->GetNextRootPos());
        }
    }
}

}  // namespace Ostrevan::Ingame::Model
