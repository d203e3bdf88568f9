/*
 * Makes, lists, recycles and tears down the units of one team, along with the controllers that
 * spawn and buff them. A unit is taken from its model's pool or built around a new view, prepared
 * by MakeUnit, and entered in the team by AddUnit; DestroyUnit takes it out and returns it to the
 * pool. Two answers about the units are cached behind stale flags, so that a scan runs only after
 * a flag was raised.
 */
#include "battle/model/units/team.h"

#include <ranges>
#include <utility>

#include "battle/model/common/save_data.h"
#include "battle/model/stats/boss_time_buff.h"
#include "battle/model/stats/unit_data_reader.h"
#include "battle/model/units/i_bonus_buff_ctrl.h"
#include "battle/model/units/i_buff_up_down.h"
#include "battle/model/units/i_hero_spawner.h"
#include "battle/model/units/i_leader_aura_ctrl.h"
#include "battle/model/units/i_spawn_pos_selector.h"
#include "battle/model/units/i_spawner.h"
#include "battle/model/units/i_wyvel_spawner.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/team_buff_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_counter.h"
#include "battle/setup/records/rune_skill_data.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/unit_res_handler.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "battle/view/units/unit_view.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

namespace {

// Pooled views wait here, out of sight below the map.
constexpr float kUnitParentPosY = -50;

// Takes the pointer by reference and nulls it, so a second teardown finds nothing left to destroy.
template <class Ctrl>
void DestroyCtrl(Ctrl*& ctrl) {
    if (ctrl) ctrl->Destroy();
    ctrl = nullptr;
}

}  // namespace

Team::Team(const Setting::TutorialData* tutorialData, int worldMask, int allianceId, int teamId, TeamType teamType,
           bool monster, View::AnimEventRecver::RecvdPool* recvdPool, std::string_view teamName)
    : UnitList(worldMask, allianceId, teamId),
      _teamType(teamType),
      _monster(monster),
      _dataReader(std::make_unique<UnitDataReader>(tutorialData)),
      _teamResource(std::make_unique<View::TeamResource>()) {
    View::IViewHandler* view = View::ViewHandler::instance();
    Node* unitParent = Node::Create(std::string(teamName), view->GetIngameRootTr());
    // Only the height changes; x and z stay as the node was created.
    unitParent->SetPosition({unitParent->Position().x, kUnitParentPosY, unitParent->Position().z});
    _resHandler = std::make_unique<View::UnitResHandler>(unitParent, recvdPool);
    // The view gets a plain pointer while the team keeps ownership, so Destroy has to withdraw it
    // before the team goes.
    view->SetTeamResource(teamId, _teamResource.get());
}

Team::~Team() = default;

GoPoolSet* Team::GetPoolSet() const {
    return _resHandler->GetPoolSet();
}

void Team::SetTeamBuffCtrl(std::unique_ptr<ITeamBuffCtrl> teamBuffCtrl) {
    _teamBuffCtrl = std::move(teamBuffCtrl);
}

// Returns a prepared unit that is not yet in the team's list; AddUnit does that. Null means that
// no view could be made for the model.
Unit* Team::MakeUnit(int modelId, bool isLeaderOrBoss, bool isMinionTrapMob, int level, float maxHpRatio) {
    Unit* unit = GetEmptyPooledUnit(modelId);
    if (!unit) unit = MakeEmptyUnit(modelId);
    if (!unit) return nullptr;

    View::UnitAnimCtrl* anim = unit->GetView()->GetAnim();
    Setting::RuneSkillData* rune = unit->GetView()->GetUnitViewData()->runeSkillData;
    // The rune record hangs on the view's data and outlasts one use of the unit, so merge results
    // of an earlier use are cleared before the data is resolved again.
    if (rune) rune->ClearMergeInfo();
    // The combined flag is true just for the leader or boss of a monster team; a leader of another
    // team passes false.
    _dataReader->ResolveUnitData(unit->GetUnitData(), anim ? &anim->modelEventParam : nullptr, rune,
                                 isLeaderOrBoss && _monster, isMinionTrapMob, level, maxHpRatio);
    unit->BindEventParams();
    unit->Init(_teamType, _monster);

    const Setting::ModelEventParam* params = unit->GetModelEventParam();
    // Built last, from the skill data and body radius as they stand after resolving and Init. A
    // team without a summary manager gives its units a null summary.
    unit->SetSkillSummary(_skillSummaryMngr ? _skillSummaryMngr->Make(unit->GetSkillData(),
                                                                      params ? &params->targetUpdateParams : nullptr,
                                                                      unit->GetPhy()->GetBodyRadius())
                                            : nullptr);
    return unit;
}

void Team::AddUnit(Unit* unit, int ingameId, RoleType roleType, int level) {
    if (!unit) return;
    unit->SetRole(roleType);
    if (Sp* sp = unit->GetSp()) {
        SpSettings settings = _dataReader->GetSpSettings(unit->GetUnitData(), unit->IsBoss(), level);
        // Saved points replace only the starting amount; maximum and tick values still come from
        // the level's settings.
        if (const SaveData* saved = SaveData::instance(); saved && saved->HasData()) settings.init = saved->GetSp();
        sp->Set(settings.max, settings.tick, settings.upAtTick, settings.init);
    }
    std::unique_ptr<BossTimeBuff> bossTimeBuff = unit->IsBoss() ? std::make_unique<BossTimeBuff>() : nullptr;
    // Filled through the raw pointer before the move below, which hands ownership to the stat and
    // leaves this pointer null. A unit that is not a boss ends up with none.
    _dataReader->InitBossTimeBuff(bossTimeBuff.get());
    unit->GetStat()->SetBossTimeBuff(std::move(bossTimeBuff));

    AddToList(ingameId, unit);
    if (unit->IsLeaderOrBoss()) {
        // A later leader or boss takes the place of an earlier one; DestroyUnit compares pointers,
        // so removing the earlier one then leaves this alone.
        _leaderOrBoss = unit;
    } else if (unit->IsWyvel()) {
        _wyvel = unit;
    }
}

// Frees no memory: the unit goes back to its model's pool and the same object may come out again
// as another unit. Pooling comes last, so that it is not handed out before it is off the list and
// torn down.
void Team::DestroyUnit(Unit* unit) {
    if (!unit) return;
    if (unit == _leaderOrBoss) {
        _leaderOrBoss = nullptr;
    } else if (unit == _wyvel) {
        _wyvel = nullptr;
    }
    RemoveFromList(unit);
    unit->Destroy();
    PoolUnit(unit);
}

// Looks the model up without creating an entry; an unknown model gives null, and MakeUnit then
// builds a new unit.
Unit* Team::GetEmptyPooledUnit(int modelId) {
    const auto pool = _unitPoolDic.find(modelId);
    return pool != _unitPoolDic.end() ? pool->second.Dequeue() : nullptr;
}

Unit* Team::MakeEmptyUnit(int modelId) {
    View::UnitView* view = InstantiateUnitView(modelId);
    if (!view) return nullptr;
    // The store holds the unit for good, while the pools pass pointers around. Each unit gets its
    // own animation and step-count records, added here with it.
    Unit* unit = _unitStore.Make(view->GetTr(), modelId, &view->GetUnitViewData()->unitData, view,
                                 &_animWorkStore.emplace_back(), &_stepCountsStore.emplace_back());
    unit->SetMakerTeam(this);
    // The new unit is counted but not enqueued, as the caller may want to use it at once.
    _unitPoolDic[modelId].CountMade();
    return unit;
}

void Team::PoolUnit(Unit* unit) {
    if (unit) _unitPoolDic[unit->GetModelId()].Enqueue(unit);
}

View::UnitView* Team::InstantiateUnitView(int modelId) {
    return _resHandler->InstantiateUnitView(modelId, _viewStore);
}

Setting::UnitModelId* Team::RegisterUnitPrefabs(const Setting::UnitPrefab* prefabData,
                                                const std::vector<int>& coSpawnCounts,
                                                const std::vector<int>& spawnWeights, int initPoolSize) {
    // Stands in for a null prefabData, so that registration still yields a model id record.
    const Setting::UnitPrefab noPrefabs;
    _modelIdStore.push_back(std::make_unique<Setting::UnitModelId>(_resHandler->RegisterUnitPrefabs(
        (prefabData ? prefabData : &noPrefabs)->prefabs, coSpawnCounts, spawnWeights, initPoolSize)));
    Setting::UnitModelId* modelIds = _modelIdStore.back().get();

    for (size_t i = 0; i < modelIds->GetIds().size(); ++i) {
        if (modelIds->GetIgnore()[i]) continue;
        const int modelId = modelIds->GetIds()[i];
        // Tops the pool up instead of adding a full set: if it reports 3 and 5 are wanted, 2 are
        // made. A unit that cannot be made gives null, which PoolUnit ignores, and the loop still
        // ends.
        for (int pooled = _unitPoolDic[modelId].GetPoolingCount(); pooled < initPoolSize; ++pooled) {
            PoolUnit(MakeEmptyUnit(modelId));
        }
    }
    return modelIds;
}

void Team::ResolveDefenseSpells(Setting::DefenseSetting* defenseSetting) {
    _resHandler->ResolveDefenseSpells(defenseSetting);
}

bool Team::HasAliveUnits() const {
    return std::ranges::any_of(GetUnits(), [](const Unit* unit) {
        return unit && !unit->IsFlagOn(UnitFlag::Inborn_NoHit | UnitFlag::State_Die);
    });
}

bool Team::HasCombatUnits() {
    // The exchange reads and lowers the flag in one step, so repeated questions share one scan.
    // CountTimer and Reset raise it again.
    if (std::exchange(_badCombatUnits, false)) {
        _hasCombatUnits = std::ranges::any_of(GetUnits(), [](const Unit* unit) {
            return unit && unit->IsCombat() && !unit->IsFlagOn(UnitFlag::State_DieOrVegetable);
        });
    }
    return _hasCombatUnits;
}

int Team::GetBattleUnitCount() {
    if (std::exchange(_badBattleUnitCount, false)) {
        _battleUnitCount = static_cast<int>(std::ranges::count_if(GetUnits(), [this](const Unit* unit) {
            // A monster counts only once it knows enemies: of five monsters with none of the
            // masked flags, two of them alerted, the result is 2, while another team's five would
            // all count.
            return unit && !unit->IsFlagOn(UncountedEnemyMask) && (!_monster || unit->DoesKnowEnemies());
        }));
    }
    return _battleUnitCount;
}

void Team::SetLeaderInBossRoom() {
    _leaderInBossRoom = true;
    // The team's flag is set above even when there is no leader or the leader has no points to
    // resume.
    if (_leaderOrBoss && _leaderOrBoss->GetSp()) _leaderOrBoss->GetSp()->ResumeTick();
}

void Team::CountTimer(float elapsedTime) {
    // Raised before the controllers run, so a question they ask scans the current units.
    _badCombatUnits = true;
    if (_wyvelSpawner) _wyvelSpawner->CountTimer(elapsedTime);
    if (_heroSpawner) _heroSpawner->CountTimer(elapsedTime);
    if (_spawner) _spawner->CountTimer(elapsedTime);
    if (_buffUpDownSum) _buffUpDownSum->CountTimer(elapsedTime);
}

void Team::UpdateView() {
    if (_spawner) _spawner->UpdateView();
    for (UnitCounter* counter : LastToFirst(_survivorCounter)) counter->UpdateView(IsMyTeam());
}

// Returns counters and controllers to their starting state but leaves the listed units alone;
// removing them is up to Destroy or DestroyUnit.
void Team::Reset() {
    _badCombatUnits = _badBattleUnitCount = true;
    _leaderInBossRoom = false;
    ClearSurvivorCounts();
    if (_bonusBuffCtrl) _bonusBuffCtrl->Clear();
    if (_heroSpawner) _heroSpawner->Reset();
    if (_spawner) {
        _spawner->Reset();
        // Switched on after its own reset, so spawning begins from the reset state.
        _spawner->SpawnOnOff(true, /*byUnitEvent=*/false);
    }
}

// Controllers go first, then the survivor counters, then the units, and the team buffs after them.
void Team::Destroy() {
    DestroyCtrl(_wyvelSpawner);
    DestroyCtrl(_heroSpawner);
    DestroyCtrl(_spawnPosSelector);
    DestroyCtrl(_spawner);
    DestroyCtrl(_bonusBuffCtrl);
    DestroyCtrl(_buffUpDownSum);
    DestroyCtrl(_leaderAuraCtrl);
    for (UnitCounter* counter : LastToFirst(_survivorCounter)) counter->Destroy();
    _survivorCounter.clear();
    _survivalCardCount = 0;
    // DestroyUnit also drops the leader and wyvel pointers when it meets those units, and skips a
    // null entry.
    for (Unit* unit : LastToFirst(GetUnits())) DestroyUnit(unit);
    // Last, because units point to the team buffs they carry.
    _teamBuffCtrl.reset();
    // Withdraws what the constructor registered under this team id, because the view would
    // otherwise keep a pointer to a resource that goes with the team.
    View::ViewHandler::instance()->SetTeamResource(GetTeamId(), nullptr);
}

}  // namespace Ostrevan::Ingame::Model
