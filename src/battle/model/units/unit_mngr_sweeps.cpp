// The unit manager's queries and orders that cover the whole battle.

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_detector_ctrl.h"
#include "battle/model/units/i_monster_group.h"
#include "battle/model/units/i_roaming.h"
#include "battle/model/units/i_spawner.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_mngr.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

namespace {

// Worlds and monster teams are sorted out per team, so visit has to judge only the unit itself.
// Dead units are handed over too, and each caller must pass them by.
template <class Visit>
void ForEachMonster(const std::vector<Team*>& teams, int worldMask, Visit visit) {
    for (const Team* team : LastToFirst(teams)) {
        if (!team->IsMonster() || !team->SharesWorld(worldMask)) continue;
        for (Unit* unit : LastToFirst(team->GetUnits())) visit(unit);
    }
}

// Distance is taken on the ground plane, squared to spare a root, and the edge is outside. With
// radius 5, offsets of 3 and 3 give 18 < 25 and count, while 3 and 4 give 25 and do not. A radius
// of 0 matches nothing.
bool IsWithin(const Unit& unit, const Vec3& pos, float radius) {
    return SqrLengthXZ(unit.GetPhy()->GetRootPos() - pos) < radius * radius;
}

void Stun(Unit* unit, float duration, const Setting::ImpactParam* impactParam) {
    if (impactParam) {
        ModelHandler::instance()->StartStun(unit, impactParam, duration, kForward, unit->GetId());
    } else {
        ModelHandler::instance()->StartStun(unit, duration, unit->GetId());
    }
}

}  // namespace

bool UnitMngr::AreThereEnemies(int worldMask, const Vec3& pos, float radius, int allianceId) const {
    for (const Team* team : LastToFirst(_teams)) {
        if (!team->SharesWorld(worldMask) || team->GetAllianceId() == allianceId) continue;
        for (const Unit* unit : LastToFirst(team->GetUnits())) {
            if (!unit->IsFlagOn(UncountedEnemyMask) && IsWithin(*unit, pos, radius)) return true;
        }
    }
    return false;
}

// Looks across all worlds, unlike AreThereEnemies. Without a team of mine, alliance 0 stands in
// for my side.
bool UnitMngr::HasDefenseModeEnemies() const {
    const Team* myTeam = GetTeam(_myTeamId);
    const int myAllianceId = myTeam ? myTeam->GetAllianceId() : 0;
    for (const Team* team : LastToFirst(_teams)) {
        if (team->GetAllianceId() == myAllianceId) continue;
        // A wave still to come counts as an enemy even when none of the team's units are on the
        // field.
        if (team->GetSpawner() && team->GetSpawner()->HasMoreSpawn()) return true;
        for (const Unit* unit : LastToFirst(team->GetUnits())) {
            if (!unit->IsFlagOn(UncountedEnemyMask)) return true;
        }
    }
    return false;
}

void UnitMngr::KillNormalMonsters(int worldMask) {
    ForEachMonster(_teams, worldMask, [](Unit* unit) {
        if (!unit->IsFlagOn(KillNormalMonstersIgnoreMask)) unit->Kill();
    });
}

void UnitMngr::KillGoldBoxs(int worldMask) {
    ForEachMonster(_teams, worldMask, [](Unit* unit) {
        if (unit->IsFlagOn(UnitFlag::State_Die) || !unit->GetUnitData()->IsGoldBox()) return;
        ModelHandler::instance()->StartDie(unit, unit->GetTeamId(), /*deathFall=*/false, /*instant=*/false,
                                           /*canActivateBerserker=*/false, /*toHideGoldBox=*/true);
    });
}

void UnitMngr::StunMonsters(int worldMask, int /*dealerTeamId*/, const Vec3& pos, float radius, float stunDuration,
                            const Setting::ImpactParam* impactParam, bool includeBoss, bool includeRoamers,
                            bool includeTraps) {
    // Dead units are always spared. Leaving out traps adds the flag for units that cannot move, so
    // with includeBoss true and includeTraps false the mask is State_Die and Inborn_NoMove.
    const uint64_t sparedMask =
        UnitFlag::State_Die | (includeBoss ? 0 : UnitFlag::Inborn_Boss) | (includeTraps ? 0 : UnitFlag::Inborn_NoMove);
    ForEachMonster(_teams, worldMask, [&](Unit* unit) {
        if (unit->IsFlagOn(sparedMask) || (!includeRoamers && unit->IsRoamer())) return;
        if (IsWithin(*unit, pos, radius)) Stun(unit, stunDuration, impactParam);
    });
}

void UnitMngr::RestartRoamers(int worldMask, float duration, const Setting::ImpactParam* impactParam) {
    ForEachMonster(_teams, worldMask, [&](Unit* unit) {
        if (unit->IsFlagOn(NoRoamerRestartMask) || !unit->IsRoamer()) return;
        // The stun, the roaming and the detector get the same duration, so a change to one should
        // keep the others in step.
        Stun(unit, duration, impactParam);
        if (IMonsterGroup* group = unit->GetMonsterGroup()) group->GroupAd(false);
        if (IRoaming* roaming = unit->GetRoaming()) roaming->ResvStart(duration);
        if (IDetectorCtrl* detector = unit->GetDetectorCtrl()) detector->ResvStart(duration);
    });
}

// Walks the teams itself because ForEachMonster hands out only units, and a team can have a
// spawner of its own besides those of its units.
void UnitMngr::SpawnerOnOff(int worldMask, bool onOff, bool byUnitEvent) {
    for (const Team* team : LastToFirst(_teams)) {
        if (!team->IsMonster() || !team->SharesWorld(worldMask)) continue;
        if (ISpawner* spawner = team->GetSpawner()) spawner->SpawnOnOff(onOff, byUnitEvent);
        for (const Unit* unit : LastToFirst(team->GetUnits())) {
            if (ISpawner* spawner = unit->GetSpawner()) spawner->SpawnOnOff(onOff, byUnitEvent);
        }
    }
}

void UnitMngr::ShowExplorerIcon(bool onOff) {
    ForEachUnit([&](Unit* unit) { unit->GetView()->ShowExplorerIcon(onOff); });
}

bool UnitMngr::TryGetUnitRange(float& posMin_x, float& posMax_x, float& posMin_z, float& posMax_z) const {
    bool found = false;
    Vec3 min = kZero3;
    Vec3 max = kZero3;
    ForEachUnit([&](const Unit* unit) {
        const Vec3& pos = unit->GetPhy()->GetRootPos();
        // The first unit seeds both corners. Starting from zero would pull the origin into the
        // range: units at x 10 and 14 must give 10 to 14, not 0 to 14. With no units, all four
        // outputs are 0 and the result is false.
        min = found ? glm::min(min, pos) : pos;
        max = found ? glm::max(max, pos) : pos;
        found = true;
    });
    posMin_x = min.x;
    posMax_x = max.x;
    posMin_z = min.z;
    posMax_z = max.z;
    return found;
}

// One team still waiting is enough to ask for another check: with one leader inside and another
// dead, missing or outside, needNextCheck ends true. It stays false once every team that is not a
// monster team is marked, or if there is none.
void UnitMngr::CheckLeaderInBossRoom(bool& needNextCheck) {
    needNextCheck = false;
    for (Team* team : LastToFirst(_teams)) {
        if (team->IsMonster() || team->IsLeaderInBossRoom()) continue;
        Unit* leader = team->GetLeaderOrBoss();
        if (leader && !leader->IsFlagOn(UnitFlag::State_Die) && leader->GetPhy()->DoesNeedKeepInBossRoom()) {
            SetLeaderInBossRoom(team);
        } else {
            needNextCheck = true;
        }
    }
}

void UnitMngr::SetLeaderInBossRoom(Team* team) {
    if (!team) return;
    team->SetLeaderInBossRoom();
    for (const Team* enemies : LastToFirst(_teams)) {
        // Enemies are told by alliance here, not by being monsters, so roaming units of a rival
        // player team in the same world hear of it too.
        if (!enemies->SharesWorld(team->GetWorldMask()) || enemies->GetAllianceId() == team->GetAllianceId()) continue;
        for (const Unit* unit : LastToFirst(enemies->GetUnits())) {
            if (IRoaming* roaming = unit->GetRoaming()) roaming->LeaderMeetsBoss();
        }
    }
}

bool UnitMngr::UpdateBossTimeBuff(float time) {
    bool anyRose = false;
    for (const Team* team : LastToFirst(_teams)) {
        Unit* boss = team->IsMonster() ? team->GetLeaderOrBoss() : nullptr;
        // The compound assignment calls the update for every living boss. A short-circuiting ||
        // with anyRose first would skip the remaining bosses once one had risen.
        if (boss && !boss->IsFlagOn(UnitFlag::State_Die)) anyRose |= boss->GetStat()->UpdateBossTimeBuff(time);
    }
    return anyRose;
}

}  // namespace Ostrevan::Ingame::Model
