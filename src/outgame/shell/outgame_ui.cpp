/*
 * Stands between the game and its screens outside battle: it feeds the gold, gem and energy
 * counters, shows or hides the screens around a battle, and passes dialog requests on to the
 * functions in _args. OnCreate publishes the instance and gives the counters their getters,
 * OnStart registers with the data and scene managers, and Init runs the user-data callback. A
 * currency can stand on several counters, so a change goes to its whole group at once.
 */
#include "outgame/shell/outgame_ui.h"

#include "core/tables/db_ingame_rule.h"
#include "engine/base/format.h"
#include "engine/ui/touch_router.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shell/loaded_user.h"
#include "outgame/shell/widgets/exp_bar.h"
#include "outgame/shell/widgets/new_count_mngr.h"
#include "outgame/shell/widgets/sprite_particle_system.h"
#include "publisher/catalogue/more_game_mngr.h"

namespace Ostrevan::Outgame {

namespace {

constexpr float kFadeInSeconds = 0.2f;

std::vector<DigitCtrl*> Present(std::vector<DigitCtrl*> digits) {
    // Counters that are not set are dropped here, so the loops over the three groups need no null
    // test.
    std::erase(digits, nullptr);
    return digits;
}

}  // namespace

void OutgameUI::OnCreate() {
    IOutgameHub::instance = this;
    IOutgameShell::instance = this;
    INetworkFailDialog::SetInstance(this);
    for (DigitCtrl* digit : GoldDigits()) digit->SetCurrentGetter(GetUserGold);
    for (DigitCtrl* digit : GemDigits()) digit->SetCurrentGetter(GetUserGem);
    // Energy has a limit and a refill countdown, so its counters take three getters where gold and
    // gems take one.
    for (DigitCtrl* digit : EnergyDigits()) digit->SetCurrentGetter(GetUserEnergy, GetMaxEnergy, GetEnergyTime);
}

// The data manager holds the hub weakly, and so needs no word of its end.
void OutgameUI::OnStart() {
    if (DataMngr* data = DataMngr::instance()) data->SetDataMngrUI(this);
    _scenes = SceneMngr::instance();
    if (_scenes) _scenes->SetLoadingUI(this);
}

void OutgameUI::OnDestroy() {
    // Cleared only when instance() is empty. If it still yields a hub, the scene manager's loading
    // UI is left alone, so a hub that has already registered itself is not wiped out.
    if (_scenes && !instance()) _scenes->SetLoadingUI(nullptr);
}

void OutgameUI::Init() {
    InitMultiTouchMode();
    ResetExp();
    // Set before the call, so a callback registered from inside it runs at once instead of waiting
    // for an Init that has already happened.
    _initd = true;
    Call(_onUserDataLoaded);
}

void OutgameUI::SetOnUserDataLoaded(Callback onUserDataLoaded) {
    _onUserDataLoaded = std::move(onUserDataLoaded);
    // Either order works: a callback set before Init runs from Init, and one set later runs here
    // at once.
    if (_initd) Call(_onUserDataLoaded);
}

void OutgameUI::InitMultiTouchMode() {
    TouchRouter::instance().allowMultiTouch = false;
}

void OutgameUI::ShowOutgame(bool onOff) {
    // Multi-touch is for the battle: off while these screens are shown, on once they are hidden.
    TouchRouter::instance().allowMultiTouch = !onOff;
    ShowPanel(_outgameRoot, onOff);
    // A flight that a lobby click set off, as the click began a battle, would cross the battle's opening: what was
    // on its way lands now, so the counters are whole when the screens come back.
    if (!onOff && _rewardParticles) _rewardParticles->ClearAllParticles();
    // Stopped on both paths: hiding must end a pending announcement, and showing twice must not
    // leave two running.
    _announcing.Stop();
    if (!onOff) return;
    UpdateUser(false);
    _announcing = StartStep(AnnounceWhenFree());
}

Task OutgameUI::AnnounceWhenFree() {
    // Each check waits for its own free moment, so the second holds back as long as isBusy reports
    // something open after the first. Without an isBusy function each waits a single frame.
    for (void (DataMngr::*check)() : {&DataMngr::CheckAppReveiw, &DataMngr::CheckNewPlayModeOpened}) {
        // A frame first, for what opens with the screens, as the welcome gift.
        do {
            co_await NextFrame();
        } while (_args.isBusy && _args.isBusy());
        if (DataMngr* data = DataMngr::instance()) (data->*check)();
    }
}

void OutgameUI::ShowPanel(Panel* panel, bool onOff) {
    if (!panel) return;
    panel->node()->SetActive(onOff);
    if (onOff) {
        TweenAlpha::Begin(panel->node(), kFadeInSeconds, 1);
    } else {
        // Leaves the panel transparent, so the next show fades in from 0 to 1 instead of appearing
        // at full strength.
        panel->SetAlpha(0);
    }
}

void OutgameUI::OnStageLoadFailed() {
    ShowLoading(false);
    Call(_args.onStageLoadFailed);
}

OutgameUI::Digits OutgameUI::GoldDigits() const {
    return Present({goldDigit, goldDigitLobby, goldDigitTower});
}

OutgameUI::Digits OutgameUI::GemDigits() const {
    return Present({gemDigit, gemDigitLobby, gemDigitTower});
}

OutgameUI::Digits OutgameUI::EnergyDigits() const {
    return Present({_energyDigit, _energyDigitLobby, _energyDigitTower});
}

void OutgameUI::Update(const Digits& digits) {
    for (DigitCtrl* digit : digits) digit->UpdateDigit();
}

Task OutgameUI::RefreshEnergy() {
    // Has no end of its own and runs about once a second until the task is stopped. A missing root
    // counts as shown, so the counters are still refreshed.
    for (;;) {
        // A battle has no use for it, and the counters catch up as they are shown.
        if (!_outgameRoot || _outgameRoot->node()->IsActive()) UpdateEnergy();
        co_await Seconds(1);
    }
}

void OutgameUI::UpdateUser(bool showLevelUpPopup) {
    // Until a user is loaded the counters keep what they show, rather than drop to zero or an
    // empty name.
    if (!LoadedUser()) return;
    UpdateName();
    UpdateExp(showLevelUpPopup);
    UpdateEnergy();
    UpdateGold();
    UpdateGem();
}

void OutgameUI::UpdateName() {
    SetText(userName, CurrentUser() ? CurrentUser()->name : "");
}

void OutgameUI::ResetExp() {
    if (exp) exp->ResetToCurrent();
}

void OutgameUI::UpdateExp(bool showLevelUpPopup) {
    if (exp) exp->SetToCurrent(showLevelUpPopup);
}

// Reserves the same amount under one key on each gold counter, so that they stay in step;
// ApplyGoldUp has to be given that same key.
void OutgameUI::ResvGoldUp(ResvKey key, int add, bool withoutViewChange) {
    for (DigitCtrl* digit : GoldDigits()) digit->Resv(key, add, withoutViewChange);
}

void OutgameUI::ResvGemUp(ResvKey key, int add, bool withoutViewChange) {
    for (DigitCtrl* digit : GemDigits()) digit->Resv(key, add, withoutViewChange);
}

void OutgameUI::ResvEnergyUp(ResvKey key, int add, bool withoutViewChange) {
    for (DigitCtrl* digit : EnergyDigits()) digit->Resv(key, add, withoutViewChange);
}

void OutgameUI::ApplyGoldUp(ResvKey key, bool withoutViewChange) {
    for (DigitCtrl* digit : GoldDigits()) digit->Apply(key, withoutViewChange);
}

void OutgameUI::ApplyGemUp(ResvKey key, bool withoutViewChange) {
    for (DigitCtrl* digit : GemDigits()) digit->Apply(key, withoutViewChange);
}

void OutgameUI::ApplyEnergyUp(ResvKey key, bool withoutViewChange) {
    for (DigitCtrl* digit : EnergyDigits()) digit->Apply(key, withoutViewChange);
}

int OutgameUI::GetNewCount(NewCountType newCountType, int id) {
    return _newCountMngr ? _newCountMngr->GetNewCount(newCountType, id) : 0;
}

int OutgameUI::GetUserGold() {
    return CurrentUser() ? CurrentUser()->gold : 0;
}

int OutgameUI::GetUserGem() {
    return CurrentUser() ? CurrentUser()->gem : 0;
}

int OutgameUI::GetUserEnergy() {
    return LoadedUser() ? LoadedUser()->GetCurrentEnergy() : 0;
}

float OutgameUI::GetMaxEnergy() {
    // The rule table is read only when a user is loaded; before that the limit is 0.
    return LoadedUser() ? DbIngameRule::instance()->GetValue(IngameRule::EnergyLimit) : 0;
}

std::string OutgameUI::GetEnergyTime() {
    User* user = LoadedUser();
    // A fractional limit is rounded up: with 30.5 the countdown still shows at 30 energy and is
    // empty from 31 on.
    if (!user || user->GetCurrentEnergy() >= ToInt(std::ceil(GetMaxEnergy()))) return "";
    const int seconds = user->nextEnergyTickRestTime();
    // 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, so 02:05. There is no hours part: 3600 gives
    // 60:00.
    return FormatText("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

void OutgameUI::ShowDialog(Type type) {
    Call(_args.showDialog, type);
}

void OutgameUI::ShowDialogCallback(Type type, Callback yesCallback, Callback noCallback) {
    Call(_args.showDialogCallback, type, std::move(yesCallback), std::move(noCallback));
}

void OutgameUI::ShowDialogCallbackInt(Type type, Callback yesCallback, Callback noCallback, int arg) {
    Call(_args.showDialogCallbackInt, type, std::move(yesCallback), std::move(noCallback), arg);
}

void OutgameUI::ShowError(ErrorType errorType) {
    Call(_args.showError, errorType);
}

void OutgameUI::ShowErrors(ErrorType errorType1, ErrorType errorType2) {
    Call(_args.showErrors, errorType1, errorType2);
}

void OutgameUI::ShowError_TooMany(bool wyvel, bool item) {
    // Both flags go out as a single call with two errors. With one flag set the next line picks
    // its type, and with none nothing is shown.
    if (wyvel && item) return ShowErrors(ErrorType::TooManyWyvels, ErrorType::TooManyItems);
    if (wyvel || item) ShowError(wyvel ? ErrorType::TooManyWyvels : ErrorType::TooManyItems);
}

void OutgameUI::ShowMsg(int localId) {
    Call(_args.showMsg, localId);
}

void OutgameUI::HideDialog(Type type, Key* requestKey) {
    Call(_args.hideDialog, type, requestKey);
}

void OutgameUI::ShowSetting(bool onOff) {
    Call(_args.showSetting, onOff);
}

OutgameUI::Key* OutgameUI::MakeRequestingKey(bool withDelay) {
    // Null when no function is set, so callers have to accept a null key.
    return _args.makeRequestingKey ? _args.makeRequestingKey(withDelay) : nullptr;
}

OutgameUI::Key* OutgameUI::MakeRequestingKeyWithDelay(float delay) {
    return _args.makeRequestingKeyWithDelay ? _args.makeRequestingKeyWithDelay(delay) : nullptr;
}

void OutgameUI::ShowRequesting(Key* key) {
    Call(_args.showRequesting, key);
}

// Makes a key and shows it in one step; the caller gets it back, as HideDialog takes such a key to
// tell requests apart.
OutgameUI::Key* OutgameUI::ShowRequesting(bool withDelay) {
    Key* key = MakeRequestingKey(withDelay);
    ShowRequesting(key);
    return key;
}

void OutgameUI::ShowLoading(float progress, bool titleOn) {
    Call(_args.showLoading, progress, titleOn);
}

void OutgameUI::ShowLoading(bool onOff) {
    // Two arguments select the progress overload, so this starts at 0 without the title and does
    // not call itself.
    if (onOff) return ShowLoading(0, false);
    HideDialog(Type::Loading, nullptr);
}

// The first ask of a run spends the category's chance, whoever asks.
bool OutgameUI::IsMoreGameReady() {
    return Palunex::MoreGameMngr::instance()->IsReady();
}

}  // namespace Ostrevan::Outgame
