/*
 * Decides what the buttons of the system dialogs do and whether the overlay is on, and leaves the
 * showing to the view. The Enter methods ask the view to show a dialog and pass its answer through
 * Opened, which raises _on. A click comes back as an Info, passes CanAnswer, may run the kind's
 * own action and ends in Close, which hides the dialog, leaves the overlay once none is open and
 * calls the stored answer. All dialogs share one pair of callbacks, tagged with the kind it waits
 * for.
 */
#include "outgame/shell/dialogs/system_dialog_ctrl_v2.h"

namespace Ostrevan::Outgame {

// The view gets the same handler for no and for back, so both buttons give the same answer.
SystemDialogCtrlV2::SystemDialogCtrlV2(Args args) : _args(std::move(args)) {
    if (!_args.view) return;
    const auto no = Bind(this, &SystemDialogCtrlV2::OnNoClicked);
    _args.view->SetClickHandlers(Bind(this, &SystemDialogCtrlV2::OnYesClicked), no, no, _args.moreGame, _args.titleEnd);
}

// A refused dialog must not switch the overlay off: if a notice is open and a second one is turned
// down, shown is false but _on stays true.
bool SystemDialogCtrlV2::Opened(bool shown) {
    _on |= shown;
    return shown;
}

bool SystemDialogCtrlV2::Enter(Type type, QelLocalization::Args args) {
    return Opened(_args.view && _args.view->Show(type, {}, args));
}

bool SystemDialogCtrlV2::EnterRestTime(Type type, int restTime) {
    return Opened(_args.view && _args.view->ShowRestTime(type, restTime));
}

bool SystemDialogCtrlV2::Enter(ErrorType errorType) {
    return Opened(_args.view && _args.view->Show(errorType));
}

bool SystemDialogCtrlV2::Enter(ErrorType errorType1, ErrorType errorType2) {
    return Opened(_args.view && _args.view->Show(errorType1, errorType2));
}

bool SystemDialogCtrlV2::Enter(int localId) {
    return Opened(_args.view && _args.view->Show(localId));
}

// This callback travels with the content and not in the shared pair, so ClearCallback does not
// drop it.
bool SystemDialogCtrlV2::EnterRewardMsg(Type type, Callback onRewardMsgClosed) {
    return Opened(_args.view && _args.view->Show(type, {.onRewardMsgClosed = std::move(onRewardMsgClosed)}));
}

// Can be called for each step of progress. The first call opens the screen; later ones update it
// and answer false, which is then no failure.
bool SystemDialogCtrlV2::EnterLoading(float progress, bool titleOn) {
    return Opened(_args.view &&
                  _args.view->Show(Type::Loading, {.loadingTitleOn = titleOn, .loadingProgress = progress}));
}

bool SystemDialogCtrlV2::EnterRequesting(OnOffKey* requestKey) {
    return Opened(_args.view && _args.view->Show(Type::Requesting, {.requestKey = requestKey}));
}

void SystemDialogCtrlV2::Exit(bool forced) {
    // Lowered before the view hides, so that a dialog opened during the hiding can raise it again
    // and keep onExit from being called.
    _on = false;
    ClearCallback();
    if (_args.view) _args.view->Hide();
    // A notice that has gone with the view may have opened the next one.
    if (!_on) Call(_args.onExit, forced);
}

// Skips CanAnswer and the kind's own action, so it also closes kinds that refuse clicks, such as
// Matching.
void SystemDialogCtrlV2::Exit(Type type, OnOffKey* requestKey) {
    if (_on) Close(type, requestKey, true, GetNoCallback(type));
}

// The answer comes in as a copy because the stored pair is cleared first. It is called last, so it
// can set new callbacks or open another dialog without this call wiping them.
void SystemDialogCtrlV2::Close(Type type, OnOffKey* requestKey, bool forced, Callback answer) {
    ClearCallback(type);
    if (_args.view) _args.view->Hide(type, requestKey);
    if (!_args.view || !_args.view->HasActiveViews()) Exit(forced);
    Call(std::move(answer));
}

void SystemDialogCtrlV2::ResvMonthRewardMsg() {
    if (_args.view) _args.view->ResvMonthRewardMsg();
}

OnOffKey* SystemDialogCtrlV2::MakeRequestingKey(bool withDelay) {
    return _args.view ? _args.view->MakeRequestingKey(withDelay) : nullptr;
}

OnOffKey* SystemDialogCtrlV2::MakeRequestingKey(float delay) {
    return _args.view ? _args.view->MakeRequestingKey(delay) : nullptr;
}

void SystemDialogCtrlV2::SetCallback(Type type, Callback yesCallback, Callback noCallback) {
    _typeForCallback = type;
    _yesCallback = std::move(yesCallback);
    _noCallback = std::move(noCallback);
}

// A pair that waits for another kind survives, so closing a notice does not lose the answers of an
// exit question.
void SystemDialogCtrlV2::ClearCallback(Type type) {
    if (type == _typeForCallback) ClearCallback();
}

void SystemDialogCtrlV2::OnBackClicked() {
    if (_args.view) OnBackClicked(_args.view->GetHighestDepthActiveInfo());
}

// The three kinds named here ignore clicks and stay until Exit is called for them.
bool SystemDialogCtrlV2::CanAnswer(const Info* info) const {
    if (!_on || !info || !SystemDialogViewV2::IsSystemType(info->type)) return false;
    return info->type != Type::Matching && info->type != Type::Requesting && info->type != Type::SilverSkillReset;
}

void SystemDialogCtrlV2::OnYesClicked(const Info* info) {
    if (!CanAnswer(info) || info->type == Type::Loading) return;
    const Type type = info->type;
    RunOwnAction(type);
    Close(type, nullptr, false, GetYesCallback(type));
}

// Disconnected can be answered with yes but not with back. Loading is not closed here; its back
// press counts as a tap on the title.
void SystemDialogCtrlV2::OnBackClicked(const Info* info) {
    if (!CanAnswer(info) || info->type == Type::Disconnected) return;
    const Type type = info->type;
    if (type == Type::Loading) return _args.view->TitleEndButton();
    // These two are questions. The others leave the player no choice.
    if (type != Type::AppExit && type != Type::AppReview) RunOwnAction(type);
    Close(type, nullptr, false, GetNoCallback(type));
}

// Kinds without a case have no action of their own and just close with their callback. For
// VersionError both yes and back go to the market, while for AppReview only yes does.
void SystemDialogCtrlV2::RunOwnAction(Type type) {
    switch (type) {
        case Type::LoginError:
        case Type::Reconnect: return Call(_args.reconnect);
        case Type::VersionError:
        case Type::AppReview: return Call(_args.goToMarket);
        case Type::ServerMaintenance:
        case Type::AppExit:
        case Type::DataError: return Call(_args.quitApp);
        default: return;
    }
}

}  // namespace Ostrevan::Outgame
