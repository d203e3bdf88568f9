/*
 * Holds the controllers of the outgame's screens and overlays and decides which of them runs. One
 * screen is current in _curMode; overlays lie above it by priority, and _curPriorityMode names the
 * top one. ChangeMode exits the old screen and enters the next, while an opened overlay pauses
 * what lies below and a closed one resumes the next that is still on, or else the screen. Init
 * fills the controller slots before the first screen is entered, and InitHub then gives OutgameUI
 * the calls for dialogs and messages.
 */
#include "outgame/shell/outgame_ctrl_v2.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/ui/grid.h"
#include "outgame/collection/lists/filter_set.h"
#include "outgame/progression/lobby/lobby_ctrl_v2.h"
#include "outgame/progression/lobby/play_mode_button_list_view_v2.h"
#include "outgame/shell/outgame_ui.h"
#include "outgame/shell/overlays/ad_notice.h"
#include "outgame/shell/widgets/sprite_particle_system.h"

namespace Ostrevan::Outgame {

namespace {

// None, Size and values outside them give null, and so does a slot that was not filled, so callers
// test the result.
template <class Slots, class Enum>
IModeCtrlV2* SlotOf(const Slots& slots, Enum mode) {
    return mode > Enum::None && mode < Enum::Size ? slots[static_cast<int>(mode)].get() : nullptr;
}

}  // namespace

void OutgameCtrlV2::Init() {
    RetireControllers();
    // Without this reset, ChangeMode below would call Exit on a freshly built controller that had
    // never been entered.
    _curMode = Mode::None;
    _curPriorityMode = PriorityMode::None;

    InitGdpr();
    InitMoreGame();
    InitPalunex();
    InitLobby();
    InitDeck();
    InitPackageShop();
    InitShop();
    InitQuest();
    InitTower();
    InitCharacter();
    InitTalent();
    InitCompose();
    InitGoodsDetail();
    InitShopGem();
    InitGrowth();
    InitGoodsDetailGem();
    InitSuggest();
    InitSetting();
    InitSystemDialog();
    InitReward();
    InitAttendance();
    InitPreRegister();
    InitCloud();
    InitAd();
    InitTimeReward();
    InitSprint();
    InitButtons();
    InitTutorial();

    // Has to follow the Init calls, since TryEnter refuses a screen whose slot is empty.
    ChangeMode(FirstMode());
    InitHub();
    FilterSet::SetLocalIds(_filterAllLocalId, _filterMinionLocalId, _filterWyvelLocalId, _filterWeaponLocalId,
                           _filterArmorLocalId, _filterAccessoryLocalId);
    if (_fx_bgClick) _fx_bgClick->Stop();
    PlayBgFx(false);
}

// A restart begins inside one of the controllers, so they last until nothing is on the stack.
void OutgameCtrlV2::RetireControllers() {
    // The lambda does nothing when called. Its captures take the old controllers out of the arrays
    // at once and keep them alive until it is destroyed.
    World::Current().AfterFrame(
        [screens = std::exchange(_modeCtrls, {}), overlays = std::exchange(_priorityModeCtrls, {})] {});
}

void OutgameCtrlV2::InitHub() {
    if (!_outgameUI) return;
    const Handle<Self> self = this;
    _outgameUI->SetArgs({
        .showSetting = Bind(this, &Self::ShowSetting),
        .showDialog = Bind(this, &Self::ShowDialog),
        .showDialogCallback = Bind(this, &Self::ShowDialogCallback),
        .showDialogCallbackInt = Bind(this, &Self::ShowDialogCallbackInt),
        .showError = Bind(this, &Self::ShowError),
        .showErrors = Bind(this, &Self::ShowErrors),
        .showMsg = Bind(this, &Self::ShowMsg),
        .showLoading = Bind(this, &Self::ShowLoading),
        .makeRequestingKey = [self](bool withDelay) { return self ? self->MakeRequestingKey(withDelay) : nullptr; },
        .makeRequestingKeyWithDelay =
            [self](float delay) { return self ? self->MakeRequestingKeyWithDelay(delay) : nullptr; },
        .showRequesting = Bind(this, &Self::ShowRequesting),
        .hideDialog = Bind(this, &Self::HideDialog),
        .onStageLoadFailed = Bind(this, &Self::OnStageLoadFailed),
        .isBusy =
            [self] {
                // Asks each overlay itself, so one that is on below the top also counts as busy.
                return self && (self->_lock || std::ranges::any_of(self->_priorityModeCtrls, [](const auto& overlay) {
                                    return overlay && overlay->IsOn();
                                }));
            },
    });
    _outgameUI->SetOnUserDataLoaded(Bind(this, &Self::OnUserDataLoaded));
}

void OutgameCtrlV2::OnEnable() {
    Time::SetScale(1);
    _updatingUI = StartStep(UpdatingUI());
    SetActive(_menuTween, true);
}

void OutgameCtrlV2::OnDisable() {
    _updatingUI.Stop();
    // The member is emptied before the old step is stopped, so it already reads as not matching
    // while Stop runs.
    std::exchange(_matching, {}).Stop();
}

void OutgameCtrlV2::OnLateUpdate() {
    // While the ad notice is showing, the key is ignored and does not reach the screens behind it.
    if (Input::GetKeyDown(Key::Escape) && !(_adNotice && _adNotice->IsShowing())) OnBackClicked();
}

void OutgameCtrlV2::OnApplicationPause(bool paused) {
    if (paused && _curMode == Mode::Sprint && _matching) StopMatching();
}

IModeCtrlV2* OutgameCtrlV2::GetModeCtrl(Mode mode) const {
    return SlotOf(_modeCtrls, mode);
}

IModeCtrlV2* OutgameCtrlV2::GetPriorityModeCtrl(PriorityMode prMode) const {
    // None stands for the current screen, which lets one loop pause overlays and screen alike.
    return prMode == PriorityMode::None ? GetModeCtrl(_curMode) : SlotOf(_priorityModeCtrls, prMode);
}

void OutgameCtrlV2::SetModeCtrl(Mode mode, std::shared_ptr<IModeCtrlV2> ctrl) {
    _modeCtrls[static_cast<int>(mode)] = std::move(ctrl);
}

void OutgameCtrlV2::SetPriorityModeCtrl(PriorityMode prMode, std::shared_ptr<IModeCtrlV2> ctrl) {
    _priorityModeCtrls[static_cast<int>(prMode)] = std::move(ctrl);
}

bool OutgameCtrlV2::TryEnter(Mode mode) {
    IModeCtrlV2* screen = GetModeCtrl(mode);
    // _curMode changes only after the screen has accepted, so a refusal leaves the old value in
    // place.
    if (!screen || !screen->Enter(false)) return false;
    _curMode = mode;
    // A screen can be entered while an overlay is open, and must then start out paused like any
    // covered one.
    if (_curPriorityMode != PriorityMode::None) screen->Pause();
    return true;
}

void OutgameCtrlV2::EnterMode(Mode mode) {
    // If the screen refuses, the lobby is tried instead. The updates below read _curMode, so the
    // top bars match the screen that was really entered.
    if (!TryEnter(mode)) TryEnter(Mode::Lobby);
    UpdateUser();
    UpdateModeUI();
    UpdateUI();
}

void OutgameCtrlV2::ChangeMode(Mode mode) {
    if (_lock) return;
    // Changing to the current mode skips the exit and just enters it again.
    if (IModeCtrlV2* current = GetModeCtrl(_curMode); current && mode != _curMode) current->Exit(true);
    // What was flying to a counter lands at once, so the next screen opens on counters that are whole.
    if (mode != _curMode) LandRewardFlights();
    EnterMode(mode);
}

void OutgameCtrlV2::LandRewardFlights() {
    if (_rewardParticles) _rewardParticles->ClearAllParticles();
}

void OutgameCtrlV2::OnPriorityModeOpened(PriorityMode prMode, bool skipUpdateUser) {
    // An overlay opened beneath the top one is paused itself, and the top stays as it is.
    if (prMode < _curPriorityMode) {
        if (IModeCtrlV2* covered = GetPriorityModeCtrl(prMode)) covered->Pause();
        return;
    }
    _curPriorityMode = prMode;
    // The last of these is the current screen.
    for (int slot = static_cast<int>(prMode) - 1; slot >= 0; --slot) {
        if (IModeCtrlV2* below = GetPriorityModeCtrl(static_cast<PriorityMode>(slot))) below->Pause();
    }
    if (!skipUpdateUser) UpdateUser();
}

void OutgameCtrlV2::OnPriorityModeClosed(PriorityMode prMode) {
    // An overlay that closes beneath the top one changes nothing for the others.
    if (prMode != _curPriorityMode) return;
    // Resume tells whether an overlay is still on. If 5 closes while 3 is on, slot 4 is passed
    // over, 3 becomes the top and the screen stays paused.
    for (int slot = static_cast<int>(prMode) - 1; slot > 0; --slot) {
        if (!_priorityModeCtrls[slot] || !_priorityModeCtrls[slot]->Resume()) continue;
        _curPriorityMode = static_cast<PriorityMode>(slot);
        return;
    }
    _curPriorityMode = PriorityMode::None;
    if (IModeCtrlV2* screen = GetModeCtrl(_curMode)) screen->Resume();
    UpdateUser();
}

bool OutgameCtrlV2::Opened(PriorityMode prMode, bool entered) {
    if (entered) OnPriorityModeOpened(prMode);
    return entered;
}

// Suits overlays that open through the plain Enter. SystemDialogCtrlV2 answers false to that one
// and is opened by its own Enter methods.
bool OutgameCtrlV2::EnterOverlay(PriorityMode prMode) {
    IModeCtrlV2* overlay = GetPriorityModeCtrl(prMode);
    return Opened(prMode, overlay && overlay->Enter(false));
}

// Matches the onExit that SystemDialogCtrlV2 calls when it leaves, which is how a closed overlay
// reaches OnPriorityModeClosed.
std::function<void(bool)> OutgameCtrlV2::OnClosed(PriorityMode prMode) {
    return [this, prMode](bool /*forced*/) { OnPriorityModeClosed(prMode); };
}

void OutgameCtrlV2::OnBackClicked() {
    if (_lock) return;
    // From the highest priority down, the first overlay that is on takes the press, and nothing
    // below it hears of it.
    for (auto overlay = _priorityModeCtrls.rbegin(); overlay != _priorityModeCtrls.rend(); ++overlay) {
        if (*overlay && (*overlay)->IsOn()) return (*overlay)->OnBackClicked();
    }
    // Tested before the tutorial flag, so leaving the app can be offered here even while a
    // tutorial is on, when back is otherwise swallowed.
    if (_curMode == Mode::LegalAgree) return ShowDialog(DialogType::AppExit);
    if (_onTutorial) return;
    if (_curMode == Mode::Lobby && _lobbyCtrl->IsNoneMode()) return ShowDialog(DialogType::AppExit);
    if (IModeCtrlV2* screen = GetModeCtrl(_curMode)) screen->OnBackClicked();
}

// Exactly one of the three top bars is chosen: lobby, then the one shared by Tower and Sprint,
// then the default for the other modes.
void OutgameCtrlV2::UpdateModeUI() {
    MenuHide();
    UpdateStageButtons();
    const bool isLobby = _curMode == Mode::Lobby;
    const bool isSeason = _curMode == Mode::Tower || _curMode == Mode::Sprint;
    SetActive(_topRoot_lobby, isLobby);
    SetActive(_topRoot_tower, isSeason);
    SetActive(_topRoot_default, !isLobby && !isSeason);
}

void OutgameCtrlV2::UpdateUI() {
    UpdateCharacter();
    UpdateTalent();
    UpdateGrowth();
    if (_lobbyRightSecondGrid) _lobbyRightSecondGrid->Reposition();
}

void OutgameCtrlV2::UpdateUser() {
    if (_outgameUI) _outgameUI->UpdateUser(false);
}

void OutgameCtrlV2::MenuHide() {
    MenuOnlyHide();
    if (_playMode) _playMode->HideList();
}

void OutgameCtrlV2::MenuOnlyHide() {
    if (_menuTween) _menuTween->PlayForward();
}

// The play mode list is hidden whichever way the menu moves, so opening the menu does not leave
// the list open beside it.
void OutgameCtrlV2::MenuToggle() {
    if (_menuTween) _menuTween->Toggle();
    if (_playMode) _playMode->HideList();
}

}  // namespace Ostrevan::Outgame
