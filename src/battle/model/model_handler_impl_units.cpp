// The facade makes, finds and summons units.

#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/summon/summon_deck.h"
#include "battle/model/units/unit.h"
#include "battle/view/view_handler_impl.h"

namespace Ostrevan::Ingame::Model {

// Works in two stages: the unit is made without a team, then entered in one. The first stage asks
// only whether the role is leader or boss, so every other role passes false there and is told
// apart in `AddUnitToTeam`.
Unit* ModelHandlerImpl::MakeUnit(int modelId, int teamId, int ingameId, RoleType roleType, bool goal,
                                 bool isMinionTrapMob, int level, float maxHpRatio) {
    Unit* unit = MakeUnit(modelId, teamId, roleType == RoleType::LeaderOrBoss, isMinionTrapMob, level, maxHpRatio);
    AddUnitToTeam(unit, teamId, ingameId, roleType, goal, level);
    return unit;
}

void ModelHandlerImpl::SetWaveBaseDead(int worldMask, const Vec3& deadPos) {
    // Only the first death counts. A second call would reserve the play time and start the
    // block-off again.
    if (_attempt.waveBaseDead) return;
    _attempt.waveBaseDead = true;
    ResvPlayTimeToSp();
    _mngrs->mapBlockOffMngr.StartOff(deadPos);
    _mngrs->switchMngr.KillGoldBoxs(worldMask);
    _mngrs->unitMngr.KillGoldBoxs(worldMask);
    // If the message is already on, it was shown from elsewhere; the flag below is then not set
    // here, and `SetMyLeaderIntoBossRoom` does not hide the message on this account.
    if (_viewHandler->IsEventUiOn(kWyvelSkillLockedEventUi)) return;
    _viewHandler->ShowEventUi(kWyvelSkillLockedEventUi);
    _attempt.needUnlockWyvelSkillInBossRoom = true;
}

void ModelHandlerImpl::KillNormalMonsters(int worldMask) {
    // The map manager gets no mask, so this half is not limited to a world, while the unit manager
    // is told which worlds are meant.
    _mngrs->mapMngr.KillNormalMonsters();
    _mngrs->unitMngr.KillNormalMonsters(worldMask);
}

// Spawners are switched off in both cases; the map's own spawning is stopped only when the call
// does not come from a unit event.
void ModelHandlerImpl::NoMoreSummon(int worldMask, bool byUnitEvent) {
    _mngrs->unitMngr.SpawnerOnOff(worldMask, false, byUnitEvent);
    if (!byUnitEvent) _mngrs->mapMngr.SetNoMoreSpawn();
}

void ModelHandlerImpl::SetBadBattleUnitCount(int teamId) {
    _mngrs->unitMngr.SetBadBattleUnitCount(teamId);
}

void ModelHandlerImpl::MakeWyvelSpawner(Team* team, Setting::UnitModelId* modelIds) {
    _mngrs->wyvelSpawnerMngr.MakeCtrl(team, modelIds);
}

void ModelHandlerImpl::MakeHeroSpawner(Team* team, float heroChangeCool, const Vec3& revivalPos,
                                       const Vec3& revivalForward) {
    _mngrs->heroSpawnerMngr.MakeCtrl(team, heroChangeCool, revivalPos, revivalForward);
}

void ModelHandlerImpl::AttachRoaming(Unit* unit, const std::vector<Handle<Node>>& waypoints,
                                     const std::vector<Setting::WaypointTurn>& waypointTurns, bool activeInBossRoom) {
    _mngrs->roamingMngr.MakeCtrl(unit, waypoints, waypointTurns, activeInBossRoom);
}

void ModelHandlerImpl::AttachGroupRoaming(Unit* unit, Unit* groupLeader, bool isGuard) {
    _mngrs->groupRoamingMngr.MakeCtrl(unit, groupLeader, isGuard);
}

// Hands out the list by reference. Copy it before doing anything that may add or remove a team
// during a walk.
const std::vector<Team*>& ModelHandlerImpl::GetTeams() const {
    return _mngrs->unitMngr.GetTeams();
}

Team* ModelHandlerImpl::GetTeam(int teamId) const {
    return _mngrs->unitMngr.GetTeam(teamId);
}

// Looked up by id at each call and not kept here. Callers must expect null, as
// `CheckLeaderInBossRoom` does.
Team* ModelHandlerImpl::GetMyTeam() const {
    return _mngrs->unitMngr.GetTeam(_mngrs->unitMngr.GetMyTeamId());
}

Unit* ModelHandlerImpl::GetLeader(int worldMask) const {
    return _mngrs->unitMngr.GetLeader(worldMask);
}

Unit* ModelHandlerImpl::GetBoss(int worldMask) const {
    return _mngrs->unitMngr.GetBoss(worldMask);
}

Unit* ModelHandlerImpl::GetUnit(UnitId* id) const {
    return _mngrs->unitMngr.GetUnit(id);
}

bool ModelHandlerImpl::WasBossSpawned() const {
    return _mngrs->unitMngr.WasBossSpawned();
}

// The death position can be set and cleared again, and the unit manager keeps it. Ask here before
// relying on it.
bool ModelHandlerImpl::HasMyLeaderDeadPos() const {
    return _mngrs->unitMngr.HasMyLeaderDeadPos();
}

void ModelHandlerImpl::ClearMyLeaderDeadPos() {
    _mngrs->unitMngr.ClearMyLeaderDeadPos();
}

void ModelHandlerImpl::SetMyLeaderDeadPos(const Vec3& pos, const Vec3& forward) {
    _mngrs->unitMngr.SetMyLeaderDeadPos(pos, forward);
}

void ModelHandlerImpl::SetMyLeaderDeadStartPos(const Vec3& pos) {
    _mngrs->unitMngr.SetMyLeaderDeadStartPos(pos);
}

void ModelHandlerImpl::SetBossDeadPos(const Vec3& pos) {
    _mngrs->unitMngr.SetBossDeadPos(pos);
}

Setting::UnitModelId* ModelHandlerImpl::RegisterUnitPrefabs(int teamId, const Setting::UnitPrefab* prefabData,
                                                            const std::vector<int>& coSpawnCounts,
                                                            const std::vector<int>& spawnWeights, int initPoolSize) {
    return _mngrs->unitMngr.RegisterUnitPrefabs(teamId, prefabData, coSpawnCounts, spawnWeights, initPoolSize);
}

void ModelHandlerImpl::RegisterDefenseSetting(int teamId, Setting::DefenseSetting* defenseSetting) {
    _mngrs->unitMngr.RegisterDefenseSetting(teamId, defenseSetting);
}

// The first stage of the other overload. A unit made here has not been entered in a team, so a
// direct caller has to follow up with `AddUnitToTeam`, giving the same team and level.
Unit* ModelHandlerImpl::MakeUnit(int modelId, int teamId, bool isLeaderOrBoss, bool isMinionTrapMob, int level,
                                 float maxHpRatio) {
    return _mngrs->unitMngr.MakeUnit(modelId, teamId, isLeaderOrBoss, isMinionTrapMob, level, maxHpRatio);
}

void ModelHandlerImpl::AddUnitToTeam(Unit* unit, int teamId, int ingameId, RoleType roleType, bool goal, int level) {
    _mngrs->unitMngr.AddUnitToTeam(unit, teamId, ingameId, roleType, goal, level);
}

void ModelHandlerImpl::DestroyUnit(Unit* unit) {
    _mngrs->unitMngr.DestroyUnit(unit);
}

bool ModelHandlerImpl::AreThereEnemies(int worldMask, const Vec3& pos, float radius, int allianceId) const {
    return _mngrs->unitMngr.AreThereEnemies(worldMask, pos, radius, allianceId);
}

bool ModelHandlerImpl::HasDefenseModeEnemies() const {
    return _mngrs->unitMngr.HasDefenseModeEnemies();
}

// The mask is not used: the limit belongs to the map manager, and the answer is the same for every
// world.
bool ModelHandlerImpl::CanSpawnMoreMonsters(int /*worldMask*/) {
    return _mngrs->mapMngr.CanSpawnMoreMonsters();
}

// Goes to the deck and not straight to the summon manager, unlike the `ResvSummon` family below.
void ModelHandlerImpl::SummonCardUnits(Unit* leader, int cardIndex) {
    _summonDeck->CardUnits(leader, cardIndex);
}

void ModelHandlerImpl::SummonSavedUnits(Unit* leader) {
    _summonDeck->SummonSavedUnits(leader);
}

// The world makes no difference here or in the two triggers that follow: their mask is dropped.
void ModelHandlerImpl::TriggerHitToSpawn(int /*worldMask*/, const Setting::FieldMob* fieldMob) {
    _mngrs->mapMngr.TriggerHitToSpawn(fieldMob);
}

void ModelHandlerImpl::TriggerDeadToSpawn(int /*worldMask*/, int deadModelId, const Setting::FieldMob* fieldMob) {
    _mngrs->mapMngr.TriggerDeadToSpawn(deadModelId, fieldMob);
}

void ModelHandlerImpl::TriggerWaveBaseDeadToSpawn(int /*worldMask*/) {
    // The state of the boxes is read at the moment of the call; a box opened later does not change
    // what is passed.
    _mngrs->mapMngr.TriggerWaveBaseDeadToSpawn(_mngrs->boxMngr.HasNotOpenedBox());
}

// Ranges, groups, squads, history objects and timers come from the pools in `ModelMngrs`. The
// objects belong to those pools, so callers must not delete them.
PosRangeXZ* ModelHandlerImpl::MakePosRangeXZ() {
    return _mngrs->posRangeXZMngr.Make();
}

PosRangeXZ* ModelHandlerImpl::MakePosRangeXZ(float min_x, float max_x, float min_z, float max_z) {
    return _mngrs->posRangeXZMngr.Make(min_x, max_x, min_z, max_z);
}

PosRangeXZ* ModelHandlerImpl::MakePosRangeXZ(const PosRangeXZ* src) {
    return _mngrs->posRangeXZMngr.Make(src);
}

IBldgGroup* ModelHandlerImpl::MakeBldgGroup(int maxCount) {
    return _mngrs->bldgGroupMngr.Make(maxCount);
}

IMonsterGroup* ModelHandlerImpl::MakeMonsterGroup(int worldMask, bool triggerlessMoveToLeader) {
    return _mngrs->monsterGroupMngr.Make(worldMask, triggerlessMoveToLeader);
}

ISquad* ModelHandlerImpl::MakeSquad(Unit* squadSpawner) {
    return _mngrs->squadMngr.Make(squadSpawner);
}

HistoryUnit* ModelHandlerImpl::MakeTargetingHistoryUnit() {
    return _mngrs->targetingHistory.MakeUnit();
}

HistoryRecorder* ModelHandlerImpl::MakeTargetingHistoryRecorder() {
    return _mngrs->targetingHistory.MakeRecorder();
}

Timer* ModelHandlerImpl::MakeTimer() {
    return _mngrs->timerMngr.Make();
}

// Queues the request and returns no unit. `CountTimer` carries out the queue through
// `ApplySummons`, so code that asks for a summon must not count on the unit being there when this
// returns. The same goes for the other `ResvSummon` methods below.
void ModelHandlerImpl::ResvSummon(const SummonArgs& args) {
    _mngrs->summonMngr.Resv(args);
}

void ModelHandlerImpl::ResvSummonToRect(Unit* summoner, const Setting::SpawnPosDir* spawnRect, int modelId,
                                        IMonsterGroup* monsterGroup, const Setting::FieldMob* guardData,
                                        ISquad* squad) {
    _mngrs->summonMngr.ResvToRect(summoner, spawnRect, modelId, monsterGroup, guardData, squad);
}

void ModelHandlerImpl::ResvSummonByCard(Unit* summoner, int cardIndex, int modelId) {
    _mngrs->summonMngr.ResvCard(summoner, cardIndex, modelId);
}

void ModelHandlerImpl::ResvSummonWyvel(Unit* summoner, int modelId) {
    _mngrs->summonMngr.ResvWyvel(summoner, modelId);
}

void ModelHandlerImpl::ResvSummonByParam(Unit* summoner, int paramElem) {
    _mngrs->summonMngr.ResvParam(summoner, paramElem);
}

// The exception among the summons: the unit is handed back at once instead of being queued. Its
// position and direction are given later, to `ActivateMissileUnit`.
Unit* ModelHandlerImpl::SummonMissileUnit(Unit* summoner, int paramElem) {
    return _mngrs->summonMngr.SummonMissileUnit(summoner, paramElem);
}

void ModelHandlerImpl::ActivateMissileUnit(Unit* unit, Unit* summoner, int paramElem, const Vec3& pos,
                                           const Vec3& forward) {
    _mngrs->summonMngr.ActivateMissileUnit(unit, summoner, paramElem, pos, forward);
}

void ModelHandlerImpl::MakeSwitch(Unit* switchUnit, bool locked) {
    _mngrs->switchMngr.MakeSwitch(switchUnit, locked);
}

bool ModelHandlerImpl::TryPressSwitch(Unit* pressUnit) {
    return _mngrs->switchMngr.TryPressSwitch(pressUnit);
}

// Queued until `ApplyWarps`, which runs in the middle of `CountTimer`. A warp reserved after that
// point, for example while summons are applied, waits for the next step.
void ModelHandlerImpl::ResvWarp(Unit* unit, const Vec3& toPos, const Vec3& toForwardXZNorm, bool byPortal) {
    _mngrs->warpMngr.ResvWarp(unit, toPos, toForwardXZNorm, byPortal);
}

// No destination is given: the warp manager has to work it out from the unit.
void ModelHandlerImpl::ResvWarpToTargetBack(Unit* unit) {
    _mngrs->warpMngr.ResvWarpToTargetBack(unit);
}

}  // namespace Ostrevan::Ingame::Model
