#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/team.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Owns the teams of a battle and runs every pass over their units: steps, AI turns, frames, queries and sweeps.
// Teams and units are always visited from the last slot down (`LastToFirst`).
class UnitMngr {
public:
    static constexpr uint64_t UncountedEnemyMask = Team::UncountedEnemyMask;
    static constexpr uint64_t KillNormalMonstersIgnoreMask = UnitFlag::State_Die | UnitFlag::Inborn_LeaderOrBoss |
                                                             UnitFlag::Inborn_Switch | UnitFlag::Inborn_AvoidTargeter |
                                                             UnitFlag::Inborn_AvoidDealer;
    static constexpr uint64_t NoRoamerRestartMask =
        UnitFlag::State_Die | UnitFlag::Inborn_Boss | UnitFlag::Inborn_NoMove;
    static constexpr uint64_t NoMinionMask = UnitFlag::Inborn_LeaderOrBoss | UnitFlag::Inborn_Wyvel;

    UnitMngr(const Setting::TutorialData* tutorialData, IUnitAi* leaderAi, IUnitAi* bossAi, IUnitAi* minionAi,
             bool camFollowLeader);
    ~UnitMngr();
    void ResetMngr();

    // Teams. A team's id is its slot; any slot, 0 included, may hold a team or be empty.
    Team* MakeTeam(int worldMask, int allianceId, int teamId, TeamType teamType, bool monster,
                   std::string_view teamName);
    Team* MakeTeam(int worldMask, int allianceId, TeamType teamType, bool monster, std::string_view teamName);
    void DestroyTeam(int teamId);
    const std::vector<Team*>& GetTeams() const { return _teams; }
    Team* GetTeam(int teamId) const;

    // Units.
    Unit* GetUnit(UnitId* id) const;
    Setting::UnitModelId* RegisterUnitPrefabs(int teamId, const Setting::UnitPrefab* prefabData,
                                              const std::vector<int>& coSpawnCounts,
                                              const std::vector<int>& spawnWeights, int initPoolSize);
    void RegisterDefenseSetting(int teamId, Setting::DefenseSetting* defenseSetting);
    Unit* MakeUnit(int modelId, int teamId, bool isLeaderOrBoss, bool isMinionTrapMob, int level, float maxHpRatio);
    void AddUnitToTeam(Unit* unit, int teamId, int ingameId, RoleType roleType, bool goal, int level);
    void DestroyUnit(Unit* unit);
    void SetBadBattleUnitCount(Team* team);
    void SetBadBattleUnitCount(int teamId) { SetBadBattleUnitCount(GetTeam(teamId)); }

    // The units that the battle asks for by role, and where they fell.
    int GetMyWorldMask() const { return _myWorldMask; }
    int GetMyTeamId() const { return _myTeamId; }
    Unit* GetMyLeader() const { return _myLeader; }
    Unit* GetMyWyvel() const { return _myWyvel; }
    Unit* GetMyBoss() const { return _myBoss; }
    Unit* GetLeader(int worldMask) const { return GetLeaderOrBoss(worldMask, false); }
    Unit* GetBoss(int worldMask) const { return GetLeaderOrBoss(worldMask, true); }
    bool WasBossSpawned() const { return _bossWasSpawned; }
    bool HasMyLeaderDeadPos() const { return _hasMyLeaderDeadPos; }
    const Vec3& GetMyLeaderDeadPos() const { return _myLeaderDeadPos; }
    const Vec3& GetMyLeaderDeadForward() const { return _myLeaderDeadForward; }
    void SetMyLeaderDeadPos(const Vec3& pos, const Vec3& forward);
    void ClearMyLeaderDeadPos() { _hasMyLeaderDeadPos = false; }
    void SetMyLeaderDeadStartPos(const Vec3& pos) { _myLeaderDeadStartPos = pos; }
    void SetBossDeadPos(const Vec3& pos) { _bossDeadPos = pos; }
    Vec3 GetMyLeaderPos() const;
    Vec3 GetBossPos() const;

    // Queries and sweeps.
    template <class Visit>
    void ForEachUnit(Visit visit) const {
        for (const Team* team : LastToFirst(_teams)) {
            for (Unit* unit : LastToFirst(team->GetUnits())) visit(unit);
        }
    }
    bool AreThereEnemies(int worldMask, const Vec3& pos, float radius, int allianceId) const;
    bool HasDefenseModeEnemies() const;
    void KillNormalMonsters(int worldMask);
    void KillGoldBoxs(int worldMask);
    void StunMonsters(int worldMask, int dealerTeamId, const Vec3& pos, float radius, float stunDuration,
                      const Setting::ImpactParam* impactParam, bool includeBoss, bool includeRoamers,
                      bool includeTraps);
    void RestartRoamers(int worldMask, float duration, const Setting::ImpactParam* impactParam);
    void SpawnerOnOff(int worldMask, bool onOff, bool byUnitEvent);
    void ShowExplorerIcon(bool onOff);
    bool TryGetUnitRange(float& posMin_x, float& posMax_x, float& posMin_z, float& posMax_z) const;
    void CheckLeaderInBossRoom(bool& needNextCheck);
    void SetLeaderInBossRoom(Team* team);
    bool UpdateBossTimeBuff(float time);

    // Phases of a step and of a frame.
    void CountTimer(float elapsedTime);
    // Once the army is large, and whenever it has doubled since, the heap goes onto huge pages: a large army's walks
    // would otherwise pay a page translation for nearly every object they read. Gathering the heap stalls the step
    // for about a millisecond a megabyte, which a small battle is spared.
    void AdviseHeapForArmy();
    void HandleAnimEvents();
    void UpdateAnims(float interval);
    void UpdatePhy(float interval);
    void Spawn();
    void MakeLeaderAura();
    void UpdateLeaderAi();
    void UpdateBossAi();
    void UpdateWyvelAi();
    void UpdateMinionAi(int aiTurn, int totalAiTurnCounts);
    void UpdateView(float elapsedTime, float timeAfterLastPhyUpdate, float timeRatio);
    void UpdateBattleUnitCounter();

private:
    Unit* GetLeaderOrBoss(int worldMask, bool monster) const;
    // The frame of each living unit, or, while nothing draws, of those that the list of units with work names.
    void UpdateEveryUnitView(float elapsedTime, float timeAfterLastPhyUpdate, float timeRatio);
    void UpdateListedUnitViews(float elapsedTime, float timeAfterLastPhyUpdate, float timeRatio);
    bool IsListedLiving(const Unit* unit) const;
    void ShowBossRoom(const Team& team, bool onOff);

    const Setting::TutorialData* _tutorialData;
    IUnitAi* _leaderAi;
    IUnitAi* _bossAi;
    IUnitAi* _minionAi;
    bool _camFollowLeader;

    std::unique_ptr<SkillSummaryMngr> _skillSummaryMngr;
    std::unique_ptr<UnitCounterMngr> _unitCounterMngr;
    std::unique_ptr<View::AnimEventRecver::RecvdPool> _recvdPool;
    std::vector<std::unique_ptr<Team>> _teamStore;  // Dropped teams stay here: their units and ids may still be read.
    std::vector<Team*> _teams{nullptr};
    // The listed units that a frame walks, in the order of the walk over every unit.
    std::vector<Unit*> _framedUnits;
    // The army's size when the heap was last put on huge pages (AdviseHeapForArmy).
    size_t _heapAdvisedArmy = 0;

    int _myWorldMask = 0;
    int _myTeamId = 0;
    Unit* _myLeader = nullptr;
    Unit* _myWyvel = nullptr;
    Unit* _myBoss = nullptr;
    Unit* _myGoal = nullptr;
    bool _bossWasSpawned = false;
    bool _hasMyLeaderDeadPos = false;
    Vec3 _myLeaderDeadPos{};
    Vec3 _myLeaderDeadForward{};
    Vec3 _myLeaderDeadStartPos{};
    Vec3 _bossDeadPos{};
    bool _badBattleUnitCount = true;
};

}  // namespace Ostrevan::Ingame::Model
