/*
 * Runs a unit's death from the fatal moment to the removal of the unit. SetUnit reports the deaths
 * that decide the battle and attaches the process to the unit. The remaining work waits for
 * ResumePhyCtrl and is done once. An instant death then removes the unit directly, while the end
 * of a fall or of the animation sets a time that CountTimer compares with the model's clock.
 */
#include "battle/model/combat/die.h"

#include <ranges>

#include "battle/model/common/model_handler.h"
#include "battle/model/spawn/bldg_group.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_barricade.h"
#include "battle/model/units/i_bonus_buff_ctrl.h"
#include "battle/model/units/i_detector_ctrl.h"
#include "battle/model/units/i_field_mob_spawner.h"
#include "battle/model/units/i_hero_spawner.h"
#include "battle/model/units/i_levitation.h"
#include "battle/model/units/i_monster_group.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/i_spawner.h"
#include "battle/model/units/i_wyvel_spawner.h"
#include "battle/model/units/team.h"
#include "battle/model/units/trap.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

namespace {

// Bodies go by the model's clock, so that they leave on the same step at any frame rate.
float StepTime() {
    const auto* model = ModelHandler::instance();
    return model ? model->GetStepTime() : 0;
}

}  // namespace

namespace {

const Setting::FieldMob* GetFieldMob(const Unit& unit) {
    return unit.GetFieldMobSpawner() ? unit.GetFieldMobSpawner()->GetData() : nullptr;
}

Vec3 GetBodyCenter(const Unit& unit) {
    return unit.AtMark(unit.GetView()->GetUnitParts()->GetCenter());
}

// The unit stops blocking and producing, and its bars go.
void LeaveField(Unit& unit) {
    if (IBarricade* barricade = unit.GetBarricade()) barricade->Destroy();
    if (ModelHandler::instance()->IsDefenseMode()) {
        if (ITrap* trap = unit.GetTrap()) trap->Destroy();
        if (ISpawner* spawner = unit.GetSpawner()) spawner->Destroy();
    }
    if (ILevitation* levitation = unit.GetLevitation()) levitation->StartDown();

    View::UnitView& view = *unit.GetView();
    // Units that cannot be hit, or that die by a count of hits, keep their health bar as it is.
    if (!unit.IsFlagOn(UnitFlag::Inborn_NoHit) && !unit.GetStat()->HasDeadHitCount()) view.ShowHp(0);
    view.HideSummonTime();
    view.HideBuildTime();
}

// Triggers, the defence mode's victory, and the unit's groups.
void TellStage(Unit& unit) {
    IModelHandler& model = *ModelHandler::instance();
    model.TriggerDeadToSpawn(unit.GetWorldMask(), unit.GetModelId(), GetFieldMob(unit));
    if (unit.IsFlagOn(UnitFlag::Inborn_WaveBase)) model.TriggerWaveBaseDeadToSpawn(unit.GetWorldMask());
    // Comes after the triggers, so that an enemy they have already brought in can still hold back
    // the victory.
    if (model.IsDefenseMode() && unit.IsMonster() && !model.HasDefenseModeEnemies()) model.ShowResult(true, nullptr);

    if (IBldgGroup* group = unit.GetBldgGroup()) group->RemoveUnit(unit.GetId());
    if (IMonsterGroup* group = unit.GetMonsterGroup()) group->RemoveUnit(unit.GetId());
}

void DropMarbles(const Unit& unit) {
    const Setting::UnitData& data = *unit.GetUnitData();
    const Vec3 pos = unit.AtMark(data.missileHitPos.get());
    ModelHandler::instance()->MakeMarbles(unit.GetWorldMask(), data.marbleHpUp, data.marbleSpUp, data.marbleHpUpRatio,
                                          data.marbleSpUpRatio, pos);
}

// Respawn cool-downs, head counts and the kill log.
void TellTeam(const Unit& unit) {
    IModelHandler& model = *ModelHandler::instance();
    if (Team* team = model.GetTeam(unit.GetTeamId())) {
        const float respawnCool = unit.GetUnitData()->respawnCool;
        if (unit.IsWyvel() && team->GetWyvelSpawner()) team->GetWyvelSpawner()->StartRespawnCool(respawnCool);
        if (IHeroSpawner* heroSpawner = unit.GetHeroSpawner()) heroSpawner->StartRevivalCool(unit.GetId(), respawnCool);
        // A unit with a negative card index leaves the survivor counts alone.
        if (unit.GetCardIndex() >= 0) team->DecSurvivorCount(unit.GetCardIndex());
        model.SetBadBattleUnitCount(unit.GetTeamId());
    }
    View::IViewHandler* view = View::ViewHandler::instance();
    if (view && !unit.IsFlagOn(UnitFlag::Inborn_NoMove)) view->AddKillLog(unit.IsMonster());
}

}  // namespace

void Die::SetUnit(Unit& unit, int dealerTeamId, bool deathFall, bool instant, bool toHideGoldBox) {
    _owner = &unit;
    // Must be read before SetDie puts this death in place of the old one. If the old one has done
    // its work, this one inherits that, so a unit killed instantly during its death animation does
    // not drop its rewards twice.
    _started = unit.GetDie() && unit.GetDie()->IsStarted();
    // The object comes from a pool and may hold values of an earlier death, so the state is set
    // afresh here. _removeTime may stay stale, because it is read only while _hasRemoveTime is
    // true.
    _hasRemoveTime = false;
    _dealerTeamId = dealerTeamId;
    _instant = instant;
    _deathFall = deathFall;
    _deathFallEnd = false;
    _deathFallDownRestTime = DeathFallDownTime;
    // Sinks the body by its own height plus the margin within the fall time of one second. A body
    // 2 high moves at 8.7 per second and ends 8.7 lower.
    _deathFallDownSpeed = unit.GetUnitData()->bodyHeight + DeathFallDownHeightMargin;
    _toHideGoldBox = toHideGoldBox;

    ReportToBattle(unit);
    unit.SetDie(this);
    AddToOwner();
}

// The deaths that decide the battle stop its clock, and leave their place for the camera and a revival.
void Die::ReportToBattle(Unit& unit) const {
    IModelHandler& model = *ModelHandler::instance();
    const Vec3 pos = unit.GetPhy()->GetRootPos();
    if (unit.IsLeader()) {
        if (_deathFall) {
            model.ClearMyLeaderDeadPos();
            // Nobody comes back from a fall, and the health he fell with is no more his: his panel empties, as the
            // bar over his head does, or it would show him whole while the battle is lost.
            unit.GetView()->ShowUiHp(0, 0);
            View::IViewHandler* view = View::ViewHandler::instance();
            if (view && unit.IsMyLeader()) view->ShowLeaderFell();
        } else {
            // Only an ordinary death pauses the clock here. A falling leader keeps it running
            // until UpdatePhy has finished the sinking.
            model.PauseClock();
            View::IViewHandler* view = View::ViewHandler::instance();
            if (view && model.IsTimeOver()) view->ShowTimeOver();
            model.SetMyLeaderDeadPos(pos, unit.GetPhy()->GetRootForwardXZNorm());
        }
        model.SetMyLeaderDeadStartPos(pos);
    }
    if (!_deathFall && unit.IsFlagOn(UnitFlag::Inborn_WaveBase)) model.SetWaveBaseDead(unit.GetWorldMask(), pos);
    if (unit.IsBoss()) {
        model.PausePlayTimeByBossDeath();
        model.SetBossDeadPos(pos);
    }
}

void Die::ResumePhyCtrl() {
    if (!_owner) return;
    Unit& unit = *_owner;
    // The flag goes up before the work, so a call made from within that work does not repeat it. A
    // death that replaces this one in the meantime also sees the work as taken and skips it.
    if (!std::exchange(_started, true)) {
        LeaveField(unit);
        TellStage(unit);
        StopActing(unit);
        DropMarbles(unit);
        TellTeam(unit);
        DropRewards(unit);
    }
    // A trigger may have replaced this death in the meantime.
    if (_instant && _owner == &unit) Remove();
}

void Die::StopActing(Unit& unit) {
    if (IActionCtrl* actionCtrl = unit.GetActionCtrl()) StopProcs(*actionCtrl);
    if (ISkillCtrl* skillCtrl = unit.GetSkillCtrl()) skillCtrl->StopSkill(false, false);
    unit.GetView()->Die();
    if (unit.IsFlagOn(UnitFlag::Inborn_Switch)) unit.GetView()->HideSwitchFx();
    if (IDetectorCtrl* detector = unit.GetDetectorCtrl()) detector->Destroy();
}

// Processors of type Die are spared, this one among them: stopping it here would end the death in
// the middle of its own work. Empty entries are skipped.
void Die::StopProcs(IActionCtrl& actionCtrl) {
    for (IUnitProcessor* proc : actionCtrl.GetProcs() | std::views::reverse) {
        if (proc && proc->GetActionType() != ActionType::Die) proc->Stop();
    }
}

void Die::DropRewards(Unit& unit) const {
    // A fall, or a request to hide the box, forfeits both the mimic's reward and the box's.
    const bool rewards = !_deathFall && !_toHideGoldBox;
    const Setting::FieldMob* fieldMob = GetFieldMob(unit);
    if (rewards && fieldMob && fieldMob->mimic) ModelHandler::instance()->GetMimicReward(GetBodyCenter(unit));

    int boxIndex = 0;
    // The mimic's reward above does not depend on this index, so a unit without a gold box can
    // still give it.
    if (!unit.GetUnitData()->TryGetGoldBoxIndex(boxIndex)) return;
    if (rewards) ModelHandler::instance()->GetBoxReward(boxIndex, GetBodyCenter(unit));
    Node* body = unit.GetView()->GetUnitViewData()->switchViewData.switchBody;
    if (_toHideGoldBox && body) body->SetActive(false);
}

void Die::UpdatePhy(float interval) {
    if (!_owner || !_deathFall) return;
    UnitPhy& phy = *_owner->GetPhy();
    phy.SetNextRootPos(phy.GetRootPos() - kUp * (_deathFallDownSpeed * interval), false);
    _deathFallDownRestTime -= interval;
    // A rest of exactly 0 ends the fall. With steps of 0.25 the one second is used up after four
    // of them.
    if (_deathFallDownRestTime > 0) return;

    // Clearing _deathFall stops the sinking, while _deathFallEnd keeps IsDeathFall true, so
    // DieMngr does not let a second fall replace this one.
    _deathFall = false;
    _deathFallEnd = true;
    // A leader gets no remove time here; the clock stops instead.
    if (_owner->IsLeader()) {
        ModelHandler::instance()->PauseClock();
        ModelHandler::instance()->ClearMyLeaderDeadPos();
    } else if (!_hasRemoveTime) {
        // A time already set by the animation's end is kept. Otherwise a fall ending at 10.0 on
        // the model's clock removes the body from 12.1 on.
        RemoveAt(StepTime() + RemoveDelayAfterDeathFallEnd);
    }
}

void Die::RecvAnimEvent(Setting::AnimEventType type, int, float) {
    if (type != Setting::AnimEventType::DieEnd || !_owner) return;
    // The bonus goes to the team of the dealer. This stands before the switch test below, so a
    // switch that stays on the map can grant one too.
    if (_owner->GetUnitData()->hasBonus) {
        const Team* killers = ModelHandler::instance()->GetTeam(_dealerTeamId);
        if (killers && killers->GetBonusBuffCtrl()) killers->GetBonusBuffCtrl()->AddNewBonus(_owner->GetUnitData());
    }

    // A pulled switch stays on the map.
    if (_owner->IsFlagOn(UnitFlag::Inborn_Switch)) return;
    const bool atOnce = _owner->IsFlagOn(UnitFlag::Inborn_Leader | UnitFlag::Inborn_MapObject);
    // Zero is a time the clock has already reached, so removal comes with the next CountTimer once
    // the death has started. RemoveDelay affects only the other units.
    RemoveAt(atOnce ? 0 : StepTime() + RemoveDelay);
}

// Only notes the time, and a later call replaces an earlier one. CountTimer does the removing.
void Die::RemoveAt(float stepTime) {
    _hasRemoveTime = true;
    _removeTime = stepTime;
}

void Die::CountTimer(float) {
    if (!_owner) return Stop();
    // Waiting for _started keeps a unit from vanishing before its drops, counts and triggers are
    // done, even when its time has come.
    if (_started && _hasRemoveTime && _removeTime <= StepTime()) Remove();
}

void Die::Remove() {
    // The unit is taken out first, because Stop ends this process and none of its fields may be
    // relied on afterwards.
    Unit* unit = _owner;
    Stop();
    ModelHandler::instance()->DestroyUnit(unit);
}

void Die::Release() {
    // A replacing death has already set itself on the unit, and clearing the pointer then would
    // make the unit look as if no death were running.
    if (_owner && _owner->GetDie() == this) _owner->SetDie(nullptr);
}

}  // namespace Ostrevan::Ingame::Model
