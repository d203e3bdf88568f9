/*
 * Builds a battle from a stage's scene objects and starts it. OnStart either opens the user map
 * editor, whose play button leads to StartGame, or calls StartGame at once. StartGame takes a
 * fresh BattleRequest and launches InitIngameAsync, which prepares the map, builds model, teams
 * and updater on the first run only, resets the updater and ends in the explorer or directly in
 * play. The steps share _request, _model and _ingameUpdater, so their order matters. Much of the
 * work is spread over frames by one CoroutineTimer.
 */
#include "battle/setup/builder/ingame_maker.h"

#include "battle/model/common/ingame_updater.h"
#include "battle/model/model_handler_impl.h"
#include "battle/model/units/team.h"
#include "battle/setup/builder/battle_rules.h"
#include "battle/setup/builder/player_battle_owner.h"
#include "battle/setup/builder/scene_encoder.h"
#include "battle/setup/builder/side_profile_reader.h"
#include "battle/setup/builder/sprint_setup.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/defense_wave_data.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/tutorial_data.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/view/battle_setup_ui.h"
#include "battle/view/view_handler_impl.h"
#include "core/go_pool.h"
#include "engine/render/camera.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::Control {

using Model::TeamType;
using View::IBattleSetupUi;

namespace {

constexpr int kWorldMask = 1;
// Each team is an alliance of its own, under the same number.
constexpr int kMyTeamId = 0;
// These two numbers must differ, since each also serves as the alliance number that sets the sides
// apart.
constexpr int kMonsterTeamId = 1;

}  // namespace

// A stage that is opened by itself brings up the managers that it needs.
void IngameMaker::OnCreate() {
    if (SceneMngr::IsRootSceneLoaded()) return;
    const SceneMngr* scenes = SceneMngr::instance();
    // A defence map counts as being edited only if it has defence data and user map data, and the
    // scene manager is either absent or on map setting.
    const bool editsDefenseMap =
        (_defenseSetting || _defenseWaveData) && _useMapSettingData && (!scenes || scenes->IsOnMapSetting());
    if (editsDefenseMap && !SceneMngr::IsDefMapSettingRootSceneLoaded()) {
        SceneMngr::LoadDefMapSettingRootScene(true);
    } else {
        SceneMngr::LoadRootScene(true);
    }
}

void IngameMaker::OnStart() {
    const SceneMngr* scenes = SceneMngr::instance();
    IUseMapEditor* editor = IUseMapEditor::instance();
    // The editor opens only with user map data and an editor present, and when a scene manager, if
    // there is one, is on map setting. A battle started directly gets no tutorial buffs.
    if ((scenes && !scenes->IsOnMapSetting()) || !_useMapSettingData || !editor) return StartGame(false);
    OpenUseMapEditor(*editor);
}

void IngameMaker::OpenUseMapEditor(IUseMapEditor& editor) {
    SwitchToUseMapCam();
    const SceneMngr* scenes = SceneMngr::instance();
    // The updater node is created beside this one, not below it, so it has to be destroyed
    // explicitly in DestroyUseMapEditor.
    Node* updaterObj = Node::Create("UseMapSettingUpdater", node()->Parent());
    _useMapSettingUpdaterObj = updaterObj;
    const auto playButtonHandler = [self = Handle(this)](bool tutorialBuffs) {
        if (self) self->StartGame(tutorialBuffs);
    };
    _useMapSettingUpdater = editor.OpenEditor(updaterObj, scenes ? scenes->GetSceneLevel() : 0, _mapSetting,
                                              _useMapSettingData, _defenseSetting, node(), playButtonHandler);
}

// The editor's node is only marked here and freed at the end of the frame: the editor's play button, which got here,
// is still on the stack.
void IngameMaker::DestroyUseMapEditor() {
    if (IUseMapEditorUpdater* updater = _useMapSettingUpdater) updater->DestroyAllUnits();
    _useMapSettingUpdater = nullptr;
    // Exchanging the pointer for null makes a second call harmless, as happens when StartGame runs
    // without an open editor.
    if (Node* updaterObj = std::exchange(_useMapSettingUpdaterObj, nullptr)) Destroy(updaterObj);
}

void IngameMaker::StartGame(bool tutorialBuffs) {
    if (_useMapSettingData) {
        SwitchToPlayCam();
        SetActive(_useMapSettingData->soundAnchor, false);
        DestroyUseMapEditor();
    }
    _request = PrepareBattle(_tutorialData);
    // PrepareBattle replaces the whole request, so the flag must be set after it or it would be
    // lost.
    _request.tutorialBuffs = tutorialBuffs;
    // A build still under way is stopped first, because two of them would work on the same
    // request, map and model.
    _build.Stop();
    _build = StartStep(InitIngameAsync());
}

Task IngameMaker::InitIngameAsync() {
    // At least one frame passes before anything is built, even when there is no ResLoader to wait
    // for.
    do {
        co_await NextFrame();
    } while (ResLoader::instance() && !ResLoader::instance()->IsPrefabStoreLoaded());

    CoroutineTimer timer;
    timer.Start();
    co_await BuildMapAsync(timer);
    // On a later run the model and teams are kept, and only the map content and the updater are
    // reset.
    if (!_ingameUpdater) co_await BuildBattleAsync(timer);
    co_await _ingameUpdater->ResetUpdaterAsync(&timer);

    // The first step waits until the battle is whole. The frame below lasts as long as the machine makes it, and the
    // steps that it held would make the battle differ from one frame rate to another.
    _model->SetUpdateOnOff(false);
    // Stage goals are passed as null when the request has none, as in a league battle, whose
    // rewards travel in boxGolds instead.
    _model->SetGoals(_request.stageGoals ? &*_request.stageGoals : nullptr, _request.boxGolds);
    _model->SetExplorerOnOff(true);
    co_await NextFrame();
    StartExplorer();
    // StartExplorer has just run UI and scene manager code, so the model is tested again before
    // its steps are released.
    if (_model) _model->SetUpdateOnOff(true);
}

// The order is fixed by what each step uses: blocks are unpacked from bytes, objects decoded,
// content placed, and meshes combined only once the blocks are in their final state.
Task IngameMaker::BuildMapAsync(CoroutineTimer& timer) {
    if (_mapSetting) co_await _mapSetting->ConvertBytesToBlocksAsync(&timer);
    co_await timer.YieldIfTimeOver();
    // Decoding again would double the layout of a battle that is only being reset.
    if (!_ingameUpdater) SceneEncoder::Decode(this);
    co_await timer.YieldIfTimeOver();
    co_await PlaceMapContentAsync(timer);
    co_await timer.YieldIfTimeOver();

    // This has to follow PlaceMapContentAsync, which fills in bossCardDotId and usedTrapUids while
    // it applies the user map.
    if (IBattleSetupUi* ui = IBattleSetupUi::instance()) {
        if (_tutorialData) {
            ui->SetCardsAndTraps(*_tutorialData);
        } else {
            ui->SetCardsAndTraps(_request.bossCardDotId, _request.usedTrapUids, _request.enemy.get(),
                                 SceneMngr::instance() ? SceneMngr::instance()->GetSceneType() : 0);
        }
    }
    co_await timer.YieldIfTimeOver();
    if (_mapSetting) _mapSetting->CombineMeshes();
}

// A user map's wave base and traps, which the editor knows how to place; else the stage's own blocks as they stand.
Task IngameMaker::PlaceMapContentAsync(CoroutineTimer& timer) {
    // Both results are cleared first, so a stage without a user map reports boss card 0 and no
    // traps. The uids are kept in a set, so a trap type placed twice is listed once.
    _request.bossCardDotId = 0;
    _request.usedTrapUids.clear();
    IUseMapEditor* editor = IUseMapEditor::instance();
    if (!_request.applySavedMapData || !editor) {
        if (_mapSetting) co_await _mapSetting->ResetAllBlockViewsAsync(&timer);
        co_return;
    }
    // The editor reports back over several frames, so both callbacks go through a Handle in case
    // this component is destroyed meanwhile.
    const auto setBossCardDotId = [self = Handle(this)](int id) {
        if (self) self->_request.bossCardDotId = id;
    };
    const auto addUsedTrapUid = [self = Handle(this)](int uid) {
        if (self) self->_request.usedTrapUids.insert(uid);
    };
    co_await editor->ApplySaveDataToIngameAsync(node(), _mapSetting, _useMapSettingData, _defenseSetting,
                                                GetMonsterRoot(), _request.hasEnemyData, true, setBossCardDotId,
                                                addUsedTrapUid, &timer);
}

Node* IngameMaker::GetMonsterRoot() const {
    const Setting::MapData* mapData = GetFirstMapData();
    return mapData ? mapData->monsterRoot.get() : nullptr;
}

// The model must exist before the teams, which it creates, and the teams and deck must be ready
// before the map manager is initialised with them.
Task IngameMaker::BuildBattleAsync(CoroutineTimer& timer) {
    const auto view = std::make_shared<View::ViewHandlerImpl>(_mapSetting, node()->Parent());
    co_await timer.YieldIfTimeOver();
    MakeModelHandler(view);
    co_await timer.YieldIfTimeOver();

    const Teams teams = MakeTeams();
    view->SetBossRoomFx(kMonsterTeamId, _bossRoomFx);
    view->SetMyTeamPoolSet(teams.mine->GetPoolSet());
    ReadDeck();
    co_await _model->InitMapMngrAsync(kWorldMask, _mapData, _portalDataRoot, _tutorialData, &_deck, kMyTeamId,
                                      kMonsterTeamId, CanMimic(), &timer);

    co_await teams.mine->GetPoolSet()->SetPooledCountAsync(1, &timer);
    co_await teams.monsters->GetPoolSet()->SetPooledCountAsync(1, &timer);
    co_await timer.YieldIfTimeOver();

    if (SceneMngr::instance() && SceneMngr::instance()->IsOnSprint()) ReadSprinterData(*_model);
    // The updater comes last because its existence is what tells InitIngameAsync and BuildMapAsync
    // that the battle is already built.
    MakeIngameUpdater();
}

void IngameMaker::MakeModelHandler(std::shared_ptr<View::ViewHandlerImpl> view) {
    const SceneMngr* scenes = SceneMngr::instance();
    _model = Node::Create("ModelHandler", node())->AddComponent<Model::ModelHandlerImpl>();
    // A stage that hosts user maps keeps a defence setting only to say where the board's castle and hero stand; the
    // battle is a defence only when the stage also sends defence waves.
    Setting::DefenseSetting* defense = _defenseWaveData ? _defenseSetting.get() : nullptr;
    _model->Init(std::move(view), _mapSetting, _useMapSettingData, defense, _tutorialData,
                 scenes && scenes->IsOnSprint());
    _model->SetOwner(&PlayerBattleOwner());
    // A tutorial's own limit replaces the one from the tables, even when it is 0. A value of 0
    // sets no limit, while 90 is passed on as 90.0 seconds.
    const int timeLimit = _tutorialData ? _tutorialData->timeLimit : GetTimeLimit();
    if (timeLimit > 0) _model->SetTimeLimit(static_cast<float>(timeLimit));
}

IngameMaker::Teams IngameMaker::MakeTeams() {
    IBattleSetupUi* ui = IBattleSetupUi::instance();
    const SceneMngr* scenes = SceneMngr::instance();
    // The flag is popped once and kept, so that both teams are given the same answer.
    const bool testMax = ui && ui->PopTestMaxLevel();

    Model::Team* mine = _model->MakeTeam(kWorldMask, kMyTeamId, kMyTeamId, TeamType::MyTeam, false, "Players");
    if (testMax) mine->SetTestMaxLevel();
    mine->SetProfile(MakeSideProfile(CurrentUser()));
    AddTeamBuffs(*mine, _request.tutorialBuffs, _model->GetBuffIdMaker());

    Model::Team* monsters =
        _model->MakeTeam(kWorldMask, kMonsterTeamId, kMonsterTeamId, TeamType::MyMainEnemyTeam, true, "Monsters");
    if (testMax) {
        // The test maximum takes precedence over the fixed scene level for the monsters.
        monsters->SetTestMaxLevel();
    } else if (scenes && scenes->GetUnitLvType() == SceneMngr::UnitLvType::Fixed) {
        monsters->SetTestLvForRacing(scenes->GetSceneLevel());
    }
    // In a battle without an opponent the enemy is null, and the profile is then made from null.
    monsters->SetProfile(MakeSideProfile(_request.enemy.get()));
    AddMonsterTeamDebuffs(*monsters, _request.enemy.get(), _model->GetBuffIdMaker());

    // Both teams must exist and have their profiles by now, since the player's level cap can
    // depend on the monster team.
    SetUnitLevels(*mine, *monsters, CurrentUser());
    if (_request.map) monsters->SetThemeId(_request.map->theme);
    // The id was found while the map was placed, which is why BuildMapAsync has to run before the
    // teams are made; it is 0 when no user map supplied one.
    monsters->RegisterWyvelOrBossCard(_request.bossCardDotId);
    if (_defenseWaveData) _model->AttachDefenseWaveSpawner(monsters, _defenseWaveData);
    return {mine, monsters};
}

// With loadDeckFromServer off, or nobody signed in, the deck keeps the wyvel and cards it already
// holds and is marked as not in server mode.
void IngameMaker::ReadDeck() {
    const User* user = loadDeckFromServer ? CurrentUser() : nullptr;
    _deck.SetIsServerMode(user != nullptr);
    if (!user) return;
    _deck.wyvelId = user->deck.wyvel();
    _deck.cardIds = user->deck.cards;
}

void IngameMaker::MakeIngameUpdater() {
    _ingameUpdater = Node::Create("IngameUpdater", node())->AddComponent<Model::IngameUpdater>();
    _ingameUpdater->SetModelHandler(_model);
}

void IngameMaker::StartExplorer() {
    IBattleSetupUi* ui = IBattleSetupUi::instance();
    SceneMngr* scenes = SceneMngr::instance();
    if (ui) {
        // The HUD stays off while the explorer is open; OnCloseExplorer turns it on again.
        ui->SetHudEnabled(false);
        ui->LoadIngameUI(true);
    } else if (scenes) {
        // Without a battle UI the scene manager is told directly that the battle has loaded.
        scenes->OnIngameLoaded();
    }
    // If there is nothing to explore, the closing step runs at once, so both routes start play
    // through the same code.
    if (!ui || !ui->HasExplorer() || !scenes || !scenes->CanExploreScene()) return OnCloseExplorer();

    SwitchToUseMapCam();
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    // If no range is found, hasUnitRange is false and tells the explorer not to count on the four
    // bounds.
    const bool hasUnitRange = _model->TryGetUnitRange(minX, maxX, minZ, maxZ);
    const auto onStart = [self = Handle(this)] {
        if (self) self->OnCloseExplorer();
    };
    const auto onExit = [self = Handle(this)] {
        if (self) self->ExitIngameOnExplorer();
    };
    ui->StartExplorer(_mapSetting, _useMapSettingData, onStart, onExit, hasUnitRange, minX, maxX, minZ, maxZ);
    _model->ShowExplorerIcon(true);
}

void IngameMaker::OnCloseExplorer() {
    SwitchToPlayCam();
    IBattleSetupUi* ui = IBattleSetupUi::instance();
    if (ui) {
        ui->SetHudEnabled(true);
        ui->ShowStageStarter();
    }
    if (!_model) return;
    _model->OnCloseExplorer();
    // The UI's start sequence would do this.
    if (!ui) _model->StartClock();
}

// Leaving from the explorer counts as a lost battle.
void IngameMaker::ExitIngameOnExplorer() {
    if (_model) {
        // DoExit is handed over as a callback so that leaving can wait for the result screen;
        // without a model there is no result to show and it is called directly.
        _model->ShowResult(false, DoExit);
    } else {
        DoExit(false);
    }
}

void IngameMaker::DoExit(bool /*success*/) {
    // Rewards are cleared before the UI is told to quit, whatever the result was.
    if (DataMngr* data = DataMngr::instance()) data->ClearRewards();
    if (View::IBattleUi* ui = View::IBattleUi::instance()) ui->Quit();
}

void IngameMaker::SwitchToUseMapCam() {
    Camera* editorCam = _useMapSettingData ? _useMapSettingData->cam.get() : nullptr;
    // Returning when the editor camera is already main keeps _ingameCamMain from being overwritten
    // with the editor camera, which would leave no way back to the play camera.
    if (!editorCam || editorCam == Camera::main()) return;
    _ingameCamMain = Camera::main();
    SetActive(editorCam, true);
    SetActive(_ingameCamMain, false);
}

void IngameMaker::SwitchToPlayCam() {
    // A null here means SwitchToUseMapCam has not switched anything, so calls without a matching
    // switch, as from OnCloseExplorer when no explorer ran, do nothing.
    if (!_ingameCamMain) return;
    SetActive(std::exchange(_ingameCamMain, nullptr), true);
    if (_useMapSettingData) SetActive(_useMapSettingData->cam, false);
}

// Writes the portal root as an id and collects the node itself in objs; DecodeObjs needs that same
// list to turn the id back into a node.
FromToByte IngameMaker::EncodeObjs(ClassToId<Node>& objs) {
    FromToByte encoded = MakeEncodedBytes();
    encoded.WriteGameObjectIdAndEmptyOut(_portalDataRoot, objs);
    return encoded;
}

void IngameMaker::DecodeObjs(FromToByte* encoded, const std::vector<Handle<Node>>& objs) {
    if (!encoded) return Log::Error("encoded == null");
    // Reading has to start at the first byte, so the position is reset before the id is read. A
    // null buffer is logged above and leaves _portalDataRoot as it was.
    encoded->Rewind();
    encoded->ReadGameObject(_portalDataRoot, objs);
}

}  // namespace Ostrevan::Ingame::Control
