/*
 * Gives the rest of the game one object through which a battle is set up, stepped, reset and
 * asked. The updater drives it through `ResetHandlerAsync` and the update methods, while model
 * objects, view and UI use the other interface methods. The managers behind `_mngrs` exist only
 * from `Init` to `OnDestroy`, whereas `_attempt`, `_result` and `_sprint` describe one attempt and
 * are replaced whole at each reset. `BeginReset` turns `_updateOn` off and `FinishReset` turns it
 * on again, so a reset may be spread over several frames.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "battle/model/ai_switch.h"
#include "battle/model/common/ingame_updater.h"
#include "battle/model/common/model_handler.h"
#include "battle/model/ingame_box.h"
#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::Model {

class SummonDeck;
class SummonToInput;
// Only declared here, so whoever uses what `GetMngrs` returns must include the managers' own
// header. It also means that the constructor and destructor cannot be defaulted in this header.
struct ModelMngrs;
class IBattleOwner;

// The battle model: it owns every manager, runs the phases of a step, and answers model objects, view and UI.
//
// The builder calls `Init`, makes the teams, runs `InitMapMngrAsync` and hands the facade to an `IngameUpdater`, whose
// reset starts the first attempt. Managers last as long as the battle; the state of an attempt ends with each reset.
// The sources are split by subject: set-up, step, commands, units, actions, combat, map, result, report and sprint.
class ModelHandlerImpl final : public Component, public IModelHandler, public IModelToUpdater {
public:
    static constexpr float FloatToler = 1e-4f;
    static constexpr float SprintRewardParticleTime = 1.5f;
    static constexpr float SprintNetworkCheckInterval = 1;
    // The flags are joined at compile time, so that a unit's state can be tested against all of
    // them in one call. This mask covers units held in the air and air movers as well as those
    // that never move.
    static constexpr uint64_t NoDeathFallMask =
        UnitFlag::State_NonAlive | UnitFlag::State_UnmovableAir | UnitFlag::Mask_AirMover | UnitFlag::Inborn_NoMove;
    // Unlike `NoDeathFallMask` it leaves out the two air flags and has the temporary
    // `State_NoMove` instead.
    static constexpr uint64_t AvoidHighWallIgnoreMask =
        UnitFlag::State_NonAlive | UnitFlag::State_NoMove | UnitFlag::Inborn_NoMove;
    static constexpr uint64_t NoAirborneToDeathFallMask = UnitFlag::Inborn_LeaderOrBoss | UnitFlag::Inborn_Wyvel;
    // Built on the mask above, so a flag added there to keep a unit from a death fall also exempts
    // it here.
    static constexpr uint64_t KillMinionIgnoreMask = NoAirborneToDeathFallMask | UnitFlag::State_Die;

    ModelHandlerImpl();
    ~ModelHandlerImpl() override;

    // Set-up. The facade shares the view so that the view outlasts the units' views, whichever owner goes first.
    // A defence setting makes it a defence battle; that and the tutorial data may be null.
    void Init(std::shared_ptr<View::ViewHandlerImpl> viewHandler, Setting::MapSetting* mapSetting,
              Setting::UseMapSettingData* useMapSettingData, Setting::DefenseSetting* defenseSetting,
              const Setting::TutorialData* tutorialData, bool isOnSprint);
    // Needs the managers, so `Init` comes first. A world mask is a set of bits: a missile whose
    // dealer has mask 2 considers a team with mask 3, since 3 & 2 is 2, but skips one with mask 1.
    // Teams that share an alliance id are spared by missiles, unless the missile may hit
    // teammates.
    Team* MakeTeam(int worldMask, int allianceId, int teamId, TeamType teamType, bool monster,
                   std::string_view teamName);
    // Also keeps the spawn data for the battle's own use. A second call attaches another spawner,
    // but only the last data is remembered here.
    void AttachDefenseWaveSpawner(Team* team, const Setting::ISpawnData* spawnData);
    // Call it after `Init`, and wait for it before the first reset. The timer may be null, and the
    // coroutine then uses one of its own. The deck may be null too, which leaves no summon inputs.
    Task InitMapMngrAsync(int worldMask, std::vector<Handle<Setting::MapData>> mapDataArr, Node* portalDataRoot,
                          const Setting::TutorialData* tutorialData, const Setting::Deck* deck, int playerTeamId,
                          int monsterTeamId, bool canMimic, CoroutineTimer* timer);
    // Goes straight to the play time. A reset clears the mark that the time has run out, which is
    // separate from the limit set here.
    void SetTimeLimit(float timeLimit);
    // Whoever starts the battle keeps its results; may be null, and then nothing is kept.
    void SetOwner(IBattleOwner* owner) { _owner = owner; }
    // Makes the boxes and shows their count at once. Later resets put the same boxes back, so this
    // is not needed again for each attempt.
    void SetGoals(const StageGoals* stageGoals, const std::vector<int>& boxGolds);
    // The reference points into the managers and is dead after `OnDestroy`. The maker itself is
    // reset with each attempt, so ids from an earlier attempt must not be kept and compared with
    // new ones.
    BuffIdMaker& GetBuffIdMaker();
    // Dereferences without a check, so it may be called only between `Init` and `OnDestroy`.
    ModelMngrs& GetMngrs() { return *_mngrs; }

    // Set-up of a sprint race; outside one these do nothing.
    void SetSprintPlayerIndex(int index);
    // The race's manager exists only if `Init` was told of a sprint. A call made before `Init`
    // would dereference null managers instead of doing nothing.
    void AddSprintEnemyData(int index, std::string_view recordedStr, float timeScale);
    // False covers both a runner who did not make it in time and a battle that is no race.
    bool HasSprinterGoalInTime(int index) const;
    float GetSprinterEndTime(int index) const;
    // Gives an empty string outside a race, so the caller must be ready for data without content.
    std::string MakeTestSprintEnemyPlayData(float bossTime, float goalInTime, float deadTime) const;

    // The look around the map before the battle, during which triggers and the AI wait.
    bool TryGetUnitRange(float& posMin_x, float& posMax_x, float& posMin_z, float& posMax_z) const;
    // Changes only the icons. Whether the battle counts as being explored is a separate flag, and
    // `OnCloseExplorer` turns off both.
    void ShowExplorerIcon(bool onOff);
    // The flag belongs to the attempt, so a reset clears it. An exploration that is to follow a
    // reset must be switched on after it.
    void SetExplorerOnOff(bool onOff) { _attempt.onExplore = onOff; }
    bool IsOnExplore() const { return _attempt.onExplore; }
    // Ends the look around in one call: it clears the flag, hides the icons, starts the map's
    // triggers and shows the buff icon of the player's team if there is one. Clearing the flag
    // alone would leave the triggers unstarted.
    void OnCloseExplorer();

    // The form without waits, for callers that can afford the whole reset in one frame. Units that
    // are queued to enter are still queued when it returns.
    void ResetHandler();
    // Both resets already call it through `FinishReset`. Outside a defence battle it has no
    // effect.
    void ResetUseMapCam();
    // Whether the attempt is won or lost; empty while it goes on. An open revival offer counts as lost.
    std::optional<bool> GetWin() const;
    // Starts at 0 again with each attempt, so a step number alone does not identify a moment of
    // the whole battle.
    int GetStepCount() const override { return _attempt.stepCount; }
    float GetStepTime() const override {
        // Worked out from the count and not summed up step by step, so rounding errors do not pile
        // up, and the same step gives the same time on each run.
        return static_cast<float>(_attempt.stepCount) * IngameUpdater::PhyUpdateInterval;
    }
    // Called at the end of every step, for a player who gives his commands on steps rather than on frames.
    void SetOnStepEnd(std::function<void()> onStepEnd) { _onStepEnd = std::move(onStepEnd); }
    bool CanReviveLeader() const;
    void GetWinKey() {}

    // IModelToUpdater
    bool IsUpdateOn() const override { return _updateOn; }
    // Does the same work as `ResetHandler` but gives the frame back when the timer's share is used
    // up. It also lets the queued units enter before it turns updates on. A null timer is allowed.
    Task ResetHandlerAsync(CoroutineTimer* timer) override;
    void CountTimer(float elapsedTime, bool firstInFrame) override;
    void UpdateLeaderAi() override;
    void UpdateWyvelAi() override;
    void UpdateBossAi() override;
    void UpdateMinionAi(int aiTurn, int totalAiTurnCounts) override;
    void ResolveLocalAvoidance(float interval) override;
    void UpdatePhy(float interval) override;
    void UpdateView(float elapsedTime, float timeAfterLastPhyUpdate, float restPhyUpdateTime,
                    float viewTimeRatio) override;
    void ApplyBackgroundTime(float backgroundTime) override;
    // Stops the battle and forgets all that it keeps in statics. Destroying the facade does this too.
    void DestroyInstance() override;

    // IModelToUi and IModelToView
    void SetUpdateOnOff(bool onOff) override;
    bool IsAiUpdateOn() override;
    void ClearCardSummonTutorial() override;
    void SetCardSummonTutorial(int index) override;
    void Restart() override;
    void Pause(Node* pauser) override;
    void Resume(Node* pauser) override;
    void StartClock() override;
    // Only notes the delay. A second call replaces the first, and a reset drops a delay that has
    // not run out.
    void StartClockIn(float seconds) override { _attempt.clockStartIn = seconds; }
    void PauseClock() override;
    void ResumeClock() override;
    float GetPlayTime() override;
    float GetBossRoomTime() override;
    float GetReservedTime() override;
    void UserMove(const Vec3& moveDir) override;
    void UserMoveStart() override;
    void UserMoveEnd() override;
    void UserAttack() override;
    void UserAttackEnd() override;
    void UserSummon(int index) override;
    void UserFollow(bool onOff) override;
    bool HasMyBoss() override;
    // The spots go into the caller's vector, so one vector can be used again for call after call
    // without a new allocation.
    void CollectSwitchSpots(bool goldBoxes, std::vector<Vec3>& spots) override;
    void CollectPressSpots(std::vector<Vec3>& spots) override;
    void Withdraw() override;
    void ReviveLeader() override;
    bool CanShowIngameSetting() override;
    bool IsDefenseMode() override;
    bool IsInMyWorld(int worldMask) override;
    View::UnitView* GetMyLeaderView() override;
    View::UnitView* GetMyBossView() override;
    // The answer is empty when there is no fight to show, so check it before reading it.
    std::optional<View::ArmyFight> FindMyArmyFight() override;
    void FindWatched(View::Watched& watched) override;
    void GetBlockIdRange(int worldMask, const Vec3& pos, float radius, int& blockIdMin_x, int& blockIdMax_x,
                         int& blockIdMin_z, int& blockIdMax_z) override;
    float GetPosY(int worldMask, const Vec3& pos) override;

    // IUnitModelHandler
    void SetBadBattleUnitCount(int teamId) override;
    int GetTileIdForPos(int worldMask, bool forIdX, float pos, bool preferLower) override;
    bool IsInBossRoom(int worldMask, const Vec3& pos, float radius) override;

    // IModelHandler
    bool IsTimeOver() const override;
    void SetAiUpdateOnOff(bool onOff) override;
    void PauseAiUpdate(float duration) override;
    void PauseAiUpdateForCam(float duration) override;
    void PausePlayTimeByBossDeath() override;
    void SetTimeScale(float scale) override;
    bool IsCardSummonTutorialOn() const override;
    int GetCardSummonTutorial() const override;
    int GetProgressLevel() const override;
    std::shared_ptr<const ISideProfile> GetPlayerProfile() const override;
    UserInputCache* GetUserInputCache() override;
    bool IsPressingAttackButton() const override;

    void SetWaveBaseDead(int worldMask, const Vec3& deadPos) override;
    void MakeWyvelSpawner(Team* team, Setting::UnitModelId* modelIds) override;
    void MakeHeroSpawner(Team* team, float heroChangeCool, const Vec3& revivalPos, const Vec3& revivalForward) override;
    void AttachTeamCtrls(Team* team) override;
    void AttachUnitCtrls(Unit* unit, Team* team) override;
    void AttachRoaming(Unit* unit, const std::vector<Handle<Node>>& waypoints,
                       const std::vector<Setting::WaypointTurn>& waypointTurns, bool activeInBossRoom) override;
    void AttachGroupRoaming(Unit* unit, Unit* groupLeader, bool isGuard) override;
    // Gives the list itself and not a copy. Missiles go through the teams and their units from
    // last to first, so the order here sets the order in which a piercing missile deals to them.
    const std::vector<Team*>& GetTeams() const override;
    Team* GetTeam(int teamId) const override;
    // Can be null, and callers in the set-up code check for that.
    Team* GetMyTeam() const override;
    Unit* GetLeader(int worldMask) const override;
    Unit* GetBoss(int worldMask) const override;
    Unit* GetUnit(UnitId* id) const override;
    bool WasBossSpawned() const override;
    bool HasMyLeaderDeadPos() const override;
    void ClearMyLeaderDeadPos() override;
    void SetMyLeaderDeadPos(const Vec3& pos, const Vec3& forward) override;
    void SetMyLeaderDeadStartPos(const Vec3& pos) override;
    void SetBossDeadPos(const Vec3& pos) override;
    Setting::UnitModelId* RegisterUnitPrefabs(int teamId, const Setting::UnitPrefab* prefabData,
                                              const std::vector<int>& coSpawnCounts,
                                              const std::vector<int>& spawnWeights, int initPoolSize) override;
    void RegisterDefenseSetting(int teamId, Setting::DefenseSetting* defenseSetting) override;
    // The two flags stand side by side and are both `bool`, so swapping them compiles without a
    // warning. This form takes no ingame id or role, which are among the arguments of
    // `AddUnitToTeam`.
    Unit* MakeUnit(int modelId, int teamId, bool isLeaderOrBoss, bool isMinionTrapMob, int level,
                   float maxHpRatio) override;
    void AddUnitToTeam(Unit* unit, int teamId, int ingameId, RoleType roleType, bool goal, int level) override;
    Unit* MakeUnit(int modelId, int teamId, int ingameId, RoleType roleType, bool goal, bool isMinionTrapMob, int level,
                   float maxHpRatio) override;
    void DestroyUnit(Unit* unit) override;
    bool AreThereEnemies(int worldMask, const Vec3& pos, float radius, int allianceId) const override;
    bool HasDefenseModeEnemies() const override;

    bool CanSpawnMoreMonsters(int worldMask) override;
    void KillNormalMonsters(int worldMask) override;
    void NoMoreSummon(int worldMask, bool byUnitEvent) override;
    void SummonCardUnits(Unit* leader, int cardIndex) override;
    void SummonSavedUnits(Unit* leader) override;
    void TriggerHitToSpawn(int worldMask, const Setting::FieldMob* fieldMob) override;
    void TriggerDeadToSpawn(int worldMask, int deadModelId, const Setting::FieldMob* fieldMob) override;
    void TriggerWaveBaseDeadToSpawn(int worldMask) override;

    const Setting::MapData* GetMapData() const override;
    void SetMapData(const Setting::MapData* mapData) override;
    void HandleMapEvents(int worldMask, const std::vector<Setting::EventData>& eventDataArr) override;
    void DumpZone(bool overAir, int zoneId, std::string& sb) override;
    int GetTileMaxX(int worldMask) override;
    int GetTileMaxZ(int worldMask) override;
    float GetTileStartPos(int worldMask, bool forIdX, int id) override;
    float GetTileCenterPos(int worldMask, bool forIdX, int id) override;
    int GetValidTileIdForPos(int worldMask, bool forIdX, float pos, bool preferLower) override;
    int GetBlockCountX(int worldMask) override;
    int GetBlockCountZ(int worldMask) override;
    Vec3 GetBlockStartPos(int worldMask, int blockIdX, int blockIdZ) override;
    Vec3 GetBlockCenterPos(int worldMask, int blockIdX, int blockIdZ) override;
    Vec3 GetBlockCenterPosWithFloor(int worldMask, int blockIdX, int blockIdZ) override;
    void GetBlockIdForPos(int worldMask, const Vec3& pos, int& blockIdX, int& blockIdZ) override;
    void GetBlockTileIds(int worldMask, int blockIdX, int blockIdZ, int& tileIdX_min, int& tileIdX_max,
                         int& tileIdZ_min, int& tileIdZ_max) override;
    void GetBlockTileIds(int worldMask, int blockIdX_min, int blockIdX_max, int blockIdZ_min, int blockIdZ_max,
                         int& tileIdX_min, int& tileIdX_max, int& tileIdZ_min, int& tileIdZ_max) override;
    int GetMapDirtySeq(int worldMask, bool overAir) override;
    const BoolGrid* GetMapOnOff(int worldMask, bool overAir) override;
    const BoolGrid* GetGroundOnOff(int worldMask) override;
    void GetGroundRange(int worldMask, const Vec3& pos, float& xMin, float& xMax, float& zMin, float& zMax) override;
    Vec3 GetClosestLandablePos(int worldMask, bool overAir, const Vec3& pivot, const Vec3& offset, float radius,
                               ITrap* pivotTrap) override;
    // Decides how a missile looks for the ground. With floors it asks `GetHitBlockData` along its
    // path, and without them it works out when its lower edge reaches height zero.
    bool HasFloors(int worldMask) override;
    // Null means that nothing was hit, and `hitPos` should then not be read. Missiles pass their
    // whole move as `rayDir` and turn the distance to `hitPos` into a share of that move.
    const Setting::MapBlockSetting* GetHitBlockData(int worldMask, const Vec3& rayOrigin, const Vec3& rayDir,
                                                    Vec3& hitPos) override;
    const Setting::FloorInfo* GetFloorInfo(int worldMask, const Vec3& pos) override;
    const Setting::FloorInfo* GetHighFloorInfo(int worldMask, const Vec3& pos1, const Vec3& pos2) override;

    bool HasLineOfSight(int worldMask, const Vec3& start, const Vec3& end, float radius, ITrap* startTrap,
                        ITrap* targetTrap, bool withFloorSlope, bool canLowerFloors) override;
    bool HasStraightMoveLine(int worldMask, bool overAir, const Vec3& start, const Vec3& end, float radius,
                             ITrap* startTrap, ITrap* targetTrap) override;
    bool DoesMoveHitWall(int worldMask, bool overAir, const Vec3& start, float radius, bool checkBossRoom,
                         bool ignoreStartTiles, Vec3& delta) override;
    bool DoesAirborneHitWall(int worldMask, bool overAir, const Vec3& start, float radius, bool checkBossRoom,
                             Vec3& delta, const Setting::FloorInfo* floorLimit) override;
    bool DoesLeapAtkHitWall(int worldMask, bool overAir, const Vec3& start, float radius, bool checkBossRoom,
                            ITrap* targetTrap, Vec3& delta, const Setting::FloorInfo* floorLimit) override;
    // `hitRatio` is a share of the `delta` passed in. A missile passes a move that the ground may
    // already have shortened, and multiplies the two shares. The two traps are those of the
    // thrower and the target, whose own walls must not stop it, and either may be null.
    bool DoesMissileHitWall(int worldMask, const Vec3& start, const Vec3& delta, float radius, ITrap* throwTrap,
                            ITrap* targetTrap, float& hitRatio, const Setting::FloorInfo* floorLimit) override;
    void UpdateMoveByDir(Unit* unit, const Vec3& dirXZNorm, float speed, float duration, bool canTurnAtWall,
                         bool& hitWall) override;
    void UpdateMove(IMoverInTileMap* mover, bool toDetectedTarget, bool toEnemy, const Vec3& toPos, float speed,
                    float duration, ITrap* targetTrap) override;
    void UpdateMove(Unit* unit, bool toDetectedTarget, bool toEnemy, const Vec3& toPos, float speed, float duration,
                    ITrap* targetTrap) override;
    bool CanMoveToAttack(Unit* unit, bool toDetectedTarget, const Vec3& toPos, float targetBodyRadius,
                         ITrap* targetTrap) override;

    void ActivateBossRoom(int worldMask, bool onOff) override;
    bool GetTileOnOff(int worldMask, bool overAir, const Vec3& pos) override;
    bool IsHighWallInMap(int worldMask, int x, int z, const void* mapChanger) override;
    void ChangeTile(int worldMask, int x, int z, bool groundOnOff, bool airOnOff, bool airborne,
                    const void* changer) override;
    void DestroyTileChange(int worldMask, int x, int z, const void* changer) override;
    void DestroyTileChanges(const void* changer) override;
    bool CanTileUpAirborne() override;
    void ClearTileUpAirborne() override;
    TrapRange* AddTrap(int worldMask, const Vec3& pos, const Vec3& forwardXZNorm, float halfWidth, float halfLength,
                       bool canBeAttacked) override;
    void RemoveTrap(int worldMask, TrapRange* trap) override;
    BarricadeRange* AddBarricade(int worldMask, int allianceId, const Vec3& pos, const Vec3& forwardXZNorm,
                                 float halfWidth, float halfLength) override;
    void RemoveBarricade(int worldMask, BarricadeRange* barricade) override;
    TilePath* MakeTilePath() override;
    void StartMapBlockOff(const Vec3& startPos) override;
    void PauseMapBlockOff(bool pause) override;
    void SetHasMapBlockOffTrigger(bool onOff) override;
    Vec3 GetSceneMissileStartPos(int worldMask) override;

    PosRangeXZ* MakePosRangeXZ() override;
    PosRangeXZ* MakePosRangeXZ(float min_x, float max_x, float min_z, float max_z) override;
    PosRangeXZ* MakePosRangeXZ(const PosRangeXZ* src) override;
    IBldgGroup* MakeBldgGroup(int maxCount) override;
    IMonsterGroup* MakeMonsterGroup(int worldMask, bool triggerlessMoveToLeader) override;
    ISquad* MakeSquad(Unit* squadSpawner) override;
    HistoryUnit* MakeTargetingHistoryUnit() override;
    HistoryRecorder* MakeTargetingHistoryRecorder() override;
    Timer* MakeTimer() override;

    void StartAirborne(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forcePos,
                       const Vec3& forceDir, UnitId* makerId) override;
    void StartAirborne(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forceDir,
                       const PosRangeXZ* ignoreWallRange) override;
    void StartDie(Unit* unit, int dealerTeamId, bool deathFall, bool instant, bool canActivateBerserker,
                  bool toHideGoldBox) override;
    void ResvDie(UnitId* id, int dealerTeamId, float delay) override;
    void StartFreefall(Unit* unit) override;
    void StartKnockback(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forcePos,
                        const Vec3& forceDir, UnitId* makerId) override;
    void StartKnockback(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forceDir,
                        const PosRangeXZ* ignoreWallRange) override;
    void StartLeapAttack(Unit* unit, int paramElem) override;
    void StartLookingTarget(Unit* unit, int paramElem) override;
    void StartLookTarget(Unit* unit) override;
    void StartMoveByDir(Unit* mover, const Vec3& dir, const void* caller) override;
    void StartMoveToPos(Unit* mover, const Vec3& pos, const void* caller) override;
    void StartMoveToUnit(Unit* mover, Unit* target, float moveSpeedScale, const void* caller) override;
    void StartMoveToUnitOffset(Unit* mover, Unit* target, const Vec3& offset, float moveSpeedScale,
                               const void* caller) override;
    void StartMoveToSquad(Unit* mover, const void* caller) override;
    void StartMoveFrontRear(Unit* unit, int paramElem) override;
    void StartMoveIntoField(Unit* unit, const Vec3& dir, float dist) override;
    void StartNoMove(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                     UnitId* makerId) override;
    void StartPanic(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                    UnitId* makerId) override;
    void StartRush(Unit* unit, int paramElem) override;
    void StartShock(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                    UnitId* makerId) override;
    void StartStun(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                   UnitId* makerId) override;
    void StartStun(Unit* target, float duration, UnitId* makerId) override;
    void StartTurn(Unit* unit, bool hasDuration, float duration, float anglePerSec) override;
    void StartTurnAttack(Unit* unit, int paramElem) override;
    void StartZeroUpdate(Unit* unit) override;
    void StartBuffOnOff(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                        UnitId* makerId) override;
    void StartLevitation(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                         UnitId* makerId) override;

    float ApplyDamage(Unit* unit, float hpChange, bool isCri, bool isDot, int fromTeamId, bool ignoreShield) override;
    void ApplyHeal(Unit* unit, float hpChange, int fromTeamId, bool isCri, bool isDot) override;
    void ResvDeal(Unit* dealer, Unit* target, const Setting::ImpactData* impactData, int64_t buffIdMin,
                  const Vec3& hitPos) override;
    void ResvDealByHit(Unit* dealer, const Dealer* dealerInfo, Unit* target, const Setting::ImpactData* impactData,
                       int64_t buffIdMin, const Vec3& hitPos) override;
    void ResvDeal(Unit* dealer, Unit* target, HistoryRecorder* ignoreRecorder, const Setting::ImpactData* impactData,
                  int64_t buffIdMin, const Vec3& pivotPos, const Vec3& areaDir, const DealAreaSize* changedAreaSize,
                  int dealOption) override;
    // A missile passes its own parameter as the impact data, so `MissileParam` must stay
    // convertible to `ImpactData`. The target is null when it ended on something other than a
    // unit. `pivotPos` is then not always the point of impact, since one area shape is centred on
    // the thrower.
    void ResvDealByMissile(const Dealer* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                           const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                           const Vec3& areaDir, const DealAreaSize* changedAreaSize, int dealOption) override;
    void ResvDealByZone(const Dealer* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                        const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                        const Vec3& areaDir, const DealAreaSize* changedAreaSize, const Vec3& hitDir,
                        bool forceToHitDir, const PosRangeXZ* trapRange, int dealOption) override;
    void ApplyDeals() override;
    void ApplyBuff(Unit* unit, int64_t buffId, float buffVal, float duration, const Setting::IBuffData* buffData,
                   bool withUI) override;
    void ResvDestroyTrapsAroungLeader(Unit* unit, int paramElem) override;
    void MakeMarbles(int worldMask, int hp, int sp, float hpRatio, float spRatio, const Vec3& pos) override;
    // In `MissileMngr`, the form with `paramElem` looks the missile up in the thrower's own model
    // event parameters and aims at the thrower's target position.
    void ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target, int paramElem, bool buttonClickFx) override;
    // In `MissileMngr`, the form with a parameter and a position aims at that fixed position, for
    // each shot of a multi-shot throw as well.
    void ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target, const Setting::MissileParam* missileParam,
                      const Vec3& targetPos, bool buttonClickFx) override;

    void ResvSummon(const SummonArgs& args) override;
    void ResvSummonToRect(Unit* summoner, const Setting::SpawnPosDir* spawnRect, int modelId,
                          IMonsterGroup* monsterGroup, const Setting::FieldMob* guardData, ISquad* squad) override;
    void ResvSummonByCard(Unit* summoner, int cardIndex, int modelId) override;
    void ResvSummonWyvel(Unit* summoner, int modelId) override;
    void ResvSummonByParam(Unit* summoner, int paramElem) override;
    Unit* SummonMissileUnit(Unit* summoner, int paramElem) override;
    void ActivateMissileUnit(Unit* unit, Unit* summoner, int paramElem, const Vec3& pos, const Vec3& forward) override;
    void MakeSwitch(Unit* switchUnit, bool locked) override;
    bool TryPressSwitch(Unit* pressUnit) override;
    void ResvWarp(Unit* unit, const Vec3& toPos, const Vec3& toForwardXZNorm, bool byPortal) override;
    void ResvWarpToTargetBack(Unit* unit) override;

    void MakeZone(int targetWorldMask, Unit* maker, Unit* target, int paramElem, bool withSurvivalCardCount,
                  int survivalCardCount) override;
    void MakeZone(int targetWorldMask, Unit* maker, Unit* target, int paramElem, const Vec3& targetPos) override;
    void MakeZone(int targetWorldMask, Unit* maker, Unit* target, const Setting::ZoneParam* zoneParam,
                  const Vec3& targetPos) override;
    void StartTileUpDown(int targetWorldMask, Unit* caster, Unit* target, int paramElem) override;
    void StartTileUpDown(int worldMask, const Setting::TileUpDownData* data) override;
    bool CheckDeathFall(Unit* unit) override;
    bool TryAvoidHighWall(Unit* unit, bool avoidOnlyChangedTiles, bool avoidByAirborne) override;
    void MakeTrap(Unit* unit, bool changeGroundToWall) override;
    void MakeBarricade(Unit* unit) override;
    bool IsUnitInEnemyShield(Unit* unit) override;
    // A missile asks this only until the first false answer. After that it counts as outside, and
    // `TryGetHitEnemyShield` decides whether a shield stops it.
    bool IsMissileInEnemyShield(int worldMask, int missileAllianceId, const Vec3& pos, float radius) override;
    // `hitRatio` is a share of the `delta` passed in. A missile may pass a lengthened `delta`, and
    // must scale the answer back before it compares it with other hits.
    bool TryGetHitEnemyShield(int worldMask, int allianceId, const Vec3& start, const Vec3& delta, float hitRadius,
                              bool isMissile, float& hitRatio) override;
    void TriggerAvoidance() override;

    void GetMimicReward(const Vec3& mimicPos) override;
    void GetBoxReward(int boxIndex, const Vec3& boxPos) override;
    void GetBoxGold(int goldBoxIndex, const Vec3& boxPos) override;
    void ShowResult(bool win, ResultResponse resultResponse) override;
    void KillBoss() override;
    void KillLeader() override;
    void KillWyvel() override;
    void KillMinions() override;

protected:
    // The moment of teardown while the node is still in memory. By the time the destructor runs,
    // the managers are already gone.
    void OnDestroy() override;

private:
    // Below any index counted from 0, so the first card can be told from no card.
    static constexpr int kNoCardSummonTutorial = -1;
    // The hint that the mount's skill is locked until the leader is in the boss room.
    static constexpr int kWyvelSkillLockedEventUi = 19;

    // The course of one attempt.
    struct Attempt {
        int stepCount = 0;
        // Empty means that no start is pending, which a time of 0 could not express.
        std::optional<float> clockStartIn;  // The time left until the clock starts.
        AiSwitch ai;
        bool pausePlayTimeByBossDeath = false;
        int cardSummonTutorial = kNoCardSummonTutorial;  // Else the card button that the player must press.
        bool onExplore = false;
        bool needCheckLeaderInBossRoom = true;
        bool myLeaderInBossRoom = false;
        bool waveBaseDead = false;
        bool needUnlockWyvelSkillInBossRoom = false;
    };

    // How the attempt ends.
    struct Result {
        bool mimicObtained = false;
        bool mimicSent = false;
        bool resvdOnMimicResponse = false;  // A result waits for the answer to the mimic report.
        bool winOnMimicResponse = false;
        bool winOnRevival = false;  // A win waits for the answer to a revival offer.
        bool defeatOn = false;
        bool sent = false;
        bool withdrew = false;
        // Ad and gem have a flag each, so using up one offer need not end the other. Both start
        // true, and a restart therefore brings both back.
        bool canReviveLeaderByAd = true;
        bool canReviveLeaderByGem = true;
        int leaderRevivedCount = 0;
        bool isRevivalPopupOn = false;
    };

    // A race's screen waits for three things: the reward effect, the server's answer and the battle's own result.
    struct Sprint {
        bool end = false;
        // Empty until an end time has been set, so an effect that has not begun differs from one
        // that ends at time 0.
        std::optional<float> rewardParticleEndTime;
        bool rewardParticleEnd = false;
        // Kept apart from `pointChange`, because a change of 0 is a possible answer and does not
        // show whether the server has replied.
        bool resultRecvd = false;
        int pointChange = 0;
        bool showResultTriggered = false;
        bool networkOn = true;
        float nextNetworkCheckTime = 0;
        bool networkOffPopuped = false;
    };

    // A finished run, as it is reported.
    struct FinishedRun {
        int stageId = 0;
        std::string playData;
        int rank = 0;
        float playTime = 0;
        bool goalIn = false;
    };

    // A callback for a later frame, which does nothing once the battle is gone.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        // The lambda captures a handle to this object as well as the callback, and tests it at
        // each call, not when it is made. So a callback that uses `this` is skipped if the battle
        // went in the meantime. Arguments are taken by value, and whatever the callback returns is
        // dropped, so use it only for calls that need no answer.
        return [self = Handle(this), callback](auto... args) {
            if (self) callback(args...);
        };
    }

    // The two resets share these three parts and must run them in this order. The tiles, the view,
    // the map and the deck are reset between the first part and the second.
    void BeginReset();
    // In a defence battle it needs the view handler and the input components from `Init`.
    // Elsewhere it only clears the cached user input.
    void ResetInput();
    // Turns updates back on as its last act, so anything that must be ready for the first step has
    // to be done before it or inside it.
    void FinishReset();
    void UpdateBoxCount();

    void CountClockStart(float elapsedTime);
    void CountMapTimers(float elapsedTime, bool newDeathFall);
    void CheckDeathFallAll();
    void CheckLeaderInBossRoom();
    void SetMyLeaderIntoBossRoom();
    void StartBossRoomTimeLimit();
    void ResvPlayTimeToSp();
    void ConvertResvdPlayTimeToSp(float elapsedTime);

    void AttachSpawner(Unit* unit);
    void AttachFollowerCtrls(Unit* unit, Unit* leader);
    void AttachLeaderCtrls(Unit* leader, const Team* team);

    int GetPlaySeconds();
    bool OfferRevival(const ResultResponse& resultResponse);
    // Makes what each kind of revival offer hands to its popup before the battle is played, so that its end builds
    // nothing.
    void MakeRevivalHandlers();
    void StunMonstersForRevival(const Unit* deadLeader);
    bool ReportMimic(bool win, const ResultResponse& resultResponse);
    void MimicRewardResponse(const ResultResponse& resultResponse);
    void DoShowResult(bool win, ResultResponse resultResponse);
    bool ReportResult(bool win, ResultResponse resultResponse);
    void ReportMultiplayResult(bool win, bool withTutorial, ResultResponse resultResponse);
    void ShowResultScreen(bool win, bool isGoldLimited, int pointChange = 0);
    bool IsGoldLimited() const;
    void SendCompleteTutorial(bool success, bool addRewardToHead, bool isGoldLimited, ResultResponse resultResponse);
    void SendInfiniteTowerResult(bool win, int level, int time, ResultResponse callback);
    void OnInfiniteTowerResultResponse(bool success, bool win, int level, int time, ResultResponse callback);
    void Quit();

    void UpdateSprintView();
    void CheckSprintNetwork(bool canShowPopup);
    void MakeSprintReward();
    void CheckSprintRewardParticleEnd();
    void TryShowSprintResult();
    void SendSprintResult();
    void DoSendSprintResult(const FinishedRun& run);
    void OnSprintResultResponse(bool success, int pointChange, const FinishedRun& run);
    void SprintQuit();
    // The owner while it has the player's data at hand, or null.
    IBattleOwner* PlayerData() const;

    // Not owned, and neither `Init` nor a reset changes it. Whoever sets it must keep it alive or
    // set it back to null.
    IBattleOwner* _owner = nullptr;
    // `OnDestroy` detaches the view but keeps this share, so the view can still be used while the
    // managers and their units are taken down.
    std::shared_ptr<View::ViewHandlerImpl> _viewHandler;
    Handle<Setting::MapSetting> _mapSetting;
    Handle<Setting::UseMapSettingData> _useMapSettingData;
    // Tested again where the camera is reset, since a handle can become empty when what it names
    // is gone.
    Handle<Setting::DefenseSetting> _defenseSetting;
    // Fixed in `Init` from the pointer passed in, so the mode of the battle does not change with
    // the state of the handle above.
    bool _isDefenseMode = false;

    // Null before `Init` and after `OnDestroy`. The set-up methods that forward to a manager do
    // not check for that, so they may be called only in between.
    std::unique_ptr<ModelMngrs> _mngrs;
    // Components on the facade's own node, which go with it.
    SummonDeck* _summonDeck = nullptr;
    // Null elsewhere, and `InitMapMngrAsync` uses that to choose which input to load.
    SummonToInput* _summonToInput = nullptr;  // In a defence battle only.

    // Starts false, so a battle that has been set up stands still until its first reset is
    // through.
    bool _updateOn = false;
    // May be empty, and calling an empty `std::function` throws, so test it before the call.
    // Resets leave it alone, so it is set once for the battle.
    std::function<void()> _onStepEnd;
    Attempt _attempt;
    Result _result;
    // The answers to the offer by ad and to the one by gem, each made once a battle.
    struct RevivalHandlers {
        std::function<void()> yes;
        std::function<void()> no;
    };
    // Filled in `Init` and again at the end of each reset, after `_result` has been cleared.
    std::array<RevivalHandlers, 2> _revivalHandlers;
    ResultResponse _revivalResponse;  // For the result that a refusal shows.
    Sprint _sprint;
    // The army's fight's search, kept from frame to frame so that it allocates once.
    struct NearSide {
        float dist;  // From the leader.
        int order;   // As listed.
        Vec3 pos;
    };
    std::vector<NearSide> _nearSides;
    std::vector<Vec3> _nearFoes;
    std::vector<Vec3> _bossSides;               // the army within reach of a fight with a boss
    std::vector<Vec3> _trailSides, _trailFoes;  // the army further off, and the foes who may fight it
    // The army's fight and what the player watches are asked for every frame, and there are more frames than steps:
    // each last answer is kept with the step and what else it was found for, so that a change between steps (a
    // revival, a summons) is seen as well.
    struct FoundFor {
        // No real step has this number, so a fresh key matches nothing and forces a search.
        int step = -1;
        // Only compared, to notice that the leader is now another unit. An old key may name a unit
        // that is gone, so do not read through it.
        const Unit* leader = nullptr;
        // Compared exactly, so even the smallest move of the leader makes the kept answer out of
        // date.
        Vec3 leaderPos{0};
        size_t units = 0;
        // Compares every field, and one added later joins in by itself. With the same step, leader
        // and place, a rise from 12 units to 13 makes the keys differ, so a summons between two
        // steps leads to a new search.
        bool operator==(const FoundFor&) const = default;
    };
    FoundFor AskedNow();
    // One key stands for both answers, so they must be found together. Refreshing only one of them
    // under a new key would make the other look up to date.
    struct NearLeader {
        FoundFor key;
        std::optional<View::ArmyFight> fight;
        View::Watched watched;
    };
    // A reset clears only the key. The old fight and the watched things stay in memory, but are
    // not to be read until the key matches again.
    NearLeader _nearLeader;
    void FindNearLeader();
    void SearchNearLeader();
    void SearchDefenders(const Unit& castle);
    // Where the waves of a defence battle come in.
    const Setting::ISpawnData* _waveSpawnData = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
