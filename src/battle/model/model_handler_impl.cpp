// The facade's set-up, resets and teardown.

#include "battle/model/model_handler_impl.h"

#include "battle/model/geometry/sector.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/summon/summon.h"
#include "battle/model/summon/summon_deck.h"
#include "battle/model/summon/summon_to_input.h"
#include "battle/model/units/team_buff_ctrl.h"
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/view/view_handler_impl.h"
#include "core/coroutine_timer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::Model {

// Without a map setting the squads get block lengths of 0. The unit and squad managers receive the
// addresses of AI objects that are members of the same `ModelMngrs`, so these live and die
// together.
ModelMngrs::ModelMngrs(Setting::MapSetting* mapSetting, const Setting::TutorialData* tutorialData, bool defenseMode)
    : unitMngr(tutorialData, &leaderAi, &bossAi, &minionAi, /*camFollowLeader=*/!defenseMode),
      squadMngr(mapSetting ? mapSetting->GetBlockLen_x() : 0, mapSetting ? mapSetting->GetBlockLen_z() : 0, &squadAi),
      mapBlockOffMngr(mapSetting),
      tileMap(mapSetting, defenseMode) {}

ModelHandlerImpl::ModelHandlerImpl() = default;
// Defined here, where `ModelMngrs` is a complete type. The header only declares it, and a
// `unique_ptr` cannot delete an incomplete type.
ModelHandlerImpl::~ModelHandlerImpl() = default;

void ModelHandlerImpl::Init(std::shared_ptr<View::ViewHandlerImpl> viewHandler, Setting::MapSetting* mapSetting,
                            Setting::UseMapSettingData* useMapSettingData, Setting::DefenseSetting* defenseSetting,
                            const Setting::TutorialData* tutorialData, bool isOnSprint) {
    _viewHandler = std::move(viewHandler);
    _mapSetting = mapSetting;
    _useMapSettingData = useMapSettingData;
    _defenseSetting = defenseSetting;
    // Must be set before the managers are made, since it is passed to them and decides which input
    // components exist.
    _isDefenseMode = defenseSetting != nullptr;

    _mngrs = std::make_unique<ModelMngrs>(mapSetting, tutorialData, _isDefenseMode);
    // The deck component is made in a defence battle too, because both resets call it without
    // asking for the mode.
    _summonDeck = node()->AddComponent<SummonDeck>();
    if (_isDefenseMode) {
        _summonToInput = node()->AddComponent<SummonToInput>();
        _summonToInput->SetHandlers(mapSetting, defenseSetting);
        // The touch handler is given the address of the object inside `moveToInputMngr`, so
        // emplacing that again later would leave it with a stale pointer.
        _mngrs->touchHandler.emplace(_summonToInput, &_mngrs->moveToInputMngr.emplace());
    }
    if (isOnSprint) _mngrs->sprinterMngr.emplace(mapSetting);

    _viewHandler->SetModelToView(this);
    MakeRevivalHandlers();
    // Set last, when the managers and components exist, because other model code, such as the
    // missiles, reaches the battle through this static.
    ModelHandler::SetInstance(this);
    UnitModelHandler::SetInstance(this);
}

Team* ModelHandlerImpl::MakeTeam(int worldMask, int allianceId, int teamId, TeamType teamType, bool monster,
                                 std::string_view teamName) {
    return _mngrs->unitMngr.MakeTeam(worldMask, allianceId, teamId, teamType, monster, teamName);
}

// The spawn data is kept as a plain pointer, both by the spawner call and here, so the caller must
// keep it alive for as long as the battle may use it.
void ModelHandlerImpl::AttachDefenseWaveSpawner(Team* team, const Setting::ISpawnData* spawnData) {
    _mngrs->spawnerMngr.MakeCtrl(team, spawnData);
    _waveSpawnData = spawnData;
}

// The map data comes by value, so the coroutine has its own copy across its waits. What comes by
// pointer must stay valid until the task has finished.
Task ModelHandlerImpl::InitMapMngrAsync(int worldMask, std::vector<Handle<Setting::MapData>> mapDataArr,
                                        Node* portalDataRoot, const Setting::TutorialData* tutorialData,
                                        const Setting::Deck* deck, int playerTeamId, int monsterTeamId, bool canMimic,
                                        CoroutineTimer* timer) {
    CoroutineTimer ownTimer;
    if (!timer) timer = &ownTimer;
    timer->Start();
    co_await _mngrs->marbleMngr.SetMarbleParamAsync(_viewHandler->GetIngameRootTr(), timer);
    // The array is read again further down, so it must not be moved into this call.
    co_await _mngrs->mapMngr.InitMapMngrAsync(worldMask, mapDataArr, portalDataRoot, playerTeamId, monsterTeamId,
                                              canMimic, timer);
    // Only one of the two input components loads here: the defence input if `Init` made it,
    // otherwise the deck.
    if (_summonToInput) {
        co_await _summonToInput->InitAsync(playerTeamId, timer);
    } else {
        co_await _summonDeck->InitAsync(deck, playerTeamId, mapDataArr, tutorialData, timer);
    }
    co_await timer->YieldIfTimeOver();
    // A battle without a deck gets room for no summon inputs.
    _mngrs->userInputCache.SetSummonInputSize(deck ? static_cast<int>(deck->cardIds.size()) : 0);
    if (_mngrs->sprinterMngr) _mngrs->sprinterMngr->SetMapData(mapDataArr);
}

void ModelHandlerImpl::SetTimeLimit(float timeLimit) {
    _mngrs->playTime.SetTimeLimit(timeLimit);
}

void ModelHandlerImpl::SetGoals(const StageGoals* stageGoals, const std::vector<int>& boxGolds) {
    _mngrs->boxMngr.MakeBoxs(stageGoals, boxGolds);
    UpdateBoxCount();
}

// Reads both counts afresh, so it must be called after each change to the boxes. Otherwise the
// view keeps showing the old numbers.
void ModelHandlerImpl::UpdateBoxCount() {
    _viewHandler->UpdateGoalCount(_mngrs->boxMngr.GetBoxOpenCount(), _mngrs->boxMngr.GetBoxMaxCount());
}

BuffIdMaker& ModelHandlerImpl::GetBuffIdMaker() {
    return _mngrs->buffIdMaker;
}

void ModelHandlerImpl::SetSprintPlayerIndex(int index) {
    if (_mngrs->sprinterMngr) _mngrs->sprinterMngr->SetPlayerIndex(index);
}

void ModelHandlerImpl::AddSprintEnemyData(int index, std::string_view recordedStr, float timeScale) {
    if (_mngrs->sprinterMngr) _mngrs->sprinterMngr->AddReplayer(index, recordedStr, timeScale);
}

bool ModelHandlerImpl::HasSprinterGoalInTime(int index) const {
    return _mngrs->sprinterMngr && _mngrs->sprinterMngr->HasGoalInTime(index);
}

// Outside a race this gives 0, which a caller cannot tell from a real end time of 0.
float ModelHandlerImpl::GetSprinterEndTime(int index) const {
    return _mngrs->sprinterMngr ? _mngrs->sprinterMngr->GetEndTime(index) : 0;
}

std::string ModelHandlerImpl::MakeTestSprintEnemyPlayData(float bossTime, float goalInTime, float deadTime) const {
    return _mngrs->sprinterMngr ? SprinterMngr::MakeTestEnemyPlayData(bossTime, goalInTime, deadTime) : "";
}

bool ModelHandlerImpl::TryGetUnitRange(float& posMin_x, float& posMax_x, float& posMin_z, float& posMax_z) const {
    return _mngrs->unitMngr.TryGetUnitRange(posMin_x, posMax_x, posMin_z, posMax_z);
}

void ModelHandlerImpl::ShowExplorerIcon(bool onOff) {
    _mngrs->unitMngr.ShowExplorerIcon(onOff);
}

// The explore flag goes off before the triggers start, so that nothing they set off finds the
// battle still in its look around.
void ModelHandlerImpl::OnCloseExplorer() {
    SetExplorerOnOff(false);
    ShowExplorerIcon(false);
    _mngrs->mapMngr.StartTriggers();
    // A battle may have no team of the player's, and a team may have no buff control, so both are
    // checked.
    const Team* myTeam = GetMyTeam();
    if (myTeam && myTeam->GetTeamBuffCtrl()) myTeam->GetTeamBuffCtrl()->ShowBuffIcon();
}

// Does the whole reset in one call. It keeps the order of `ResetHandlerAsync`, so a step added to
// one usually belongs in the other as well, but it leaves the queued summons to the steps that
// follow.
void ModelHandlerImpl::ResetHandler() {
    BeginReset();
    _mngrs->tileMap.ResetTileMap();
    _mngrs->tileUpDownMngr.ResetMngr();
    _viewHandler->ResetHandler();
    _mngrs->mapMngr.ResetMapMngr();
    _summonDeck->ResetMngr();
    ResetInput();
    FinishReset();
}

Task ModelHandlerImpl::ResetHandlerAsync(CoroutineTimer* timer) {
    CoroutineTimer ownTimer;
    if (!timer) timer = &ownTimer;
    timer->Start();
    // Updates go off before the first wait, so no step is meant to run on a battle that is only
    // half reset.
    BeginReset();
    co_await _mngrs->tileMap.ResetTileMapAsync(timer);
    co_await timer->YieldIfTimeOver();
    _mngrs->tileUpDownMngr.ResetMngr();
    _viewHandler->ResetHandler();
    co_await _mngrs->mapMngr.ResetMapMngrAsync(timer);
    co_await _summonDeck->ResetMngrAsync(timer);
    co_await timer->YieldIfTimeOver();
    // Comes after the view's reset, because it fetches the defence input manager from the view.
    ResetInput();
    // Behind the loading screen all starting units can enter at once; after a restart they come one a step.
    co_await _mngrs->summonMngr.ApplySummonsAsync(timer);
    co_await timer->YieldIfTimeOver();
    FinishReset();
}

// Empties the managers in one go, without waiting. Missiles are cleared before the units are, so
// their cached units are dropped first.
void ModelHandlerImpl::BeginReset() {
    ModelMngrs& m = *_mngrs;
    m.timeScaleMngr.ResetMngr();
    _updateOn = false;
    // Or the time that ran out in the last attempt would kill the new leader before the clock is started.
    m.playTime.ClearTimeOver();
    m.destroyTrapMngr.ResetMngr();
    m.marbleMngr.ResetMngr();
    m.missileMngr.ResetMngr();
    m.summonMngr.ResetMngr();
    m.switchMngr.ResetMngr();
    m.warpMngr.ResetMngr();
    m.zoneMngr.ResetMngr();
    m.dealMngr.ResetMngr();
    m.unitMngr.ResetMngr();
    m.mapBlockOffMngr.ResetMngr();
}

void ModelHandlerImpl::ResetInput() {
    if (_isDefenseMode) {
        _summonToInput->ResetMngr();
        _mngrs->moveToInputMngr->ResetMngr();
        // The touch handler gets the view's current input manager before its own reset, so that
        // the reset already works with the new one.
        _mngrs->touchHandler->SetInputMngr(_viewHandler->GetDefenseInputMngr());
        _mngrs->touchHandler->ResetHandler();
    }
    _mngrs->userInputCache.Clear();
}

// Puts all that belongs to one attempt back to its start, then turns updates on. Both resets end
// with it, and the map, the view and the input must be done by then.
void ModelHandlerImpl::FinishReset() {
    _attempt = {};
    // Clearing the key is enough. Its step of -1 cannot equal a count that starts at 0, so an
    // answer from the last attempt is not taken for a new one.
    _nearLeader.key = {};
    _result = {};
    MakeRevivalHandlers();
    _sprint = {};
    _mngrs->buffIdMaker.Reset();
    _mngrs->boxMngr.ResetBoxs();
    // The boxes have just been reset, and the view must be told the new counts.
    UpdateBoxCount();
    if (_mngrs->sprinterMngr) {
        _mngrs->sprinterMngr->ResetMngr();
        _mngrs->sprinterMngr->InitView();
    }
    ResetUseMapCam();
    _viewHandler->ClearIngameBag();
    _viewHandler->ResetSteal();
    _viewHandler->StartStage();

    float marbleSpUpRatio = 0;
    // The ratio is passed on only if the player has a team and that team provides one. Otherwise
    // the marble manager is left as its reset made it.
    if (GetMyTeam() && GetMyTeam()->TryGetMarbleSpUpRatio(marbleSpUpRatio))
        _mngrs->marbleMngr.SetMarbleSpUpRatio(marbleSpUpRatio);
    // Must stay the last step, since it lets the updater run the battle again.
    _updateOn = true;
}

// Does nothing without a defence setting. Without a castle position the camera looks at the
// origin, at the height that the tile map gives there.
void ModelHandlerImpl::ResetUseMapCam() {
    if (!_defenseSetting) return;
    Vec3 lookAt = _defenseSetting->castlePos ? _defenseSetting->castlePos->Position() : kZero3;
    lookAt.y = _mngrs->tileMap.GetPosY(lookAt);
    Vec3 min, max;
    // The four limits mean something only if this is true, which is why the flag is passed along
    // with them.
    const bool hasUnitRange = TryGetUnitRange(min.x, max.x, min.z, max.z);
    _viewHandler->ResetUseMapCam(_mapSetting, _useMapSettingData, lookAt, hasUnitRange, min.x, max.x, min.z, max.z);
}

void ModelHandlerImpl::DestroyInstance() {
    // Done before the check below, so this battle stops even when the statics already belong to
    // another.
    _updateOn = false;
    // The statics belong to the battle that the holders name, which may already be the next one.
    if (ModelHandler::instance() != this) return;
    // From here on a second call returns at the check above, because the holder no longer names
    // this battle.
    ModelHandler::SetInstance(nullptr);
    UnitModelHandler::SetInstance(nullptr);
    // This and the calls below clear values that belong to classes rather than to the battle, and
    // which would otherwise last into the next one.
    Setting::UnitModelId::DestroyResources();
    SummonIngameId::Reset();
    Squad::SetBlockLen(0, 0);
    GeoMath::Sector::SetFieldInfo(0, 0);
    // A battle that is left while paused or slowed must not leave the rest of the game so.
    Time::SetScale(1);
}

// The managers go now rather than with the facade: the battle's nodes, which the units' views use, are still in memory.
void ModelHandlerImpl::OnDestroy() {
    // Without managers there was no `Init`, or the teardown is already done, and `_viewHandler`
    // may then be null. The view is cut off first, so that it asks nothing of managers that are
    // about to go.
    if (!_mngrs) return;
    _viewHandler->SetModelToView(nullptr);
    DestroyInstance();
    _mngrs.reset();
}

}  // namespace Ostrevan::Ingame::Model
