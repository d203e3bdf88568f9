/*
 * Defines the interface through which the objects of a battle reach each other, and the holders
 * that make it reachable from anywhere. A caller takes the pointer from `ModelHandler::instance()`
 * and calls; code that needs little can use the narrower base through `UnitModelHandler`. Some
 * calls answer a question, some start an action now, and the reserving ones wait for the next
 * step. Units, traps and pooled objects travel as raw pointers, so their lifetime rests on the
 * paired calls that make and remove them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/unit_types.h"
#include "battle/view/common/model_interfaces.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::Model {

// Left incomplete here: a `std::shared_ptr` to it can be declared and returned without the
// definition, but a caller that reads the profile has to include it.
class ISideProfile;

// Told whether a battle's result was recorded.
using ResultResponse = std::function<void(bool success)>;

// The few services that a unit and its physics state need of the battle.
class IUnitModelHandler : public View::IModelToView, public View::IModelToUi {
public:
    virtual void SetBadBattleUnitCount(int teamId) = 0;
    // `pos` is one coordinate, not a point: `forIdX` says whether it is an x or a z. This query is
    // not const, so it cannot be called through a const pointer; the holders below hand out a
    // non-const one.
    virtual int GetTileIdForPos(int worldMask, bool forIdX, float pos, bool preferLower) = 0;
    virtual bool IsInBossRoom(int worldMask, const Vec3& pos, float radius) = 0;
};

// The battle model's service. Model objects never hold each other's managers: they ask through this interface.
class IModelHandler : public IUnitModelHandler {
public:
    // The clock, the AI pauses and the player's input.
    virtual bool IsTimeOver() const = 0;
    // The model's own clock: steps taken in this attempt, and the time that they make. Frames do not count.
    virtual int GetStepCount() const = 0;
    // At the updater's step of 1/30 s, 90 steps make 3 s here, however many frames were drawn.
    virtual float GetStepTime() const = 0;
    virtual void SetAiUpdateOnOff(bool onOff) = 0;
    virtual void PauseAiUpdate(float duration) = 0;
    virtual void PauseAiUpdateForCam(float duration) = 0;
    virtual void PausePlayTimeByBossDeath() = 0;
    virtual void SetTimeScale(float scale) = 0;
    virtual bool IsCardSummonTutorialOn() const = 0;
    virtual int GetCardSummonTutorial() const = 0;
    // The level up to which the player has cleared the stages, from the battle's owner; 0 without one.
    virtual int GetProgressLevel() const = 0;
    // The player's own profile, from the battle's owner; null without one.
    virtual std::shared_ptr<const ISideProfile> GetPlayerProfile() const = 0;
    virtual UserInputCache* GetUserInputCache() = 0;
    virtual bool IsPressingAttackButton() const = 0;

    // Teams, units and their controllers.
    virtual void SetWaveBaseDead(int worldMask, const Vec3& deadPos) = 0;
    virtual void MakeWyvelSpawner(Team* team, Setting::UnitModelId* modelIds) = 0;
    virtual void MakeHeroSpawner(Team* team, float heroChangeCool, const Vec3& revivalPos,
                                 const Vec3& revivalForward) = 0;
    virtual void AttachTeamCtrls(Team* team) = 0;
    virtual void AttachUnitCtrls(Unit* unit, Team* team) = 0;
    virtual void AttachRoaming(Unit* unit, const std::vector<Handle<Node>>& waypoints,
                               const std::vector<Setting::WaypointTurn>& waypointTurns, bool activeInBossRoom) = 0;
    virtual void AttachGroupRoaming(Unit* unit, Unit* groupLeader, bool isGuard) = 0;
    // The list is returned by reference, not copied. The vector is const but the teams in it are
    // not. Do not hold an iterator across a call that might add a team.
    virtual const std::vector<Team*>& GetTeams() const = 0;
    virtual Team* GetTeam(int teamId) const = 0;
    virtual Team* GetMyTeam() const = 0;
    virtual Unit* GetLeader(int worldMask) const = 0;
    virtual Unit* GetBoss(int worldMask) const = 0;
    // Effects name their maker by `UnitId`, and this is the way from such an id back to the unit.
    // Do not keep the result past `DestroyUnit`.
    virtual Unit* GetUnit(UnitId* id) const = 0;
    virtual bool WasBossSpawned() const = 0;
    virtual bool HasMyLeaderDeadPos() const = 0;
    virtual void ClearMyLeaderDeadPos() = 0;
    virtual void SetMyLeaderDeadPos(const Vec3& pos, const Vec3& forward) = 0;
    virtual void SetMyLeaderDeadStartPos(const Vec3& pos) = 0;
    virtual void SetBossDeadPos(const Vec3& pos) = 0;
    // Hands back the pointer type that `MakeWyvelSpawner` takes, so registering comes before
    // making that spawner. `MakeUnit` takes a plain `int` model id instead. Both vectors hold
    // ints, so swapping counts and weights compiles.
    virtual Setting::UnitModelId* RegisterUnitPrefabs(int teamId, const Setting::UnitPrefab* prefabData,
                                                      const std::vector<int>& coSpawnCounts,
                                                      const std::vector<int>& spawnWeights, int initPoolSize) = 0;
    virtual void RegisterDefenseSetting(int teamId, Setting::DefenseSetting* defenseSetting) = 0;
    // This overload is told `isLeaderOrBoss` but no role, `goal` or `ingameId`. `AddUnitToTeam`
    // takes those, so the two calls together carry what the long overload takes in one.
    virtual Unit* MakeUnit(int modelId, int teamId, bool isLeaderOrBoss, bool isMinionTrapMob, int level,
                           float maxHpRatio) = 0;
    virtual void AddUnitToTeam(Unit* unit, int teamId, int ingameId, RoleType roleType, bool goal, int level) = 0;
    virtual Unit* MakeUnit(int modelId, int teamId, int ingameId, RoleType roleType, bool goal, bool isMinionTrapMob,
                           int level, float maxHpRatio) = 0;
    virtual void DestroyUnit(Unit* unit) = 0;
    virtual bool AreThereEnemies(int worldMask, const Vec3& pos, float radius, int allianceId) const = 0;
    virtual bool HasDefenseModeEnemies() const = 0;

    // Spawning.
    virtual bool CanSpawnMoreMonsters(int worldMask) = 0;
    virtual void KillNormalMonsters(int worldMask) = 0;
    virtual void NoMoreSummon(int worldMask, bool byUnitEvent) = 0;
    virtual void SummonCardUnits(Unit* leader, int cardIndex) = 0;
    virtual void SummonSavedUnits(Unit* leader) = 0;
    virtual void TriggerHitToSpawn(int worldMask, const Setting::FieldMob* fieldMob) = 0;
    virtual void TriggerDeadToSpawn(int worldMask, int deadModelId, const Setting::FieldMob* fieldMob) = 0;
    virtual void TriggerWaveBaseDeadToSpawn(int worldMask) = 0;

    // The map. A battle has one tile map, so these ignore the world they are given; only map events pass it on.
    virtual const Setting::MapData* GetMapData() const = 0;
    virtual void SetMapData(const Setting::MapData* mapData) = 0;
    virtual void HandleMapEvents(int worldMask, const std::vector<Setting::EventData>& eventDataArr) = 0;
    virtual void DumpZone(bool overAir, int zoneId, std::string& sb) = 0;
    virtual int GetTileMaxX(int worldMask) = 0;
    virtual int GetTileMaxZ(int worldMask) = 0;
    // The flag stands between two ints, and bool and int convert silently: for tile 3 on x,
    // `(mask, true, 3)` is right, while `(mask, 3, true)` compiles and asks for tile 1.
    virtual float GetTileStartPos(int worldMask, bool forIdX, int id) = 0;
    virtual float GetTileCenterPos(int worldMask, bool forIdX, int id) = 0;
    virtual int GetValidTileIdForPos(int worldMask, bool forIdX, float pos, bool preferLower) = 0;
    virtual int GetBlockCountX(int worldMask) = 0;
    virtual int GetBlockCountZ(int worldMask) = 0;
    virtual Vec3 GetBlockStartPos(int worldMask, int blockIdX, int blockIdZ) = 0;
    virtual Vec3 GetBlockCenterPos(int worldMask, int blockIdX, int blockIdZ) = 0;
    virtual Vec3 GetBlockCenterPosWithFloor(int worldMask, int blockIdX, int blockIdZ) = 0;
    virtual void GetBlockIdForPos(int worldMask, const Vec3& pos, int& blockIdX, int& blockIdZ) = 0;
    // Outputs go by axis, min before max: x min, x max, z min, z max. All four are `int&`, so a
    // mixed-up order compiles. The overload for a range of blocks orders its inputs the same way:
    // blocks 1 to 2 on x and 3 to 4 on z are 1, 2, 3, 4.
    virtual void GetBlockTileIds(int worldMask, int blockIdX, int blockIdZ, int& tileIdX_min, int& tileIdX_max,
                                 int& tileIdZ_min, int& tileIdZ_max) = 0;
    virtual void GetBlockTileIds(int worldMask, int blockIdX_min, int blockIdX_max, int blockIdZ_min, int blockIdZ_max,
                                 int& tileIdX_min, int& tileIdX_max, int& tileIdZ_min, int& tileIdZ_max) = 0;
    virtual int GetMapDirtySeq(int worldMask, bool overAir) = 0;
    // `overAir` picks the layer. The grid is const: a caller reads tiles here and changes them
    // through `ChangeTile`, which takes one flag for the ground and one for the air.
    virtual const BoolGrid* GetMapOnOff(int worldMask, bool overAir) = 0;
    virtual const BoolGrid* GetGroundOnOff(int worldMask) = 0;
    virtual void GetGroundRange(int worldMask, const Vec3& pos, float& xMin, float& xMax, float& zMin, float& zMax) = 0;
    virtual Vec3 GetClosestLandablePos(int worldMask, bool overAir, const Vec3& pivot, const Vec3& offset, float radius,
                                       ITrap* pivotTrap) = 0;
    virtual bool HasFloors(int worldMask) = 0;
    virtual const Setting::MapBlockSetting* GetHitBlockData(int worldMask, const Vec3& rayOrigin, const Vec3& rayDir,
                                                            Vec3& hitPos) = 0;
    virtual const Setting::FloorInfo* GetFloorInfo(int worldMask, const Vec3& pos) = 0;
    virtual const Setting::FloorInfo* GetHighFloorInfo(int worldMask, const Vec3& pos1, const Vec3& pos2) = 0;

    // Sight, walls and movement. Sight is always tested on the air layer.
    virtual bool HasLineOfSight(int worldMask, const Vec3& start, const Vec3& end, float radius, ITrap* startTrap,
                                ITrap* targetTrap, bool withFloorSlope, bool canLowerFloors) = 0;
    // Takes a layer, which `HasLineOfSight` does not, so the same two points can give different
    // answers on the ground and in the air.
    virtual bool HasStraightMoveLine(int worldMask, bool overAir, const Vec3& start, const Vec3& end, float radius,
                                     ITrap* startTrap, ITrap* targetTrap) = 0;
    // `delta` is a non-const reference, so the wanted move goes in and may come back altered. Keep
    // a copy when the original move is still needed.
    virtual bool DoesMoveHitWall(int worldMask, bool overAir, const Vec3& start, float radius, bool checkBossRoom,
                                 bool ignoreStartTiles, Vec3& delta) = 0;
    virtual bool DoesAirborneHitWall(int worldMask, bool overAir, const Vec3& start, float radius, bool checkBossRoom,
                                     Vec3& delta, const Setting::FloorInfo* floorLimit) = 0;
    virtual bool DoesLeapAtkHitWall(int worldMask, bool overAir, const Vec3& start, float radius, bool checkBossRoom,
                                    ITrap* targetTrap, Vec3& delta, const Setting::FloorInfo* floorLimit) = 0;
    // Here `delta` is const, and the place of the hit comes back in `hitRatio` instead: 0.25 on a
    // delta of (4, 0, 0) is a contact 1 along x. Read the ratio only when the call returns true.
    virtual bool DoesMissileHitWall(int worldMask, const Vec3& start, const Vec3& delta, float radius, ITrap* throwTrap,
                                    ITrap* targetTrap, float& hitRatio, const Setting::FloorInfo* floorLimit) = 0;
    // Speed and duration are separate: a speed of 3 over a step of 1/30 s asks for a move of 0.1.
    // `hitWall` is an output, so the caller needs a variable for it even if it ignores the answer.
    virtual void UpdateMoveByDir(Unit* unit, const Vec3& dirXZNorm, float speed, float duration, bool canTurnAtWall,
                                 bool& hitWall) = 0;
    virtual void UpdateMove(IMoverInTileMap* mover, bool toDetectedTarget, bool toEnemy, const Vec3& toPos, float speed,
                            float duration, ITrap* targetTrap) = 0;
    // A `Unit*` argument matches this overload exactly, so it is chosen before the
    // `IMoverInTileMap*` one. A bare `nullptr` as mover fits both and does not compile.
    virtual void UpdateMove(Unit* unit, bool toDetectedTarget, bool toEnemy, const Vec3& toPos, float speed,
                            float duration, ITrap* targetTrap) = 0;
    virtual bool CanMoveToAttack(Unit* unit, bool toDetectedTarget, const Vec3& toPos, float targetBodyRadius,
                                 ITrap* targetTrap) = 0;

    // Changes to the map. A changer is any address that names who asked.
    virtual void ActivateBossRoom(int worldMask, bool onOff) = 0;
    virtual bool GetTileOnOff(int worldMask, bool overAir, const Vec3& pos) = 0;
    virtual bool IsHighWallInMap(int worldMask, int x, int z, const void* mapChanger) = 0;
    // `changer` works as a key, so `DestroyTileChange` must get the same address. In a class with
    // several bases, `this` converted to `const void*` inside one base can differ from `this` in
    // the derived class; take it from the same type each time.
    virtual void ChangeTile(int worldMask, int x, int z, bool groundOnOff, bool airOnOff, bool airborne,
                            const void* changer) = 0;
    virtual void DestroyTileChange(int worldMask, int x, int z, const void* changer) = 0;
    // Needs no tile, only the changer. Call it before the changer is freed: a later object can be
    // given the same address and would be taken for it.
    virtual void DestroyTileChanges(const void* changer) = 0;
    virtual bool CanTileUpAirborne() = 0;
    virtual void ClearTileUpAirborne() = 0;
    // Sizes are half extents, so 1 and 2 cover 2 by 4. `RemoveTrap` takes the returned pointer, so
    // whoever adds a trap has to keep it.
    virtual TrapRange* AddTrap(int worldMask, const Vec3& pos, const Vec3& forwardXZNorm, float halfWidth,
                               float halfLength, bool canBeAttacked) = 0;
    virtual void RemoveTrap(int worldMask, TrapRange* trap) = 0;
    // `allianceId` is not a team id. Both are plain ints, and other calls here take `teamId`, so
    // the compiler does not catch a mix-up.
    virtual BarricadeRange* AddBarricade(int worldMask, int allianceId, const Vec3& pos, const Vec3& forwardXZNorm,
                                         float halfWidth, float halfLength) = 0;
    virtual void RemoveBarricade(int worldMask, BarricadeRange* barricade) = 0;
    virtual TilePath* MakeTilePath() = 0;
    virtual void StartMapBlockOff(const Vec3& startPos) = 0;
    virtual void PauseMapBlockOff(bool pause) = 0;
    virtual void SetHasMapBlockOffTrigger(bool onOff) = 0;
    virtual Vec3 GetSceneMissileStartPos(int worldMask) = 0;

    // Pooled objects; each goes back through its own `Destroy`.
    virtual PosRangeXZ* MakePosRangeXZ() = 0;
    // Bounds go by axis: x from 0 to 4 and z from 1 to 3 is `(0, 4, 1, 3)`. Passing two corners,
    // `(0, 1, 4, 3)`, compiles but means z from 4 to 3, an inverted range.
    virtual PosRangeXZ* MakePosRangeXZ(float min_x, float max_x, float min_z, float max_z) = 0;
    virtual PosRangeXZ* MakePosRangeXZ(const PosRangeXZ* src) = 0;
    virtual IBldgGroup* MakeBldgGroup(int maxCount) = 0;
    virtual IMonsterGroup* MakeMonsterGroup(int worldMask, bool triggerlessMoveToLeader) = 0;
    virtual ISquad* MakeSquad(Unit* squadSpawner) = 0;
    virtual HistoryUnit* MakeTargetingHistoryUnit() = 0;
    virtual HistoryRecorder* MakeTargetingHistoryRecorder() = 0;
    // Drop the pointer once the object is destroyed: a pool can hand the same object to the next
    // caller, and a stale pointer would then reach someone else's timer.
    virtual Timer* MakeTimer() = 0;

    // Actions. `Start` begins one now; `paramElem` indexes the unit's authored parameters of that kind.
    virtual void StartAirborne(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forcePos,
                               const Vec3& forceDir, UnitId* makerId) = 0;
    // Told apart by argument count: this overload takes no force position and no maker, but a
    // range in which walls are ignored. `StartKnockback` has the same pair.
    virtual void StartAirborne(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forceDir,
                               const PosRangeXZ* ignoreWallRange) = 0;
    virtual void StartDie(Unit* unit, int dealerTeamId, bool deathFall, bool instant, bool canActivateBerserker,
                          bool toHideGoldBox) = 0;
    virtual void ResvDie(UnitId* id, int dealerTeamId, float delay) = 0;
    virtual void StartFreefall(Unit* unit) = 0;
    virtual void StartKnockback(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forcePos,
                                const Vec3& forceDir, UnitId* makerId) = 0;
    virtual void StartKnockback(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forceDir,
                                const PosRangeXZ* ignoreWallRange) = 0;
    virtual void StartLeapAttack(Unit* unit, int paramElem) = 0;
    virtual void StartLookingTarget(Unit* unit, int paramElem) = 0;
    virtual void StartLookTarget(Unit* unit) = 0;
    virtual void StartMoveByDir(Unit* mover, const Vec3& dir, const void* caller) = 0;
    virtual void StartMoveToPos(Unit* mover, const Vec3& pos, const void* caller) = 0;
    virtual void StartMoveToUnit(Unit* mover, Unit* target, float moveSpeedScale, const void* caller) = 0;
    virtual void StartMoveToUnitOffset(Unit* mover, Unit* target, const Vec3& offset, float moveSpeedScale,
                                       const void* caller) = 0;
    virtual void StartMoveToSquad(Unit* mover, const void* caller) = 0;
    virtual void StartMoveFrontRear(Unit* unit, int paramElem) = 0;
    virtual void StartMoveIntoField(Unit* unit, const Vec3& dir, float dist) = 0;
    virtual void StartNoMove(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                             UnitId* makerId) = 0;
    virtual void StartPanic(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                            UnitId* makerId) = 0;
    virtual void StartRush(Unit* unit, int paramElem) = 0;
    virtual void StartShock(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                            UnitId* makerId) = 0;
    virtual void StartStun(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                           UnitId* makerId) = 0;
    virtual void StartStun(Unit* target, float duration, UnitId* makerId) = 0;
    virtual void StartTurn(Unit* unit, bool hasDuration, float duration, float anglePerSec) = 0;
    virtual void StartTurnAttack(Unit* unit, int paramElem) = 0;
    virtual void StartZeroUpdate(Unit* unit) = 0;
    virtual void StartBuffOnOff(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                                UnitId* makerId) = 0;
    virtual void StartLevitation(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                                 UnitId* makerId) = 0;

    // Combat. `Resv` queues work for the next step; hits reserved while the summon tutorial waits are dropped.
    virtual float ApplyDamage(Unit* unit, float hpChange, bool isCri, bool isDot, int fromTeamId,
                              bool ignoreShield) = 0;
    // Mind the order: the team comes third here but fifth in `ApplyDamage`. Because int and bool
    // convert, `(unit, 10, true, false, 2)` compiles and heals from team 1, with `isCri` false and
    // `isDot` true.
    virtual void ApplyHeal(Unit* unit, float hpChange, int fromTeamId, bool isCri, bool isDot) = 0;
    // The hit lands in a later step, so its outcome cannot be read right after the call.
    // `buffIdMin` is 64 bits wide and must not pass through an `int` on the way.
    virtual void ResvDeal(Unit* dealer, Unit* target, const Setting::ImpactData* impactData, int64_t buffIdMin,
                          const Vec3& hitPos) = 0;
    virtual void ResvDealByHit(Unit* dealer, const Dealer* dealerInfo, Unit* target,
                               const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& hitPos) = 0;
    virtual void ResvDeal(Unit* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                          const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                          const Vec3& areaDir, const DealAreaSize* changedAreaSize, int dealOption) = 0;
    virtual void ResvDealByMissile(const Dealer* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                                   const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                                   const Vec3& areaDir, const DealAreaSize* changedAreaSize, int dealOption) = 0;
    virtual void ResvDealByZone(const Dealer* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                                const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                                const Vec3& areaDir, const DealAreaSize* changedAreaSize, const Vec3& hitDir,
                                bool forceToHitDir, const PosRangeXZ* trapRange, int dealOption) = 0;
    virtual void ApplyDeals() = 0;
    virtual void ApplyBuff(Unit* unit, int64_t buffId, float buffVal, float duration,
                           const Setting::IBuffData* buffData, bool withUI) = 0;
    virtual void ResvDestroyTrapsAroungLeader(Unit* unit, int paramElem) = 0;
    virtual void MakeMarbles(int worldMask, int hp, int sp, float hpRatio, float spRatio, const Vec3& pos) = 0;
    virtual void ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target, int paramElem, bool buttonClickFx) = 0;
    virtual void ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target,
                              const Setting::MissileParam* missileParam, const Vec3& targetPos, bool buttonClickFx) = 0;

    // Summons, switches and warps.
    virtual void ResvSummon(const SummonArgs& args) = 0;
    virtual void ResvSummonToRect(Unit* summoner, const Setting::SpawnPosDir* spawnRect, int modelId,
                                  IMonsterGroup* monsterGroup, const Setting::FieldMob* guardData, ISquad* squad) = 0;
    virtual void ResvSummonByCard(Unit* summoner, int cardIndex, int modelId) = 0;
    virtual void ResvSummonWyvel(Unit* summoner, int modelId) = 0;
    virtual void ResvSummonByParam(Unit* summoner, int paramElem) = 0;
    // First half of a pair: the returned unit goes to `ActivateMissileUnit`, with the same
    // summoner and `paramElem`, once its position and facing are known.
    virtual Unit* SummonMissileUnit(Unit* summoner, int paramElem) = 0;
    virtual void ActivateMissileUnit(Unit* unit, Unit* summoner, int paramElem, const Vec3& pos,
                                     const Vec3& forward) = 0;
    virtual void MakeSwitch(Unit* switchUnit, bool locked) = 0;
    virtual bool TryPressSwitch(Unit* pressUnit) = 0;
    virtual void ResvWarp(Unit* unit, const Vec3& toPos, const Vec3& toForwardXZNorm, bool byPortal) = 0;
    virtual void ResvWarpToTargetBack(Unit* unit) = 0;

    // Zones, moving tiles, traps and shields.
    virtual void MakeZone(int targetWorldMask, Unit* maker, Unit* target, int paramElem, bool withSurvivalCardCount,
                          int survivalCardCount) = 0;
    virtual void MakeZone(int targetWorldMask, Unit* maker, Unit* target, int paramElem, const Vec3& targetPos) = 0;
    // A literal 0 in the fourth place picks the index overload above, not this one with a null
    // parameter; `nullptr` picks this one.
    virtual void MakeZone(int targetWorldMask, Unit* maker, Unit* target, const Setting::ZoneParam* zoneParam,
                          const Vec3& targetPos) = 0;
    virtual void StartTileUpDown(int targetWorldMask, Unit* caster, Unit* target, int paramElem) = 0;
    virtual void StartTileUpDown(int worldMask, const Setting::TileUpDownData* data) = 0;
    virtual bool CheckDeathFall(Unit* unit) = 0;
    virtual bool TryAvoidHighWall(Unit* unit, bool avoidOnlyChangedTiles, bool avoidByAirborne) = 0;
    virtual void MakeTrap(Unit* unit, bool changeGroundToWall) = 0;
    virtual void MakeBarricade(Unit* unit) = 0;
    virtual bool IsUnitInEnemyShield(Unit* unit) = 0;
    virtual bool IsMissileInEnemyShield(int worldMask, int missileAllianceId, const Vec3& pos, float radius) = 0;
    // Covers the path from `start` along `delta`, where `IsMissileInEnemyShield` tests a single
    // position. A missile that moves 2 in a step could pass a thin shield between two such
    // positions.
    virtual bool TryGetHitEnemyShield(int worldMask, int allianceId, const Vec3& start, const Vec3& delta,
                                      float hitRadius, bool isMissile, float& hitRatio) = 0;
    virtual void TriggerAvoidance() = 0;

    // Rewards, the result and forced deaths. A result without a response shows the result screen itself.
    virtual void GetMimicReward(const Vec3& mimicPos) = 0;
    virtual void GetBoxReward(int boxIndex, const Vec3& boxPos) = 0;
    virtual void GetBoxGold(int goldBoxIndex, const Vec3& boxPos) = 0;
    // The response is taken by value, so it can be kept and run after this call returns; whatever
    // it captures by reference must still exist then. A result can also close the battle, so test
    // `instance()` again before using the handler further.
    virtual void ShowResult(bool win, ResultResponse resultResponse) = 0;
    virtual void KillBoss() = 0;
    virtual void KillLeader() = 0;
    virtual void KillWyvel() = 0;
    virtual void KillMinions() = 0;
};

// Holds the service of the running battle; outside a battle there is none.
template <class Service>
class ServiceHolder {
public:
    // Null until the first `SetInstance`, so code that can run outside a battle has to test it.
    static Service* instance() { return _instance; }
    // Stores a bare pointer without taking ownership. Setting one holder leaves the other alone,
    // so `ModelHandler` and `UnitModelHandler` each need setting, and each needs clearing with
    // null before the service is destroyed.
    static void SetInstance(Service* service) { _instance = service; }

private:
    // One variable for each `Service` type; `inline` makes it a single object however many source
    // files include this header. It has no lock, so set and read it on one thread.
    static inline Service* _instance = nullptr;
};

using ModelHandler = ServiceHolder<IModelHandler>;
using UnitModelHandler = ServiceHolder<IUnitModelHandler>;

}  // namespace Ostrevan::Ingame::Model
