/*
 * Reads the scene manager's types and the static tables to answer questions about a battle and to
 * configure its two teams. The query functions return 0 or false when no rule applies, and the
 * setters then leave the teams as they are. SetUnitLevels and the two buff functions expect teams
 * that already exist. Buff controllers are built here, and their ownership passes to the team they
 * serve.
 */
#include "battle/setup/builder/battle_rules.h"

#include "battle/model/units/team.h"
#include "battle/model/units/team_buff_ctrl.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "core/tables/db_buff.h"
#include "core/tables/db_racing.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_tower_tier.h"
#include "core/tables/db_stage_type.h"
#include "core/tables/db_tier.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::Control {

using Model::TeamBuffCtrl;
using Setting::ImpactType;
using EnemyLvType = SceneMngr::EnemyLvType;

namespace {

// A buffType of 0 or less means nothing was bought, and a type without a table row adds nothing
// either.
void AddShopBuff(TeamBuffCtrl& buffs, ImpactType impactType, int buffType) {
    const DbBuff_Record* buff = buffType > 0 ? DbBuff::instance()->GetRecord(buffType) : nullptr;
    if (buff) buffs.AddBuff(impactType, buff->GetFloat(DbBuff::Float::statVal));
}

}  // namespace

// Levels count from 1, hence the minus one: with stage_min 101, level 1 is row 101 and level 3 is
// row 103.
int GetStageRowId(const SceneMngr& scenes) {
    return DbStageType::instance()->GetInt(scenes.GetSceneType(), DbStageType::Int::stage_min) +
           scenes.GetSceneLevel() - 1;
}

// Types without a stage table of their own, such as Multi, give 0.
int GetStageUnitLevel(const SceneMngr& scenes) {
    switch (scenes.GetUiType()) {
        case SceneMngr::UiType::Single:
            return DbStage::instance()->GetInt(GetStageRowId(scenes), DbStage::Int::level_unit);
        case SceneMngr::UiType::Tower:
            return DbStageTower::instance()->GetInt(scenes.GetStageId(), DbStageTower::Int::level_unit);
        case SceneMngr::UiType::Sprint:
            return DbStageSprint::instance()->GetInt(scenes.GetStageId(), DbStageSprint::Int::level_unit);
        default: return 0;
    }
}

int GetTimeLimit() {
    const SceneMngr* scenes = SceneMngr::instance();
    using enum SceneMngr::TimeLimitType;
    // A missing scene manager is mapped to None, which falls to the default, so the cases below
    // can dereference scenes freely.
    switch (scenes ? scenes->GetTimeLimitType() : None) {
        case Stage: return DbStage::instance()->GetInt(scenes->GetStageId(), DbStage::Int::limit_time);
        case Racing: return DbRacing::instance()->GetInt(scenes->GetSceneLevel(), DbRacing::Int::limit_time);
        case Tower: return DbStageTower::instance()->GetInt(scenes->GetStageId(), DbStageTower::Int::limit_time);
        default: return 0;
    }
}

// Both the scene and the player's progress must allow it: the mimic type has to be Stage, and
// progress for this scene type has to accept the current level.
bool CanMimic() {
    const SceneMngr* scenes = SceneMngr::instance();
    User* user = CurrentUser();
    if (!scenes || !user || scenes->GetMimicType() != SceneMngr::MimicType::Stage) return false;
    const Progress* progress = user->GetProgress(scenes->GetSceneType());
    return progress && progress->CanGetMimic(scenes->GetSceneLevel());
}

void SetUnitLevels(Model::Team& myTeam, Model::Team& monsterTeam, const User* user) {
    const SceneMngr* scenes = SceneMngr::instance();
    if (!scenes) return;
    const int stageId = scenes->GetStageId();
    const int unitLevel = GetStageUnitLevel(*scenes);
    // The monsters are configured first because the Limited case further down reads their default
    // level to cap the player's units.
    switch (scenes->GetEnemyLvType()) {
        case EnemyLvType::None: break;
        case EnemyLvType::Stage: monsterTeam.SetStageId(stageId, unitLevel); break;
        case EnemyLvType::Racing: monsterTeam.SetRacingId(scenes->GetSceneLevel()); break;
        case EnemyLvType::Sprint: monsterTeam.SetSprintId(stageId, unitLevel); break;
        case EnemyLvType::Tower: {
            // The extra levels follow the player's own infinite tower tier, and are 0 when nobody
            // is signed in.
            const int levelAdd =
                user ? DbStageTowerTier::instance()->GetInt(user->infiniteTower.tier, DbStageTowerTier::Int::levelAdd)
                     : 0;
            monsterTeam.SetTowerId(stageId, unitLevel, levelAdd);
            myTeam.SetSpUpInTower(stageId);
            break;
        }
    }

    switch (scenes->GetUnitLvType()) {
        case SceneMngr::UnitLvType::None: break;
        // Fixed uses the scene level itself as the unit level, so scene level 12 means level 12.
        case SceneMngr::UnitLvType::Fixed: myTeam.SetUnitLvFixed(scenes->GetSceneLevel()); break;
        case SceneMngr::UnitLvType::Limited: myTeam.SetUnitLvLimit(monsterTeam.GetDefaultUnitLevel()); break;
    }
}

void AddTeamBuffs(Model::Team& myTeam, bool tutorialBuffs, Model::BuffIdMaker& buffIdMaker) {
    const SceneMngr* scenes = SceneMngr::instance();
    // The early return leaves the team without a new controller. When only tutorialBuffs is set, a
    // controller is attached and the two calls below add nothing to it.
    if (!scenes || (scenes->GetAtkBuffType() <= 0 && scenes->GetHpBuffType() <= 0 && !tutorialBuffs)) return;
    auto buffs = std::make_unique<TeamBuffCtrl>(&myTeam, buffIdMaker);
    AddShopBuff(*buffs, ImpactType::Atk, scenes->GetAtkBuffType());
    AddShopBuff(*buffs, ImpactType::Hp, scenes->GetHpBuffType());
    myTeam.SetTeamBuffCtrl(std::move(buffs));
}

// Needs an enemy with a league of the scene's type, so a stage battle, whose request has no enemy,
// returns early. If the tier has no table row, the team still gets a controller, just an empty
// one.
void AddMonsterTeamDebuffs(Model::Team& monsterTeam, const User* enemy, Model::BuffIdMaker& buffIdMaker) {
    const SceneMngr* scenes = SceneMngr::instance();
    const League* league = scenes && enemy ? enemy->GetLeague(scenes->GetSceneType()) : nullptr;
    if (!league) return;
    auto buffs = std::make_unique<TeamBuffCtrl>(&monsterTeam, buffIdMaker);
    if (const DbTier_Record* tier = DbTier::instance()->GetRecord(league->tier())) {
        buffs->AddBuff(ImpactType::Hp, tier->GetFloat(DbTier::Float::L1_enemyBuff_hp));
        buffs->AddBuff(ImpactType::Atk, tier->GetFloat(DbTier::Float::L1_enemyBuff_atk));
    }
    monsterTeam.SetTeamBuffCtrl(std::move(buffs));
}

}  // namespace Ostrevan::Ingame::Control
