/*
 * Takes a unit that has joined its team and gets it ready to act at a given place. InitUnit keeps
 * a fixed order: route, controls, skills and groups come first, then body and view, then HP, map
 * role and buffs. The step for the player's leader comes last, because its arrival either ends a
 * revival or calls back the survivors that SaveData holds. _args decides which of the optional
 * steps apply.
 */
#include "battle/model/common/model_handler.h"
#include "battle/model/common/save_data.h"
#include "battle/model/spawn/bldg_group.h"
#include "battle/model/summon/summon.h"
#include "battle/model/units/i_bonus_buff_ctrl.h"
#include "battle/model/units/i_field_mob_spawner.h"
#include "battle/model/units/i_hero_spawner.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/i_spawn_pos_selector.h"
#include "battle/model/units/i_spawner.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/i_wyvel_spawner.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/team.h"
#include "battle/model/units/team_buff_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"

// What every summoned unit goes through once its place is known.
namespace Ostrevan::Ingame::Model {

namespace {

// Only the player's team was saved; an enemy of the same kind must not take a survivor's HP.
void RestoreSavedHp(Unit* unit) {
    if (!unit->IsMyTeam()) return;
    // The entry is popped and not just read, so that two survivors with the same id each take
    // their own HP.
    if (const auto saved = SaveData::instance()->PopUnitData(unit->GetUnitData()->id))
        unit->GetStat()->SetHp(saved->hp);
}

void ShowHp(Unit* unit) {
    const float hpRatio = unit->GetStat()->GetHpRatio();
    unit->GetView()->ShowUiHp(unit->GetStat()->GetHp(), hpRatio);
    // ShowHp is left out for units that no hit can harm, for those that die by a number of hits,
    // and in a defence battle.
    const bool losesHp = !unit->IsFlagOn(UnitFlag::Inborn_NoHit) && !unit->GetUnitData()->hasDeadHitCount;
    if (losesHp && !ModelHandler::instance()->IsDefenseMode()) unit->GetView()->ShowHp(hpRatio);
}

void FinishRevival(Unit* leader) {
    IModelHandler* model = ModelHandler::instance();
    // InitUnit takes a leader for a revived one while this position is set, so it is cleared
    // before the next arrival.
    model->ClearMyLeaderDeadPos();
    model->ApplyHeal(leader, leader->GetStat()->GetMaxHp(), leader->GetTeamId(), false, false);
    if (Sp* sp = leader->GetSp()) {
        // The field is a change from full SP. With -0.25 and a maximum of 50 the ratio is 0.75,
        // which gives 37.5, and adding 0.5 rounds it to 38.
        const float ratio = leader->GetUnitData()->spRatioChangeAtRevival + 1;
        const auto amount = static_cast<float>(ToInt(ratio * static_cast<float>(sp->GetMaxSp()) + 0.5f));
        sp->SetSpAfterRevival(amount);
        leader->GetView()->ShowSpChange(amount);
    }
    leader->GetView()->StartReviveFxSound();
}

void RecallSurvivors(Unit* leader, const Team& team) {
    const SaveData& saved = *SaveData::instance();
    if (!saved.HasData()) return;
    // SummonDeck::ResetMngr spawned no Wyvel in this case, so its cool-down goes on from the saved
    // value.
    if (!saved.IsWyvelAlive() && team.GetWyvelSpawner()) {
        team.GetWyvelSpawner()->StartRespawnCool(saved.GetWyvelRespawnCool());
    }
    ModelHandler::instance()->SummonSavedUnits(leader);
}

}  // namespace

void Summon::InitUnit(Unit* unit, const Vec3& pos, const Vec3& forward) {
    IModelHandler* model = ModelHandler::instance();
    Team* team = model->GetTeam(_args.teamId);  // The unit has just joined it.
    const bool hasSummonAction = unit->GetUnitData()->hasSummonAction;

    // This goes before AttachUnitCtrls, so that mob prefabs taken from the map are already in
    // spawnData when the controls are attached.
    AttachRoaming(unit);
    model->AttachUnitCtrls(unit, team);
    unit->SummonReady();
    InitSkills(unit, team);
    JoinGroups(unit);

    // With the ground at 0, a unit placed at height 3 is above it. If it has a summon action, its
    // shadow is hidden at first; if it has none, it starts to fall at once.
    const bool aboveGround = pos.y - model->GetPosY(unit->GetWorldMask(), pos) > FloatToler;
    if (hasSummonAction) unit->SetSummoning(true);
    unit->GetPhy()->InitRootPos(pos);
    unit->GetPhy()->InitRootForward(forward);
    unit->SetTarget(nullptr, false);

    unit->GetView()->SummonBody();
    unit->GetView()->StartSummon();
    unit->GetView()->ShadowOnOff(!hasSummonAction || !aboveGround);
    // HP is restored before it is shown, so the display starts from the survivor's value.
    RestoreSavedHp(unit);
    ShowHp(unit);

    InitMapRole(unit, team);
    if (IBonusBuffCtrl* buffs = team->GetBonusBuffCtrl()) buffs->ApplyAllBuffsToUnit(unit);
    if (ITeamBuffCtrl* buffs = team->GetTeamBuffCtrl()) buffs->ApplyAllBuffsToUnit(unit);

    // A summon animation does both by its own events.
    if (!hasSummonAction) {
        const Unit* leader = team->GetLeaderOrBoss();
        if (unit->IsWyvel() && leader) leader->GetSkillCtrl()->ClearWyvelRespawnCool();
        if (aboveGround) model->StartFreefall(unit);
    }

    // Survivors are called only when no death position is set, so a revival does not bring them in
    // again.
    if (unit->IsMyLeader()) model->HasMyLeaderDeadPos() ? FinishRevival(unit) : RecallSurvivors(unit, *team);
}

void Summon::AttachRoaming(Unit* unit) const {
    IModelHandler* model = ModelHandler::instance();
    // A field mob takes its route from its own place alone; squad, monster group and guard data
    // are then not looked at.
    if (_args.fieldMobSpawner) {
        const Setting::FieldMob* place = _args.fieldMobSpawner->GetData();
        if (!place) return;
        if (place->HasUseMapSpawnData()) {
            unit->GetUnitData()->spawnData.SetMobPrefabs(place->GetUseMapSpawnPrefabs(), place->GetUseMapWaveInterval(),
                                                         true);
        }
        if (!place->waypoints.empty() || !place->waypointTurns.empty()) {
            model->AttachRoaming(unit, place->waypoints, place->waypointTurns, place->activeRoamerInBossRoom);
        }
        return;
    }
    // Members of a squad get no route here, even when there is guard data.
    if (_args.squad) return;

    // The first of a wave walks the route, if there is one, and the others trail it.
    const bool isGuard = _guardData && !_guardData->waypoints.empty();
    // JoinGroups runs later, so the first unit of a wave finds no member yet and takes the route
    // itself. Those after it find that unit and follow.
    if (Unit* first = _args.monsterGroup ? model->GetUnit(_args.monsterGroup->GetFirstMemberId()) : nullptr) {
        model->AttachGroupRoaming(unit, first, isGuard);
    } else if (isGuard) {
        static const std::vector<Setting::WaypointTurn> kNoTurns;
        model->AttachRoaming(unit, _guardData->waypoints, kNoTurns, false);
    }
}

void Summon::InitSkills(Unit* unit, const Team* team) const {
    ISkillCtrl* skills = unit->GetSkillCtrl();
    if (_args.cardsForLeader) skills->SetCards(_args.cardsForLeader);
    skills->MakeCool();
    if (!unit->IsLeaderOrBoss()) return;
    // The team keeps the number of survivors for each card, which SpawnCard raises, so a leader
    // that arrives later takes over the present counts.
    for (int card = team->GetSummonCardCount() - 1; card >= 0; --card) {
        skills->SetSummonCoolUpCount(card, team->GetSurvivorCount(card));
    }
}

void Summon::JoinGroups(Unit* unit) const {
    // A group's spawners wait for it to advance.
    if (ISpawner* spawner = unit->GetSpawner()) {
        spawner->SetButtonInfo(_args.buttonInfo);
        spawner->SpawnOnOff(!IsGrouped(), false);
    }

    UnitId* id = unit->GetId();
    // Each link is set on both sides: the unit learns its group, and the group learns the unit's
    // id. A squad takes precedence over a monster group, while the other links can go with either.
    if (_args.bldgGroup) {
        unit->SetBldgGroup(_args.bldgGroup);
        _args.bldgGroup->AddUnit(id);
    }
    if (_args.squad) {
        unit->SetSquad(_args.squad);
        _args.squad->AddUnit(id);
    } else if (_args.monsterGroup) {
        unit->SetMonsterGroup(_args.monsterGroup);
        _args.monsterGroup->AddUnit(id);
    }
    if (_args.fieldMobSpawner) {
        unit->SetFieldMobSpawner(_args.fieldMobSpawner);
        _args.fieldMobSpawner->SetUnitId(id);
    }
    if (_args.heroSpawner) {
        unit->SetHeroSpawner(_args.heroSpawner);
        _args.heroSpawner->SetHero(id);
    }
}

void Summon::InitMapRole(Unit* unit, const Team* team) const {
    IModelHandler* model = ModelHandler::instance();
    const Setting::UnitData& data = *unit->GetUnitData();
    if (unit->IsFlagOn(UnitFlag::Inborn_Switch)) model->MakeSwitch(unit, /*locked=*/IsGrouped());
    if (unit->IsFlagOn(UnitFlag::Inborn_MapObject | UnitFlag::Inborn_Obstacle)) {
        model->MakeTrap(unit, /*changeGroundToWall=*/_args.isDefenseBldg);
    }
    if (data.barricade) model->MakeBarricade(unit);
    if (data.spawnData.shareSpawnPosDir && team->GetSpawnPosSelector()) team->GetSpawnPosSelector()->AddSpawnPos(unit);

    // A defence building cannot act while it is being built, and the view shows the same time.
    if (_args.isDefenseBldg && data.buildTime > 0) {
        unit->SetNoActionTime(data.buildTime);
        unit->GetView()->ShowBuildTime(data.buildTime);
    }
}

}  // namespace Ostrevan::Ingame::Model
