/*
 * Works out the position and facing for each kind of summon and hands them to InitUnit. The unit
 * is made before its place is worked out, because its body radius and data can bear on it. Cards
 * and the Wyvel go through SpawnBeside, and skills scatter their units around a centre. A
 * missile's unit exists already and only joins its team here.
 */
#include <algorithm>

#include "battle/model/common/model_handler.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/summon/summon.h"
#include "battle/model/units/i_field_mob_spawner.h"
#include "battle/model/units/i_targeting.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/setup/records/unit_data.h"
#include "engine/math/random.h"

// Where each kind of summon puts its unit.
namespace Ostrevan::Ingame::Model {

namespace {

// An area too narrow for the body leaves no choice, so the unit goes to the middle. A half width
// of 3 with a margin of 0.8 gives -2.2 to 2.2.
float RandomWithin(float halfExtent) {
    return halfExtent > 0 ? Random::Range(-halfExtent, halfExtent) : 0;
}

Vec3 FindLandablePos(const Unit* unit, const Unit* pivot, const Vec3& center, const Vec3& offset) {
    return ModelHandler::instance()->GetClosestLandablePos(unit->GetWorldMask(),
                                                           unit->IsFlagOn(UnitFlag::Mask_AirMover), center, offset,
                                                           unit->GetPhy()->GetBodyRadius(), pivot->GetTrap());
}

// A random place within `radius` of the offset that, where there is room, is not on top of the centre.
Vec3 Scatter(const Unit* unit, const Unit* pivot, const Vec3& center, const Vec3& offset, float radius,
             const Vec3& fallbackDir) {
    if (radius <= Summon::FloatToler) return FindLandablePos(unit, pivot, center, offset);

    Vec3 dir = RandomDirXZ();
    if (GeoMath::IsZero(dir)) dir = Normalized(fallbackDir);
    // Radii of 0.5 and 2 give a clearance of 1. The first try asks for it only when there is no
    // offset to move the unit off the centre.
    const float clearance = 2 * std::min(pivot->GetPhy()->GetBodyRadius(), unit->GetPhy()->GetBodyRadius());
    const float minDist = offset == kZero3 ? clearance : 0;
    // The radius is too small for the clearance, so the unit goes to its very edge.
    if (minDist >= radius) return FindLandablePos(unit, pivot, center, offset + dir * radius);

    const Vec3 first = FindLandablePos(unit, pivot, center, offset + dir * Random::Range(minDist, radius));
    // The landable place can lie nearer to the centre than the one asked for, so the distance is
    // measured again. If it is too near, a second try uses the full radius, and the farther of the
    // two is kept.
    if (SqrLength(first - center) >= clearance * clearance) return first;

    if (offset.x * dir.x < 0 || offset.z * dir.z < 0) dir = -dir;
    const Vec3 second = FindLandablePos(unit, pivot, center, offset + dir * radius);
    return SqrLength(second - center) > SqrLength(first - center) ? second : first;
}

}  // namespace

Unit* Summon::MakeUnit(int level, float maxHpRatio) const {
    const Setting::FieldMob* place = _args.fieldMobSpawner ? _args.fieldMobSpawner->GetData() : nullptr;
    return ModelHandler::instance()->MakeUnit(_args.modelId, _args.teamId, _ingameId, _args.roleType, _args.goal,
                                              place && place->AreMinionTrapMobs(), level, maxHpRatio);
}

void Summon::SpawnToPos() {
    if (Unit* unit = MakeUnit()) InitUnit(unit, _args.pos, _args.forward);
}

void Summon::SpawnToRect() {
    const Unit* summoner = _summonerCache.GetUnit();
    Unit* unit = summoner && _spawnRect ? MakeUnit() : nullptr;
    if (!unit) return;

    const float margin = unit->GetPhy()->GetBodyRadius() + DistToWallToler;
    const float x = RandomWithin(_spawnRect->halfWidth - margin);
    const float z = RandomWithin(_spawnRect->halfLength - margin);
    const Vec3 forward = summoner->GetPhy()->GetRootForwardXZNorm();
    // The rectangle is given in the summoner's own axes, so its centre and look direction are
    // turned by the summoner's facing.
    const Quat turn = LookRotation(forward);
    InitUnit(unit, summoner->GetPhy()->GetLastOnGroundPos() + turn * (_spawnRect->center + Vec3(x, 0, z)),
             GeoMath::IsZero(_spawnRect->lookDir) ? forward : turn * _spawnRect->lookDir);
}

void Summon::SpawnCard() {
    Unit* summoner = _summonerCache.GetUnit();
    Team* team = ModelHandler::instance()->GetTeam(_args.teamId);
    Unit* unit = summoner && team ? MakeUnit() : nullptr;
    if (!unit) return;
    // SaveUnits uses this index to tell a card's unit from others that are not saved.
    unit->SetCardIndex(_cardIndex);
    SpawnBeside(summoner, unit);
    team->IncSurvivorCount(_cardIndex);
}

void Summon::SpawnWyvel() {
    Unit* summoner = _summonerCache.GetUnit();
    // A Wyvel needs a living summoner, while a card only needs one that the cache still finds.
    if (Unit* unit = IsDead(summoner) ? nullptr : MakeUnit()) SpawnBeside(summoner, unit);
}

void Summon::SpawnBeside(Unit* summoner, Unit* unit) {
    const UnitPhy& phy = *summoner->GetPhy();
    const Vec3 offset = LookRotation(phy.GetRootForwardXZNorm()) * unit->GetUnitData()->summonPos;
    const Vec3 pos = FindLandablePos(unit, summoner, phy.GetLastOnGroundPos(), offset);
    InitUnit(unit, pos, summoner->GetTargeting()->GetMyMenInitLookDir(pos));
}

void Summon::SpawnParam() {
    const Unit* summoner = _summonerCache.GetUnit();
    if (!summoner || !_summonParam) return;
    const Setting::SummonUnitParam& param = *_summonParam;
    Unit* unit = MakeUnit(GetLevel(&param, summoner), param.maxHpRatio);
    if (!unit) return;

    const Unit* leader =
        param.nearLeader ? ModelHandler::instance()->GetTeam(_args.teamId)->GetLeaderOrBoss() : nullptr;
    // A dead or missing leader is replaced by the summoner. Even then nearLeader keeps nearTarget
    // switched off.
    const Unit* pivot = IsDead(leader) ? summoner : leader;
    const bool nearTarget = param.nearTarget && !param.nearLeader;
    const Vec3 base = pivot->GetPhy()->GetLastOnGroundPos();
    const Vec3 baseForward = pivot->GetPhy()->GetRootForwardXZNorm();
    const Vec3 target = pivot->GetTargetPos();

    Vec3 offset = kZero3;
    // An offset that has only a height counts as none.
    if (std::abs(param.offset.x) > FloatToler || std::abs(param.offset.z) > FloatToler) {
        offset = GeoMath::YawOnto(param.offsetToTarget ? target - base : baseForward) * param.offset;
    }
    const Vec3 center = nearTarget ? target : base;
    const Vec3 other = nearTarget ? base : target;
    // A fixed unit stands exactly where it is asked for, with no scatter and no search for a
    // landable place.
    const Vec3 pos =
        IsFixed(unit) ? center + offset : Scatter(unit, pivot, center, offset, param.radius, other - center);
    // A unit placed near the target turns to it, unless it stands right on it and there is no
    // direction to take.
    InitUnit(unit, pos, nearTarget && !GeoMath::IsZero(target - pos) ? target - pos : baseForward);
}

void Summon::InitMissileUnit() {
    // The pointer is taken out first, so this reservation cannot set up the same unit twice.
    Unit* unit = std::exchange(_missileUnit, nullptr);
    if (!unit) return;
    // This must come before InitUnit, which expects the unit to be in its team.
    ModelHandler::instance()->AddUnitToTeam(unit, _args.teamId, _ingameId, _args.roleType, _args.goal,
                                            GetLevel(_summonParam, _summonerCache.GetUnit()));
    InitUnit(unit, _args.pos, _args.forward);
}

}  // namespace Ostrevan::Ingame::Model
