/*
 * Puts the shell's messages, errors, loading and waiting notices on screen through one dialog
 * controller, and runs the login rewards and the tutorial on top of it. Each show method hands its
 * request to that controller and records the overlay as open according to the result, so
 * InitSystemDialog must have run first. The login sequence holds the shell's lock from its start
 * until the last notice is closed, moving on each time a dialog closes. The tutorial marks itself
 * as running until its completion has been answered.
 */
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/manager/ui_mngr.h"
#include "core/quit_helper.h"
#include "core/tables/db_tutorial.h"
#include "engine/services/device.h"
#include "engine/services/platform_services.h"
#include "engine/services/preferences.h"
#include "outgame/progression/tutorial/tutorial_view_v2.h"
#include "outgame/shell/dialogs/system_dialog_ctrl_v2.h"
#include "outgame/shell/loaded_user.h"
#include "outgame/shell/outgame_ctrl_v2.h"

namespace Ostrevan::Outgame {

namespace {

constexpr PriorityMode kDialogs = PriorityMode::SystemDialog;

void GoToMarket() {
    Device::OpenUrl(StorePageUrl());
}

// The scene is loaded when the frame is over, so the dialog that asked for it finishes its click.
void Reconnect() {
    SceneMngr::LoadRootScene(false);
}

void TitleEnd() {
    if (Ingame::UI::UIMngr* battleUi = Ingame::UI::UIMngr::instance()) battleUi->TitleEnd();
}

}  // namespace

void OutgameCtrlV2::InitSystemDialog() {
    _systemDialogCtrl = AddOverlay<SystemDialogCtrlV2>(kDialogs, {
                                                                     .view = _systemDialogView,
                                                                     .onExit = OnClosed(kDialogs),
                                                                     .isLocked = [this] { return IsLocked(); },
                                                                     .quitApp = QuitHelper::Quit,
                                                                     .goToMarket = GoToMarket,
                                                                     .reconnect = Reconnect,
                                                                     .moreGame = Bind(this, &Self::OpenMoreGame),
                                                                     .titleEnd = TitleEnd,
                                                                 });
}

void OutgameCtrlV2::ShowDialog(DialogType type) {
    Opened(kDialogs, _systemDialogCtrl->Enter(type, {}));
}

void OutgameCtrlV2::ShowDialogCallback(DialogType type, Callback yesCallback, Callback noCallback) {
    // The callbacks are filed under the dialog's type before it opens, so they are in place by the
    // time it can be clicked.
    _systemDialogCtrl->SetCallback(type, std::move(yesCallback), std::move(noCallback));
    ShowDialog(type);
}

void OutgameCtrlV2::ShowDialogCallbackInt(DialogType type, Callback yesCallback, Callback noCallback, int arg) {
    _systemDialogCtrl->SetCallback(type, std::move(yesCallback), std::move(noCallback));
    // The number goes in as an argument to the dialog, in the list that ShowDialog leaves empty.
    Opened(kDialogs, _systemDialogCtrl->Enter(type, {arg}));
}

void OutgameCtrlV2::ShowError(ErrorType errorType) {
    Opened(kDialogs, _systemDialogCtrl->Enter(errorType));
}

void OutgameCtrlV2::ShowErrors(ErrorType errorType1, ErrorType errorType2) {
    Opened(kDialogs, _systemDialogCtrl->Enter(errorType1, errorType2));
}

void OutgameCtrlV2::ShowMsg(int localId) {
    Opened(kDialogs, _systemDialogCtrl->Enter(localId));
}

void OutgameCtrlV2::ShowRestTime(DialogType type, int restTime) {
    Opened(kDialogs, _systemDialogCtrl->EnterRestTime(type, restTime));
}

void OutgameCtrlV2::ShowRewardMsg(DialogType type, Callback onRewardMsgClosed) {
    // When the dialog does not open, nobody can close it, so the callback is fired at once.
    // GetNoticeResponse depends on this: without it the login sequence would stop there with the
    // lock on. The callback is copied into the call above and not moved, as it may be needed again
    // here.
    if (!Opened(kDialogs, _systemDialogCtrl->EnterRewardMsg(type, onRewardMsgClosed))) Fire(onRewardMsgClosed);
}

void OutgameCtrlV2::ResvMonthRewardMsg() {
    _systemDialogCtrl->ResvMonthRewardMsg();
}

void OutgameCtrlV2::ShowLoading(float progress, bool titleOn) {
    Opened(kDialogs, _systemDialogCtrl->EnterLoading(progress, titleOn));
}

OnOffKey* OutgameCtrlV2::MakeRequestingKey(bool withDelay) {
    return _systemDialogCtrl->MakeRequestingKey(withDelay);
}

OnOffKey* OutgameCtrlV2::MakeRequestingKeyWithDelay(float delay) {
    return _systemDialogCtrl->MakeRequestingKey(delay);
}

void OutgameCtrlV2::ShowRequesting(OnOffKey* requestKey) {
    Opened(kDialogs, _systemDialogCtrl->EnterRequesting(requestKey));
}

// Nothing is recorded here; the onExit callback given in InitSystemDialog reports the closing.
void OutgameCtrlV2::HideDialog(DialogType type, OnOffKey* requestKey) {
    _systemDialogCtrl->Exit(type, requestKey);
}

// Each waiting notice is granted and shown in turn; then comes a new player's welcome, or the attendance.
void OutgameCtrlV2::StartLoginReward() {
    _lock = true;
    GetNotice();
}

// Runs once for each notice and once more to end. With two notices it asks for the first, shows
// it, comes back when that dialog closes, does the same for the second, and on the third pass
// finds none and finishes.
void OutgameCtrlV2::GetNotice() {
    User* user = LoadedUser();
    if (!user || !user->HasNewNotice()) return FinalizeLoginReward();
    DataMngr::instance()->GetNoticeReward(Bind(this, &Self::GetNoticeResponse));
}

void OutgameCtrlV2::GetNoticeResponse(bool success) {
    // A failed grant ends the sequence instead of trying again, since the same notice could still
    // be waiting and fail without end.
    if (!success) return FinalizeLoginReward();
    ShowRewardMsg(DialogType::Notice, Bind(this, &Self::GetNotice));
}

void OutgameCtrlV2::FinalizeLoginReward() {
    // The lock goes before any overlay opens, so the player can use it. When the welcome opens,
    // the attendance is not checked here but in OnPreRegisterClose.
    _lock = false;
    if (!ShowPreRegister()) CheckShowAttendance();
}

bool OutgameCtrlV2::ShowPreRegister() {
    // The key holds 1 once the welcome has been closed. The overlay is entered only while it reads
    // 0, and if it cannot open, the result is false and the attendance takes its turn.
    return Preferences::GetInt(PREREGISTER_KEY) == 0 && EnterOverlay(PriorityMode::PreRegister);
}

void OutgameCtrlV2::InitTutorial() {
    if (_tutorialView) _tutorialView->SetComplete(Bind(this, &Self::CompleteTutorial));
}

void OutgameCtrlV2::StartTutorial() {
    User* user = LoadedUser();
    if (!user || !user->defaultStage() || !_tutorialView || user->TutorialCleared()) return;
    const DbTutorial_Record* tutorial = DbTutorial::instance()->GetRecord(user->tutorial);
    // A tutorial belongs to one stage and starts only while the player's default stage has that
    // same level: one recorded for stage 3 starts at level 3, and not at 2 or 4.
    if (!tutorial || tutorial->GetInt(DbTutorial::Int::stage) != user->defaultStage()->level) return;

    // Set first, since a sequence with nothing left to show completes inside the call.
    _onTutorial = true;
    // The call returns false when no sequence was started, and the mark set just before is taken
    // back.
    if (!_tutorialView->StartTutorial(user->tutorial)) _onTutorial = false;
    // The guide points at something in the lobby, which a stage's rewards on their way would cover.
    if (_onTutorial) LandRewardFlights();
}

void OutgameCtrlV2::CompleteTutorial(int id) {
    if (DataMngr* data = DataMngr::instance())
        data->CompleteTutorial(id, Bind(this, &Self::CompleteTutorialResponse), false);
}

void OutgameCtrlV2::CompleteTutorialResponse(bool success, int gem, int /*key*/) {
    // Cleared before anything else, so a failed answer or an absent view cannot leave the tutorial
    // marked as running.
    _onTutorial = false;
    if (!_tutorialView) return;
    if (success) return _tutorialView->OnCompleteTutorialResponse(gem);
    // A completion that failed pays nothing, so the guide is just taken away.
    _tutorialView->Hide();
}

}  // namespace Ostrevan::Outgame
