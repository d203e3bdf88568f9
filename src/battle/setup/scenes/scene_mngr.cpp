/*
 * Takes a request for a battle from the outgame to a live instance of the stage's template. Each
 * request first records the stage, the play type and the callbacks, then starts a coroutine that
 * waits for the prefab store, fetches the template, clears away the old battle and instantiates
 * the new one. Success and failure both pass through EndLoading, which lowers the flag that holds
 * back further requests. The callbacks stay stored until the battle reports that it is loaded or
 * closed.
 */
#include "battle/setup/scenes/scene_mngr.h"

#include "battle/setup/loader/res_loader.h"
#include "core/tables/db_racing.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan {

namespace {

std::string StageSceneOf(int stageId) {
    return DbStage::instance()->GetStr(stageId, DbStage::Str::scene);
}

std::string RacingSceneOf(int level) {
    return DbRacing::instance()->GetStr(level, DbRacing::Str::scene);
}

}  // namespace

// The manager holds the state of the running request, so its node has to outlive scene changes.
void SceneMngr::InitMngr() {
    Scenes::KeepAcrossLoads(node());
}

void SceneMngr::SetStage(int stageId, int sceneType, int sceneLevel, std::string stageScene) {
    _stageId = stageId;
    _sceneType = sceneType;
    _sceneLevel = sceneLevel;
    _stageScene = std::move(stageScene);
}

// Replaces everything left by the previous request, the tutorial id and mode handler included.
// Callers that need either one must set it afterwards.
void SceneMngr::SetRequest(PlayType playType, LoadedHandler onIngameLoaded, ClosedHandler onIngameClosed) {
    _playType = playType;
    _playTutorialId = 0;
    _onIngameLoaded = std::move(onIngameLoaded);
    _onIngameClosed = std::move(onIngameClosed);
    _changeOutgameMode = nullptr;
}

void SceneMngr::LoadScene(int stageId, int stageType, int stageLevel, LoadedHandler onIngameLoaded,
                          ClosedHandler onIngameClosed, ModeHandler changeOutgameMode) {
    SetStage(stageId, stageType, stageLevel, StageSceneOf(stageId));
    SetRequest(PlayType::Single, std::move(onIngameLoaded), std::move(onIngameClosed));
    // Has to come after SetRequest, which clears this handler.
    _changeOutgameMode = std::move(changeOutgameMode);
    StartLoading(SceneType::Stage, stageId);
}

void SceneMngr::LoadTowerScene(int stageId, int stageType, int stageLevel, LoadedHandler onIngameLoaded,
                               ClosedHandler onIngameClosed) {
    SetStage(stageId, stageType, stageLevel, DbStageTower::instance()->GetStr(stageId, DbStageTower::Str::scene));
    SetRequest(PlayType::Tower, std::move(onIngameLoaded), std::move(onIngameClosed));
    StartLoading(SceneType::Tower, stageId);
}

void SceneMngr::LoadSprintScene(int stageId, int stageType, LoadedHandler onIngameLoaded,
                                ClosedHandler onIngameClosed) {
    SetStage(stageId, stageType, 0, DbStageSprint::instance()->GetStr(stageId, DbStageSprint::Str::scene));
    SetRequest(PlayType::Sprint, std::move(onIngameLoaded), std::move(onIngameClosed));
    StartLoading(SceneType::Sprint, stageId);
}

void SceneMngr::LoadTestSprintScene(int stageId, int stageType, LoadedHandler onIngameLoaded,
                                    ClosedHandler onIngameClosed) {
    LoadSprintScene(stageId, stageType, std::move(onIngameLoaded), std::move(onIngameClosed));
    // LoadSprintScene has just recorded Sprint, so the test type can only be put in afterwards.
    // The template is looked up as for a normal sprint.
    _playType = PlayType::Sprint_TestPlay;
}

void SceneMngr::LoadScene(PlayType playType, int stageIdOrLevel, LoadedHandler onIngameLoaded,
                          ClosedHandler onIngameClosed, int leagueType, int multiplayTutorialId) {
    // Checked before anything is stored, so an ignored request cannot overwrite the callbacks of
    // the one being loaded.
    if (_isLoading || playType == PlayType::None) return;
    SetRequest(playType, std::move(onIngameLoaded), std::move(onIngameClosed));
    const DbStage& stages = *DbStage::instance();
    const auto setTableStage = [&](int id) {
        SetStage(id, stages.GetInt(id, DbStage::Int::type), stages.GetInt(id, DbStage::Int::level), StageSceneOf(id));
    };

    switch (playType) {
        case PlayType::Single: setTableStage(stageIdOrLevel); return StartLoading(SceneType::Stage, stageIdOrLevel);
        case PlayType::TestScene:
            // A test of a real stage plays by that stage's rules.
            if (stageIdOrLevel >= 1 && stages.HasData(stageIdOrLevel)) {
                // With a table row for id 7, a test of 7 takes that row's type, level and scene
                // and becomes Single. Id 0, or an id without a row, keeps TestScene and gets type
                // and level 0. Both load under the Test kind.
                setTableStage(stageIdOrLevel);
                _playType = PlayType::Single;
            } else {
                SetStage(stageIdOrLevel, 0, 0, "Test");
            }
            return StartLoading(SceneType::Test, stageIdOrLevel);
        case PlayType::Tutorial:
            SetStage(0, leagueType, 0, "");
            _playTutorialId = multiplayTutorialId;
            return StartLoading(SceneType::StageTutorial, stageIdOrLevel);
        case PlayType::MapSettingTutorial:
            SetStage(0, leagueType, 1, RacingSceneOf(1));
            return StartLoading(SceneType::Racing, 0);
        case PlayType::Tower:
        case PlayType::Sprint:
        case PlayType::Sprint_TestPlay: return StartLoading(SceneType::Stage, stageIdOrLevel);
        case PlayType::MultiWithExtraReward:
        // SetRequest has reset the tutorial id to 0, so it is set here before the common league
        // setup below.
        case PlayType::MultiRevengeTutorial: _playTutorialId = multiplayTutorialId; [[fallthrough]];
        default:
            // For league battles the number is a level and not a stage id, so the stage id is 0
            // and the level picks the scene.
            SetStage(0, leagueType, stageIdOrLevel, RacingSceneOf(stageIdOrLevel));
            return StartLoading(SceneType::Racing, stageIdOrLevel);
    }
}

// Keeps the play type and callbacks of the current request, so the new battle reports to the same
// listeners.
void SceneMngr::ChangeRacingScene(int level) {
    if (_isLoading) return;
    SetStage(_stageId, _sceneType, level, RacingSceneOf(level));
    StartLoading(SceneType::Racing, level);
}

void SceneMngr::ChangeTowerScene(int level) {
    if (_isLoading) return;
    // Tower tables are keyed by stage id, so the level is first turned into its record. Without a
    // record the stage stays as it was, and the current stage id is loaded again.
    if (const DbStageTower_Record* floor = DbStageTower::instance()->GetLevelRecord(level)) {
        SetStage(floor->GetKey(), _sceneType, level, floor->GetStr(DbStageTower::Str::scene));
    }
    StartLoading(SceneType::Tower, _stageId);
}

void SceneMngr::ReloadStage() {
    if (!_isLoading && _scenePrefab) StartStep(Reload());
}

void SceneMngr::StartLoading(SceneType kind, int id) {
    // The previous battle may have left time slowed or stopped.
    Time::SetScale(1);
    StartStep(StageLoading(kind, id));
}

Task SceneMngr::BeginLoading() {
    _isLoading = true;
    if (_loadingUI) _loadingUI->ShowLoading(0, false);
    while (ResLoader::instance() && !ResLoader::instance()->IsPrefabStoreLoaded()) co_await NextFrame();
}

Task SceneMngr::StageLoading(SceneType kind, int id) {
    co_await BeginLoading();
    Handle<Node> prefab;
    // Without a loader the handle stays null and takes the same failure path as a template that
    // was not found.
    if (ResLoader* loader = ResLoader::instance()) {
        // The callback writes to a local of this coroutine, which stays alive in its frame while
        // the load is awaited.
        const ResLoader::SceneCallback keep = [&prefab](const auto* loaded) {
            prefab = loaded ? loaded->node() : nullptr;
        };
        co_await loader->LoadingScenePrefab(ResLoader::GetSceneDicKey(kind, id), keep);
    }
    if (!prefab) Log::Error("There is no {} scene {}.", EnumName(kind), id);
    co_await DoStageLoaded(prefab);
}

Task SceneMngr::Reload() {
    const Handle<Node> prefab = _scenePrefab;
    co_await BeginLoading();
    co_await DoStageLoaded(prefab);
}

Task SceneMngr::DoStageLoaded(Handle<Node> prefab) {
    // Tested before the old battle is touched, so a missing template destroys nothing.
    if (!prefab) co_return FailLoading();
    // The old battle must be gone, statics and all, before the next is made.
    while (_ingameRoot) {
        Destroy(_ingameRoot);
        co_await NextFrame();
    }
    _scenePrefab = prefab;
    _ingameRoot = Instantiate(prefab.get());
    EndLoading();
}

void SceneMngr::EndLoading() {
    if (_loadingUI) _loadingUI->ShowLoading(1, false);
    _isLoading = false;
}

// Loading ends before the hub is told, so the hub can already make a new request from
// OnStageLoadFailed.
void SceneMngr::FailLoading() {
    EndLoading();
    // A failed change of level leaves the old battle, which still has to report its end.
    if (!_ingameRoot) SetRequest(_playType, nullptr, nullptr);
    if (_loadingUI) _loadingUI->OnStageLoadFailed();
}

void SceneMngr::OnIngameLoaded() {
    // The handler is taken out before it runs. A second report finds nothing to call, and a
    // handler stored during the call is not wiped.
    if (const LoadedHandler onLoaded = std::exchange(_onIngameLoaded, nullptr)) onLoaded();
}

void SceneMngr::OnIngameClosed(bool win, Outgame::Mode outgameMode) {
    // Both handlers are taken before either runs, because onClosed may start another battle, and
    // that request's handlers must neither be called nor cleared here.
    const ClosedHandler onClosed = std::exchange(_onIngameClosed, nullptr);
    const ModeHandler changeMode = std::exchange(_changeOutgameMode, nullptr);
    if (onClosed) onClosed(win);
    if (changeMode) changeMode(outgameMode);
}

void SceneMngr::UnloadStage() {
    StopAllSteps();  // or a load under way would bring a battle after all
    // The stopped coroutine will not reach EndLoading, so without this line later requests would
    // be ignored.
    _isLoading = false;
    Destroy(_ingameRoot);
    Time::SetScale(1);
}

void SceneMngr::UpdateBuffed() {
    // Both stay at the zero value when there is no current user.
    UserBuffType atk{};
    UserBuffType hp{};
    if (const User* user = CurrentUser()) user->GetBuffType(atk, hp);
    _atkBuffType = static_cast<int>(atk);
    _hpBuffType = static_cast<int>(hp);
}

bool SceneMngr::CanRevive() const {
    // Outside the tower a revival is allowed except in a sprint. In the tower the user's own
    // record decides for the current level, and without a user the answer is no.
    if (!IsOnTower()) return !IsOnSprint();
    const User* user = CurrentUser();
    return user && user->infiniteTowerTrxn.CanTryRevive(_sceneLevel);
}

}  // namespace Ostrevan
