#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/unit_types.h"
#include "battle/model/units/unit_anim_work.h"
#include "battle/model/units/unit_flag.h"
#include "battle/model/units/unit_list.h"
#include "battle/model/units/unit_pool.h"
#include "battle/model/units/unit_step_counts.h"
#include "battle/view/units/anim_event_recver.h"
#include "core/block_store.h"

namespace Ostrevan::Ingame::View {
class TeamResource;
}

namespace Ostrevan::Ingame::Model {

class ISideProfile;
struct ProfileCard;

class UnitCounter;
class UnitCounterMngr;

// One side of a battle: its units and their pools, its leader or boss, and its team-wide controllers.
class Team : public UnitList {
public:
    static constexpr uint64_t UncountedEnemyMask = UnitFlag::State_DieOrVegetable | UnitFlag::Inborn_NoMove;

    Team(const Setting::TutorialData* tutorialData, int worldMask, int allianceId, int teamId, TeamType teamType,
         bool monster, View::AnimEventRecver::RecvdPool* recvdPool, std::string_view teamName);
    ~Team();

    TeamType GetTeamType() const { return _teamType; }
    bool IsMonster() const { return _monster; }
    bool IsMyTeam() const { return _teamType == TeamType::MyTeam; }
    Unit* GetLeaderOrBoss() const { return _leaderOrBoss; }
    Unit* GetWyvel() const { return _wyvel; }
    bool IsLeaderInBossRoom() const { return _leaderInBossRoom; }
    void SetLeaderInBossRoom();
    GoPoolSet* GetPoolSet() const;
    void SetUnitCounterMngr(UnitCounterMngr* mngr) { _unitCounterMngr = mngr; }
    void SetSkillSummaryMngr(SkillSummaryMngr* mngr) { _skillSummaryMngr = mngr; }

    IWyvelSpawner* GetWyvelSpawner() const { return _wyvelSpawner; }
    void SetWyvelSpawner(IWyvelSpawner* wyvelSpawner) { _wyvelSpawner = wyvelSpawner; }
    IHeroSpawner* GetHeroSpawner() const { return _heroSpawner; }
    void SetHeroSpawner(IHeroSpawner* heroSpawner) { _heroSpawner = heroSpawner; }
    ISpawnPosSelector* GetSpawnPosSelector() const { return _spawnPosSelector; }
    void SetSpawnPosSelector(ISpawnPosSelector* spawnPosSelector) { _spawnPosSelector = spawnPosSelector; }
    ISpawner* GetSpawner() const { return _spawner; }
    void SetSpawner(ISpawner* spawner) { _spawner = spawner; }
    IBonusBuffCtrl* GetBonusBuffCtrl() const { return _bonusBuffCtrl; }
    void SetBonusBuffCtrl(IBonusBuffCtrl* bonusBuffCtrl) { _bonusBuffCtrl = bonusBuffCtrl; }
    ITeamBuffCtrl* GetTeamBuffCtrl() const { return _teamBuffCtrl.get(); }
    void SetTeamBuffCtrl(std::unique_ptr<ITeamBuffCtrl> teamBuffCtrl);
    IBuffUpDownSumCtrl* GetBuffUpDownSum() const { return _buffUpDownSum; }
    void SetBuffUpDownSum(IBuffUpDownSumCtrl* buffUpDownSum) { _buffUpDownSum = buffUpDownSum; }
    ILeaderAuraCtrl* GetLeaderAuraCtrl() const { return _leaderAuraCtrl; }
    void SetLeaderAuraCtrl(ILeaderAuraCtrl* leaderAuraCtrl) { _leaderAuraCtrl = leaderAuraCtrl; }

    // A unit prepared for a life but not yet in the list; null for a model that was never registered.
    Unit* MakeUnit(int modelId, bool isLeaderOrBoss, bool isMinionTrapMob, int level, float maxHpRatio);
    void AddUnit(Unit* unit, int ingameId, RoleType roleType, int level);
    void DestroyUnit(Unit* unit);
    Unit* GetEmptyPooledUnit(int modelId);
    Unit* MakeEmptyUnit(int modelId);
    void PoolUnit(Unit* unit);
    View::UnitView* InstantiateUnitView(int modelId);
    // Empty lists stand for one unit a pick and equal weights. Each call gives a pick state of its own,
    // which lasts as long as the battle.
    Setting::UnitModelId* RegisterUnitPrefabs(const Setting::UnitPrefab* prefabData,
                                              const std::vector<int>& coSpawnCounts,
                                              const std::vector<int>& spawnWeights, int initPoolSize);
    void ResolveDefenseSpells(Setting::DefenseSetting* defenseSetting);

    bool HasAliveUnits() const;
    // Whether a living unit is in combat; worked out at most once a step.
    bool HasCombatUnits();
    int GetBattleUnitCount();
    void SetBadBattleUnitCount() { _badBattleUnitCount = true; }

    // Settings of the side; `UnitDataReader` says what each means.
    void SetProfile(std::shared_ptr<const ISideProfile> profile);
    void SetStageId(int stageId, int unitLevel);
    void SetRacingId(int racingId);
    void SetTowerId(int towerId, int unitLevel, int levelAdd);
    void SetSprintId(int sprintId, int unitLevel);
    void SetThemeId(int themeId);
    void AddDeckCardItems(const ProfileCard* card);
    void SetSpUpInTower(int stageId);
    bool TryGetMarbleSpUpRatio(float& value) const;
    void RegisterWyvelOrBossCard(int cardDotId);
    void RegisterDefenseTraps(const Setting::DefenseSetting* defenseSetting);
    int GetDefaultUnitLevel() const;
    void SetUnitLvLimit(int lvLimit);
    void SetUnitLvFixed(int racingId);
    void SetTestLvForRacing(int racingId);
    void SetTestMaxLevel();

    // Living and summoned units of each deck card. An index outside the deck counts nothing.
    int GetSummonCardCount() const { return static_cast<int>(_survivorCounter.size()); }
    void SetSummonCardCount(int count);
    void IncSurvivorCount(int cardIndex);
    void DecSurvivorCount(int cardIndex);
    int GetSurvivorCount(int cardIndex) const;
    // The number of cards other than the mount's that have a living unit.
    int GetSurvivalCardCount() const { return _survivalCardCount; }
    void ClearSurvivorCounts();
    std::vector<int> GetSummonCumCounts() const;

    void CountTimer(float elapsedTime);
    void UpdateView();
    void Reset();
    void Destroy();

private:
    UnitCounter* FindCounter(int cardIndex) const;
    void OnSurvivorCountChanged(int cardIndex, int oldCount, int newCount);

    TeamType _teamType;
    bool _monster;
    Unit* _leaderOrBoss = nullptr;
    Unit* _wyvel = nullptr;
    bool _hasCombatUnits = false;
    bool _badCombatUnits = true;
    int _battleUnitCount = 0;
    bool _badBattleUnitCount = true;
    bool _leaderInBossRoom = false;

    IWyvelSpawner* _wyvelSpawner = nullptr;
    IHeroSpawner* _heroSpawner = nullptr;
    ISpawnPosSelector* _spawnPosSelector = nullptr;
    ISpawner* _spawner = nullptr;
    IBonusBuffCtrl* _bonusBuffCtrl = nullptr;
    std::unique_ptr<ITeamBuffCtrl> _teamBuffCtrl;
    IBuffUpDownSumCtrl* _buffUpDownSum = nullptr;
    ILeaderAuraCtrl* _leaderAuraCtrl = nullptr;

    UnitCounterMngr* _unitCounterMngr = nullptr;
    std::vector<UnitCounter*> _survivorCounter;
    int _survivalCardCount = 0;

    std::unique_ptr<View::UnitResHandler> _resHandler;
    std::unique_ptr<UnitDataReader> _dataReader;
    std::unique_ptr<View::TeamResource> _teamResource;
    // All that the team has made, whether in use or pooled. The views are walked every frame in the order the units
    // are, so they are made side by side too.
    BlockStore<View::UnitView> _viewStore;
    std::deque<UnitAnimWork> _animWorkStore;  // One for each unit made, which it keeps, as the next.
    std::deque<UnitStepCounts> _stepCountsStore;
    BlockStore<Unit> _unitStore;
    std::vector<std::unique_ptr<Setting::UnitModelId>> _modelIdStore;
    std::map<int, UnitPool> _unitPoolDic;
    SkillSummaryMngr* _skillSummaryMngr = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
