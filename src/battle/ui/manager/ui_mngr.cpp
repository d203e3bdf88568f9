// Start-up, and the way between the outgame and a battle.
#include "battle/ui/manager/ui_mngr.h"

#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/hud/bonus_buff.h"
#include "battle/ui/hud/boss_hp_bar.h"
#include "battle/ui/hud/clock.h"
#include "battle/ui/hud/hud_util.h"
#include "battle/ui/hud/ingame_popup.h"
#include "battle/ui/hud/kill_log.h"
#include "battle/ui/hud/target.h"
#include "battle/ui/input/attack_button.h"
#include "battle/ui/input/joystick.h"
#include "battle/ui/input/skill_button.h"
#include "battle/ui/manager/hud_pools.h"
#include "battle/ui/manager/outgame_shell.h"
#include "battle/ui/panels/defense_input_mngr.h"
#include "battle/ui/panels/ingame_scene_explorer.h"
#include "battle/ui/panels/ingame_setting_explore.h"
#include "battle/ui/panels/map_setting_panel.h"
#include "battle/ui/panels/sprinter_set.h"
#include "battle/ui/results/ingame_result_v2.h"
#include "battle/ui/results/revival_popup.h"
#include "battle/view/camera/cam_mngr.h"
#include "engine/services/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UI {

UIMngr::UIMngr() = default;
UIMngr::~UIMngr() = default;

void UIMngr::InitMngr() {
    View::IBattleUi::SetInstance(this);
    IBattleHold::SetInstance(this);
    if (goalCount) _goalTS = goalCount->node()->GetComponent<TweenScale>();
}

// Picks one of three beginnings. A battle already loading or built needs only the set-up here.
// With a title, or a single scene loaded, the loading screen goes up and the login follows.
// Otherwise the scene is taken for a battle, whose interface is shown at once.
void UIMngr::OnStart() {
    const SceneMngr* scenes = SceneMngr::instance();
    // A battle that was asked for on the command line brings its interface up itself once it is built.
    _titleSkipped |= scenes && (scenes->IsLoading() || scenes->GetIngameRoot());
    // The flag stays set, so that the first return to the outgame can make up for the title's
    // ending.
    if (_titleSkipped) return Init();

    if (ITitle::instance || SceneMngr::GetSceneCount() == 1) {
        if (IOutgameShell* shell = IOutgameShell::instance) shell->ShowLoading(0.f, true);
        StartStep(DelayedLogin());
        return;
    }
    Init();
    LoadIngameUI(false);
}

// The argument is ignored: whichever way the application's pause changes, the sticks are let go
// and the settings asked for.
void UIMngr::OnApplicationPause(bool) {
    ResetJoysticks();
    ShowIngameSetting();
}

void UIMngr::OnApplicationQuit() {
    Preferences::Save();
}

// Set-up waits two frames, then the outgame is prepared with nothing to unload and the loading
// screen left up. The title goes only after that, and the user's data is asked for last.
Task UIMngr::DelayedLogin() {
    co_await NextFrame();
    co_await NextFrame();
    Init();
    LoadOutgame(true, false, true);
    if (ITitle* title = ITitle::instance) title->Destroy();
    GetUserData();
}

void UIMngr::GetUserData() {
    Reset();
    DataMngr* data = DataMngr::instance();
    if (!data) return;
    // The answer may come after the manager is gone, so the callback holds a handle and tests it.
    data->GetUserData([self = Handle(this)](bool success) {
        if (self) self->GetUserDataResponse(success);
    });
}

void UIMngr::GetUserDataResponse(bool) {
    if (auto* sound = Outgame::SoundMngr::instance()) sound->PlayBgm(Outgame::BgmType::Default);
}

// The shell takes charge before the rewards start. The outgame is then loaded without unloading a
// stage, and this time the loading screen is taken off.
void UIMngr::TitleEnd() {
    if (IOutgameShell* shell = IOutgameShell::instance) shell->Init();
    if (ILoginReward* loginReward = ILoginReward::instance) loginReward->StartLoginReward();
    LoadOutgame(true, false, false);
    if (IOutgameShell* shell = IOutgameShell::instance) shell->ShowStartTab();
}

void UIMngr::Init() {
    // The pools double as the mark that set-up is done, so a second call neither wires the
    // controls twice nor resets a running battle.
    if (_pools) return;
    WireControls();
    WireSkillButtons();
    WireScreens();

    // A layout that has the rest clock but no wave clock gets one made here, on the timer's root
    // if there is one, or else on the clock's own node.
    if (!clockWave && waveRestTime) {
        clockWave = (waveTimerRoot ? waveTimerRoot.get() : waveRestTime->node())->AddComponent<ClockWave>();
        clockWave->_clock = waveRestTime;
        clockWave->_doubleFx = waveDouble;
    }
    if (mapRoot) {
        // The minimap mode is the reverse of the map root's state: off while that is enabled, on
        // when it is disabled.
        mapRoot->onEnable.Add(this, [this] { MinimapMode(false); });
        mapRoot->onDisable.Add(this, [this] { MinimapMode(true); });
    }
    _bossRootTweens = OwnTweens(bossRoot);
    if (bossElemetalGrid) {
        const auto gauges = bossElemetalGrid->node()->GetComponentsInChildren<Cooldown>(true);
        _elemetals.assign(gauges.begin(), gauges.end());
    }

    // The pools need a HUD panel to hang their items on, so one is made before they are built if
    // the layout has none.
    if (!hud) {
        hud = Node::Create("HUD", node())->AddComponent<Panel>();
        hud->depth = 1;
    }
    if (hud->node()->Parent() != node()) hud->node()->SetParent(node());
    hud->node()->ResetLocal();
    _pools = std::make_unique<HudPools>(*this);

    // Comes after the pools are built, so that their items and buff rows are reset along with the
    // rest.
    Reset();
    SetSingleMode();
    ShowClock(false);
    if (IOutgameShell* shell = IOutgameShell::instance) shell->ResetBack();
}

// Brings the whole interface back to its state before a battle. It also runs during set-up and
// when user data is asked for, so each optional part is tested before use.
void UIMngr::Reset() {
    ++_battleNumber;
    _movedYet = _openingDone = _leaderDown = false;
    _wayShutSaid = 0;
    _allBoxesOpen = false;
    _openingCaption.clear();
    _callOutsAfterStart.clear();
    _lastCard = -1;
    _heldStick.Reset();
    if (msgMngr) msgMngr->ResetMngr();
    if (killLog) killLog->ResetMngr();
    if (sprinterSet) sprinterSet->ResetSprinters();
    if (defenseInputMngr) defenseInputMngr->Close();
    if (ccTimer) ccTimer->Clear();
    _keptSquadCounts.clear();
    if (_pools) {
        _pools->items.ResetCtrl();
        for (BuffIconCtrl* row : {_pools->leaderBuffs, _pools->bonusBuffs, _pools->bossBuffs}) {
            if (row) row->Reset();
        }
    }
    EnableSkillButtons(true);
    // The deck fills what slots it has; the rest stay empty, without a price or a glow.
    for (int index = 0; index < std::ssize(_skills); ++index) SetLockedSkill(index);
    if (clockWave) clockWave->ResetClock();
    HideScreens();
    for (EventTween* callOut : eventUis) {
        if (callOut) callOut->StopEvent(true);
    }
    if (bonusBuff) bonusBuff->Reset();

    _leaderUI = _bossUIWasOn = false;
    if (_paused) PauseButton();
    HideBossUI();
    InputOnOff(false, true);
    ShowFollow(false);
    SetActive(cameraOut, false);
    ResetJoysticks();
    if (leaderHpBar) leaderHpBar->Set(GetLeaderHpRatio(0), GetLeaderHpRatio(1));
    if (bossHpBar) bossHpBar->Set(0, 0);
    // A tutorial can hide these controls, so they are switched on again for the next battle.
    SetActive(follow, true);
    SetActive(attack, true);
    SetActive(pullSwitch, false);
    SetActive(cameraJoystick, true);
}

// Clears the flags of how the last battle ended together with the screens that showed it. Both the
// reset and the loading of a battle's interface rely on this.
void UIMngr::HideScreens() {
    ShowBattleHud();
    _timeUp = _leaderFell = _gaveUp = false;
    _revivals = 0;
    SetActive(starTimeRoot, false);
    for (Node* part : {timeOver, ingameDeckRoot, cannotWyvelSkillFx, ingameSettingRoot}) SetActive(part, false);
    SetActive(leaderFell, false);
    for (IngameResultV2* result : results()) SetActive(result, false);
    SetActive(revivalPopup, false);
    SetActive(destroyBldgPopup, false);
    SetActive(ingameExplorer, false);
    SetActive(ingameSettingExplore, false);
}

void UIMngr::ClearParticles() {
    if (_particle) _particle->ClearAllParticles();
}

// The loading screen stays over the battle's first frames until the camera has the map in sight: the leader is
// placed a step or two after the battle begins, and until then the camera would follow him from below the map. A frame
// lasts as long as the machine makes it, so such a frame can show for seconds.
Task UIMngr::HideLoadingOnceOnMap() {
    constexpr int kMostFrames = 30;  // a leader who is never placed does not hold the battle behind it
    // Each round waits a frame before it looks. If the camera is above the map at the third look,
    // the loading screen goes then; if it never is, after 30 frames. Without a camera one frame is
    // enough.
    for (int frame = 0; frame < kMostFrames; ++frame) {
        co_await NextFrame();
        const View::CamMngr* cam = View::CamMngr::instance();
        if (!cam || !cam->FollowsFromBelowMap()) break;
    }
    if (IOutgameShell* shell = IOutgameShell::instance) shell->ShowLoading(false);
}

void UIMngr::LoadIngameUI(bool hideStageStarter) {
    ClearParticles();
    if (IOutgameShell* shell = IOutgameShell::instance) {
        shell->ShowSetting(false);
        shell->ShowOutgame(false);
    }
    // A wait left from an earlier load is stopped first, or it could take the loading screen away
    // too soon for this one.
    _loadingOff.Stop();
    _loadingOff = StartStep(HideLoadingOnceOnMap());
    // Off first, so that a sequence which was cut short begins again.
    SetActive(stageStarter, false);
    SetActive(pullSwitch, false);
    SetActive(ingameRoot, true);
    SetActive(mapSetting, false);
    HideScreens();
    ShowLeaderSpUpWhenWaveBaseDie(false);
    ResetJoysticks();

    SceneMngr* scenes = SceneMngr::instance();
    // Without a scene manager the goal count is shown.
    SetActive(goalCount, !scenes || scenes->ShowGoalCount());
    for (Grid* grid : {leaderBuffGrid, bossDebuffGrid}) {
        if (grid) grid->Reposition();
    }
    if (sprinterSet) sprinterSet->InitSprinters(IsOnSprint());
    if (scenes) scenes->OnIngameLoaded();
    // The starter comes last, because switching it on begins the opening sequence, and by now the
    // screens are cleared and the scene manager has been told of the loading.
    SetActive(stageStarter, !hideStageStarter);
}

// Leaves the battle's interface for the outgame. The first flag stops short of closing the stage,
// as the login and the title's end need; the last keeps the loading screen up. Without player
// data, or without a scene manager when a stage is to be closed, the root scene is loaded instead.
void UIMngr::LoadOutgame(bool skipUnloadStage, bool win, bool skipLoadingOff) {
    // A pending wait would otherwise take the loading screen off by itself, even where the caller
    // asked to keep it.
    _loadingOff.Stop();
    ClearParticles();
    if (!DataMngr::instance()) return SceneMngr::LoadRootScene(false);

    SetActive(ingameRoot, false);
    SetActive(mapSetting, false);
    if (IOutgameShell* shell = IOutgameShell::instance) {
        if (!skipLoadingOff) shell->ShowLoading(false);
        shell->UpdateUser(false);
    }
    if (skipUnloadStage) return;

    SceneMngr* scenes = SceneMngr::instance();
    if (!scenes) return SceneMngr::LoadRootScene(false);
    // Told while the stage is still there and the mode still names the battle just played; the
    // mode falls back to the lobby further down.
    scenes->OnIngameClosed(win, _outgameMode);
    // The model may be the caller, so the battle is only freed with the frame. It takes no more commands.
    scenes->UnloadStage();
    SetModel(nullptr);
    SetView(nullptr);
    _outgameMode = Outgame::Mode::Lobby;
    // Reads and clears the flag in one step, so the title's ending is made up for only once. That
    // ending calls this method again, but with the unloading skipped, so the inner call returns
    // before it gets here.
    if (!std::exchange(_titleSkipped, false)) return;
    GetUserDataResponse(true);
    TitleEnd();
    if (IOutgameShell* shell = IOutgameShell::instance) shell->ShowOutgame(true);
}

// The outgame and the map editor take turns: one is hidden as the other shows. Opening the editor
// is reported to the scene manager as a loaded battle is; closing it is not.
void UIMngr::MapSettingMode(bool onOff) {
    if (IOutgameShell* shell = IOutgameShell::instance) shell->ShowOutgame(!onOff);
    SetActive(mapSetting, onOff);
    if (onOff && SceneMngr::instance()) SceneMngr::instance()->OnIngameLoaded();
}

// Null when there is no map editor, when its node has no such panel, or when the panel itself
// gives none.
Widget* UIMngr::GetMapSettingBtnDragRegion() const {
    const IMapSettingPanel* panel = mapSetting ? mapSetting->GetComponent<IMapSettingPanel>() : nullptr;
    return panel ? panel->GetBtnDragRegion() : nullptr;
}

void UIMngr::DelayedAnchorUpdate() {
    // The anchors are updated only if the manager's own node carries a panel; otherwise the call
    // does nothing.
    if (node()->GetComponent<Panel>()) UpdateAnchorsInTree(*node());
}

// Without a scene manager the answer is no, here and in the tower's test below.
bool UIMngr::IsOnSprint() {
    return SceneMngr::instance() && SceneMngr::instance()->IsOnSprint();
}

bool UIMngr::IsOnTower() {
    return SceneMngr::instance() && SceneMngr::instance()->IsOnTower();
}

}  // namespace Ostrevan::Ingame::UI
