/*
 * Turns clicks in the lobby view into stage starts, sweeps and popups. The constructor binds the
 * view's handlers, Enter, Exit, Pause and Resume switch the input flags, and the work itself goes
 * out through the callbacks in _args. A start or a sweep checks user, locks, reached level and
 * energy, then raises _waitResponse, and the matching response method lowers it. The selected
 * stage is not stored here but read from the view when needed.
 */
#include "outgame/progression/lobby/lobby_ctrl_v2.h"

#include "core/tables/db_stage.h"
#include "core/tables/db_stage_type.h"
#include "outgame/progression/lobby/lobby_view_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// The lobby starts and sweeps only the main line, whatever its map shows.
constexpr int kMainStageType = 0;

// Reads the user unchecked, so CanRequest has to have passed. Progress at level 12 admits stages 1
// to 12.
bool HasReached(int stageLevel) {
    const Progress* progress = CurrentUser()->GetProgress(kMainStageType);
    return progress && progress->level >= stageLevel;
}

}  // namespace

LobbyCtrlV2::LobbyCtrlV2(Args args) : _args(std::move(args)) {
    if (!_args.view) return;
    _args.view->SetClickHandlers({.startClickHandler = Bind(this, &LobbyCtrlV2::OnStartClicked),
                                  .stageClickHandler = Bind(this, &LobbyCtrlV2::OnStageClicked),
                                  .bgClickHandler = Bind(this, &LobbyCtrlV2::OnBgClicked),
                                  .backClickHandler = Bind(this, &LobbyCtrlV2::OnBackClicked),
                                  .userLevelClickHandler = Bind(this, &LobbyCtrlV2::OnLevelClicked),
                                  .prevClickHandler = Bind(this, &LobbyCtrlV2::OnPrevClicked),
                                  .nextClickHandler = Bind(this, &LobbyCtrlV2::OnNextClicked),
                                  .etcClickHandler = Bind(this, &LobbyCtrlV2::HidePopups),
                                  .sweepModeClickHandler = Bind(this, &LobbyCtrlV2::OnSweepClicked),
                                  .sweep1ClickHandler = Bind(this, &LobbyCtrlV2::OnSweep1Clicked),
                                  .sweep10ClickHandler = Bind(this, &LobbyCtrlV2::OnSweep10Clicked),
                                  .eventModeClickHandler = Bind(this, &LobbyCtrlV2::OnEventClicked),
                                  .infoModeClickHandler = Bind(this, &LobbyCtrlV2::OnInfoClicked)});
}

bool LobbyCtrlV2::Enter(bool forced) {
    // A second Enter without force keeps the mode, does not show the view again and just refreshes
    // what follows.
    if (!_on || forced) {
        if (!_args.view) return false;
        _mode = Mode::None;
        _args.view->Show();
        // Comes after Show, since it asks the view which stage is selected.
        UpdateSweepStage();
        _on = true;
    }
    _canClick = true;
    Call(_args.updateButtonLocks);
    Call(_args.updateUI);
    PlayBgFx(true);
    SocialLoginCheck();
    return true;
}

void LobbyCtrlV2::Exit(bool) {
    if (_on) {
        _on = _canClick = false;
        HidePopups();
    }
    if (_args.view) _args.view->HideEnergyTimer();
    PlayBgFx(false);
}

void LobbyCtrlV2::Pause() {
    _canClick = false;
    if (_args.view) _args.view->Pause();
    PlayBgFx(false);
}

bool LobbyCtrlV2::Resume() {
    // The mode survives a pause, as neither Pause nor Resume touches it.
    if (_args.view) _args.view->UpdateView();
    _on = _canClick = true;
    Call(_args.updateUI);
    UpdateSweepStage();
    PlayBgFx(true);
    SocialLoginCheck();
    return true;
}

void LobbyCtrlV2::OnBackClicked() {
    if (!CanInput()) return;
    HidePopups();
    // The mode is cleared first and its old value tells which panel to close. None closes nothing.
    const Mode closed = std::exchange(_mode, Mode::None);
    if (!_args.view) return;
    if (closed == Mode::Event) _args.view->HideEventMode();
    if (closed == Mode::Sweep) _args.view->HideSweepMode();
}

void LobbyCtrlV2::OnStartStageResponse(bool success) {
    if (_args.view) _args.view->OnStageStartResponse(success);
    _waitResponse = false;
}

void LobbyCtrlV2::OnSweepStageResponse(bool success) {
    _waitResponse = false;
    if (_args.view) _args.view->OnSweepStageResponse(success);
}

void LobbyCtrlV2::ResetView() {
    if (_args.view) _args.view->ResetView();
}

void LobbyCtrlV2::ShowLevelTooltip() {
    HidePopups();
    if (_args.view) _args.view->ShowLevelTooltip();
}

void LobbyCtrlV2::HideLevelTooltip() {
    if (_args.view) _args.view->HideLevelTooltip();
}

void LobbyCtrlV2::ToggleLevelTooltip() {
    HidePopups();
    if (_args.view) _args.view->ToggleLevelTooltip();
}

void LobbyCtrlV2::ShowInfoTooltip() {
    HidePopups();
    if (_args.view) _args.view->ShowInfoTooltip();
}

void LobbyCtrlV2::HideInfoTooltip() {
    if (_args.view) _args.view->HideInfoTooltip();
}

void LobbyCtrlV2::ToggleInfoTooltip() {
    HidePopups();
    if (_args.view) _args.view->ToggleInfoTooltip();
}

void LobbyCtrlV2::ShowBuyEnergy() {
    HidePopups();
    Call(_args.showBuyEnegry);
}

void LobbyCtrlV2::OnStartClicked() {
    if (!CanInput()) return;
    StartStage();
    Call(_args.menuHide);
}

// The clicked stage is not read; the sweep state follows the view's own selection, which a click
// on a locked stage does not change.
void LobbyCtrlV2::OnStageClicked(ChapterStageViewV2*) {
    if (!CanInput()) return;
    HidePopups();
    UpdateSweepStage();
}

void LobbyCtrlV2::OnBgClicked() {
    if (!CanInput()) return;
    HidePopups();
    Call(_args.playBgClickFx);
}

void LobbyCtrlV2::OnLevelClicked() {
    if (CanInput()) HidePopups();
}

void LobbyCtrlV2::OnPrevClicked() {
    if (!CanInput()) return;
    if (_args.view) _args.view->UpdateView();
    HidePopups();
}

void LobbyCtrlV2::OnSweepClicked() {
    HidePopups();
    int stageType = 0, stageLevel = 0;
    // A true result also means that there is a view, so the call below needs no test.
    if (!CanSweepSelectedStage(stageType, stageLevel)) return Call(_args.showSweepImpossible);
    _mode = Mode::Sweep;
    _args.view->ShowSweepMode();
}

void LobbyCtrlV2::OnEventClicked() {
    HidePopups();
    _mode = Mode::Event;
    if (_args.view) _args.view->ShowEventMode();
}

// Closes the tooltips and the menu but leaves _mode alone; ending the sweep or event mode is left
// to OnBackClicked.
void LobbyCtrlV2::HidePopups() {
    HideLevelTooltip();
    HideInfoTooltip();
    if (_args.view) _args.view->HideChapterTooltip();
    Call(_args.menuHide);
}

bool LobbyCtrlV2::CanRequest() const {
    // DataMngr is asked last, once there is a view and a user. An unset isLocked counts as
    // unlocked.
    if (!_args.view || !CurrentUser() || DataMngr::instance()->IsTooManyWithErrMsg()) return false;
    return !(_args.isLocked && _args.isLocked());
}

void LobbyCtrlV2::StartStage() {
    HidePopups();
    if (!CanRequest()) return;
    const int id = _args.view->GetSelectedStageId();
    int level = 0;
    if (!DbStage::instance()->TryGetInt(id, DbStage::Int::level, level) || !HasReached(level)) return;
    if (!CurrentUser()->HasEnoughEnergyToPlay(kMainStageType)) return ShowBuyEnergy();
    // Tested before the flag is raised, since without the callback no response would come to lower
    // it.
    if (!_args.startStage) return;
    // Raised before the call, so that a response that arrives during it is not overwritten.
    _waitResponse = true;
    Call(_args.startStage, id, kMainStageType, level);
}

// Tells whether the selected stage has all its stars, and hands back its type and level. Both are
// written even on false, and the level is 0 when there is no view or user.
bool LobbyCtrlV2::CanSweepSelectedStage(int& stageType, int& stageLevel) const {
    stageType = kMainStageType;
    stageLevel = 0;
    if (!_args.view || !CurrentUser()) return false;
    if (!DbStage::instance()->TryGetInt(_args.view->GetSelectedStageId(), DbStage::Int::level, stageLevel))
        return false;
    const Stage* stage = DataMngr::instance()->GetUserStage(stageType, stageLevel);
    return stage && stage->HasStarFlag(Stage_Star::All);
}

void LobbyCtrlV2::UpdateSweepStage() {
    int stageType = 0, stageLevel = 0;
    if (_args.view) _args.view->UpdateSweep(CanSweepSelectedStage(stageType, stageLevel));
}

void LobbyCtrlV2::SweepStage(int times) {
    if (!CanRequest()) return;
    int stageType = 0, stageLevel = 0;
    if (!CanSweepSelectedStage(stageType, stageLevel)) return Call(_args.showSweepImpossible);
    if (!HasReached(stageLevel)) return;
    // The cost is for one run: at 5 energy, ten sweeps need 50.
    const int cost = DbStageType::instance()->GetInt(stageType, DbStageType::Int::cost);
    if (!CurrentUser()->HasEnoughEnergy(times * cost)) return ShowBuyEnergy();
    if (!_args.sweepStage) return;
    // Same order as in StartStage: callback tested, flag raised, then the call.
    _waitResponse = true;
    Call(_args.sweepStage, stageType, stageLevel, times);
}

void LobbyCtrlV2::PlayBgFx(bool onOff) {
    // Stopping goes through in every case. Starting needs a view that accepts the widget.
    if (!onOff || (_args.view && _args.view->SetBgFxWidget(_args.setBgFxWidget))) Call(_args.playBgFx, onOff);
}

void LobbyCtrlV2::SocialLoginCheck() {
    // The reservation is dropped before the call, so it fires once even if the callback leads back
    // here.
    if (std::exchange(_reservedSocialFirstLogin, false)) Call(_args.socialFirstLogin);
}

}  // namespace Ostrevan::Outgame
