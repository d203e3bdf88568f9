/*
 * Runs the lobby's two ways through a stage, playing it and sweeping it. Playing asks DataMngr for
 * a start and then has SceneMngr load the battle, whose end comes back through OnIngameClosed;
 * sweeping needs one request and goes straight on to the reward overlay. Both raise _lock, but a
 * sweep lowers it with the answer, while a successful start keeps it for the load. InitLobby has
 * to run first, as the responses use _lobbyCtrl untested.
 */
#include "outgame/progression/lobby/lobby_ctrl_v2.h"
#include "outgame/progression/lobby/lobby_view_v2.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "outgame/shell/outgame_ui.h"
#include "outgame/shop/reward_ctrl_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

constexpr int kCannotSweepText = 3064;

}  // namespace

void OutgameCtrlV2::InitLobby() {
    LobbyCtrlV2::Args args;
    args.view = _lobbyView;
    args.isLocked = [this] { return IsLocked(); };
    args.startStage = Bind(this, &Self::StartStage);
    args.showBuyEnegry = Bind(this, &Self::ShowBuyEnergy);
    args.updateUI = Bind(this, &Self::UpdateUI);
    args.updateButtonLocks = Bind(this, &Self::UpdateButtonLocks);
    args.menuHide = Bind(this, &Self::MenuHide);
    args.playBgClickFx = Bind(this, &Self::PlayBgClickFx);
    args.setBgFxWidget = Bind(this, &Self::SetBgFxWidget);
    args.playBgFx = Bind(this, &Self::PlayBgFx);
    args.sweepStage = Bind(this, &Self::SweepStage);
    args.showSweepImpossible = Bind(this, &Self::ShowSweepStageError);

    const auto lobby = std::make_shared<LobbyCtrlV2>(std::move(args));
    _lobbyCtrl = lobby.get();
    SetModeCtrl(Mode::Lobby, lobby);
    if (_lobbyView) _lobbyView->SetStartTutorial(Bind(this, &Self::StartTutorial));
}

void OutgameCtrlV2::StartStage(int stageId, int stageType, int stageLevel) {
    if (!DataMngr::instance() || !SceneMngr::instance()) return _lobbyCtrl->OnStartStageResponse(false);
    _lock = true;
    SceneMngr::instance()->UpdateBuffed();
    // The stage numbers are copied into the lambda because LoadScene needs them once the answer is
    // in.
    DataMngr::instance()->StageStart(stageType, stageLevel, WhileAlive([=, this](bool success) {
                                         OnStartStageResponse(success, stageId, stageType, stageLevel);
                                     }));
}

// On success the lock stays until the battle is on screen.
void OutgameCtrlV2::OnStartStageResponse(bool success, int stageId, int stageType, int stageLevel) {
    _lobbyCtrl->OnStartStageResponse(success);
    SceneMngr* scenes = SceneMngr::instance();
    // Success without a scene manager has nowhere to go: the result is false, so the lock drops
    // just as it does after a failed start.
    _lock = success && scenes;
    if (!_lock) return;
    scenes->LoadScene(stageId, stageType, stageLevel, Bind(this, &Self::OnIngameLoaded),
                      Bind(this, &Self::OnIngameClosed), Bind(this, &Self::EnterMode));
}

void OutgameCtrlV2::OnIngameClosed(bool /*win*/) {
    ShowSetting(false);
    _lobbyCtrl->ResetView();
    // The mode is set back to the lobby before ShowAfterBattle brings the screens up, so they do
    // not appear on the mode that was current before.
    EnterMode(Mode::Lobby);
    CheckShowAttendance();
    ShowAfterBattle(BgmType::Default);
}

void OutgameCtrlV2::ShowAfterBattle(BgmType bgm) {
    if (_outgameUI) _outgameUI->ShowOutgame(true);
    if (SoundMngr* sound = SoundMngr::instance()) sound->PlayBgm(bgm);
}

void OutgameCtrlV2::OnStageLoadFailed() {
    _lock = false;
    // Enters the present mode again instead of the lobby, so a failed load leaves the player where
    // they were. Sprint gets its own music back, the other modes the default.
    EnterMode(_curMode);
    ShowAfterBattle(_curMode == Mode::Sprint ? BgmType::Sprint : BgmType::Default);
}

void OutgameCtrlV2::SweepStage(int stageType, int stageLevel, int times) {
    if (!DataMngr::instance() || !SceneMngr::instance()) return _lobbyCtrl->OnSweepStageResponse(false);
    _lock = true;
    DataMngr::instance()->SweepStage(stageType, stageLevel, times, Bind(this, &Self::OnSweepStageResponse));
}

void OutgameCtrlV2::OnSweepStageResponse(bool success) {
    _lock = false;
    _lobbyCtrl->OnSweepStageResponse(success);
    if (!success) return;
    // The user's figures are refreshed before the reward overlay is opened.
    UpdateUser();
    Opened(PriorityMode::Reward, _rewardCtrl->EnterSweepStage(false));
}

void OutgameCtrlV2::ShowSweepStageError() {
    ShowMsg(kCannotSweepText);
}

}  // namespace Ostrevan::Outgame
