// The facade gives teams and summoned units their controllers.

#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

// Gives a monster team just the spawn position selector and the summed buff control; other teams
// go on to get bonus buffs and the leader aura.
void ModelHandlerImpl::AttachTeamCtrls(Team* team) {
    if (!team) return;
    _mngrs->spawnPosSelectorMngr.MakeCtrl(team);
    _mngrs->buffUpDownMngr.MakeSumCtrl(team);
    if (team->IsMonster()) return;
    _mngrs->bonusBuffCtrlMngr.MakeCtrl(team);
    _mngrs->leaderAuraMngr.MakeCtrl(team);
}

// Every unit gets the common controllers first; then the path splits. A leader goes to
// AttachLeaderCtrls and returns before local avoidance is made, while a follower is tied to the
// leader that its team has at this moment.
void ModelHandlerImpl::AttachUnitCtrls(Unit* unit, Team* team) {
    if (!unit) return;
    ModelMngrs& m = *_mngrs;
    HistoryUnit* historyUnit = m.targetingHistory.MakeUnit();
    unit->SetTargetingHistoryItems(historyUnit, m.targetingHistory.MakeRecorder());
    // Teams of 3 and 4 units and a null team give 1 + 3 + 4 + 0 = 8. A unit already listed in its
    // team is counted twice, which only reserves one place too many.
    size_t unitCount = 1;  // The new one may not be in its team yet.
    for (const Team* each : GetTeams()) unitCount += each ? each->GetUnits().size() : 0;
    m.lookTargetMngr.Reserve(unitCount);
    m.lookingTargetMngr.Reserve(unitCount);
    m.dealMngr.Reserve(unitCount);
    m.zeroUpdateMngr.Reserve(unitCount);
    m.dieMngr.Reserve(unitCount);
    // Whatever a unit may be put through, a step finds room made for it, though the first of its kind may come late.
    m.airborneMngr.ReserveFor(unitCount);
    m.freefallMngr.ReserveFor(unitCount);
    m.knockbackMngr.ReserveFor(unitCount);
    m.leapAttackMngr.ReserveFor(unitCount);
    m.moveMngr.ReserveFor(unitCount);
    m.moveFrontRearMngr.ReserveFor(unitCount);
    m.moveIntoFieldMngr.ReserveFor(unitCount);
    m.noMoveMngr.ReserveFor(unitCount);
    m.panicMngr.ReserveFor(unitCount);
    m.rushMngr.ReserveFor(unitCount);
    m.shockMngr.ReserveFor(unitCount);
    m.stunMngr.ReserveFor(unitCount);
    m.moverInTileMapMngr.Make(unit);
    m.actionCtrlMngr.MakeCtrl(unit);
    m.targetingMngr.MakeCtrl(unit);
    m.skillCtrlMngr.MakeCtrl(unit);
    m.alertCtrlMngr.MakeCtrl(unit);
    m.dealOnHitMngr.MakeCtrl(unit);
    m.buffUpDownMngr.MakeUnitCtrl(unit);
    m.marbleUnitMngr.MakeCtrl(unit);
    if (!unit->GetUnitData()->detectArcs.empty()) m.detectorCtrlMngr.MakeCtrl(unit);
    AttachSpawner(unit);
    if (unit->GetUnitData()->berserker) m.berserkerMngr.MakeBerserker(unit);

    if (unit->IsLeader()) return AttachLeaderCtrls(unit, team);
    if (unit->IsFlagOn(UnitFlag::Inborn_Boss | UnitFlag::Inborn_NoMove)) return;
    m.localAvoidanceMngr.MakeCtrl(unit);
    // Without a team or a leader the unit stays unattached here; once a leader is attached,
    // AttachLeaderCtrls goes through the team's members and ties them to him.
    Unit* leader = team ? team->GetLeaderOrBoss() : nullptr;
    if (!leader || unit->IsMonster()) return;
    AttachFollowerCtrls(unit, leader);
    if (m.moveToInputMngr && !unit->GetUnitData()->bodyguard) m.moveToInputMngr->MakeCtrl(unit);
}

// A unit that still holds a spawner has it reset, so no second one is made. Where the record sets
// both kinds, the squad spawner wins.
void ModelHandlerImpl::AttachSpawner(Unit* unit) {
    const Setting::UnitData& data = *unit->GetUnitData();
    if (!data.hasSquadSpawner && !data.hasSpawner) return;
    if (ISpawner* fromLastLife = unit->GetSpawner()) {
        fromLastLife->Reset();
    } else if (data.hasSquadSpawner) {
        _mngrs->squadSpawnerMngr.MakeCtrl(unit);
    } else {
        _mngrs->spawnerMngr.MakeCtrl(unit);
    }
}

// May run again for the same unit when its leader changes, so the old mode is destroyed before one
// bound to the new leader is made. With moveToInputMngr present no following mode is made, but a
// bodyguard still gets his bodyguarding.
void ModelHandlerImpl::AttachFollowerCtrls(Unit* unit, Unit* leader) {
    if (IFollowingMode* following = unit->GetFollowingMode()) following->Destroy();
    if (!_mngrs->moveToInputMngr) _mngrs->followingModeMngr.MakeCtrl(unit, leader);
    if (!unit->GetUnitData()->bodyguard) return;
    if (IBodyguarding* bodyguarding = unit->GetBodyguarding()) bodyguarding->Destroy();
    _mngrs->bodyguardingMngr.MakeCtrl(unit, leader);
}

void ModelHandlerImpl::AttachLeaderCtrls(Unit* leader, const Team* team) {
    if (_mngrs->moveToInputMngr) {
        _mngrs->moveToInputMngr->MakeCtrl(leader);
    } else {
        _mngrs->followedModeMngr.MakeCtrl(leader);
        // The new mode starts from the follow setting held in the input cache, so a leader who
        // comes in late keeps to the player's last choice.
        if (IFollowedMode* followed = leader->GetFollowedMode())
            followed->Activate(_mngrs->userInputCache.GetFollowOnOff());
    }
    if (!team) return;
    // A revived leader takes over those who followed the last one.
    for (Unit* member : LastToFirst(team->GetUnits())) {
        if (member != leader && !member->IsFlagOn(UnitFlag::Inborn_NoMove)) AttachFollowerCtrls(member, leader);
    }
}

}  // namespace Ostrevan::Ingame::Model
