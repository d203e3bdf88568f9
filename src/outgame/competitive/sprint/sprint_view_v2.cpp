/*
 * Passes clicks from the buttons and panels out to the controller's handlers, and the controller's
 * show and hide calls in to the panels. The tier and points are read anew from the current user
 * when the screen is shown or reset, so no copy of them is kept here. Beside these calls a step
 * runs once a second while the component is enabled; it redraws the season's clock and closes the
 * ranking when no season runs. Each panel is tested before use, as the screen may lack it.
 */
#include "outgame/competitive/sprint/sprint_view_v2.h"

#include "core/tables/db_sprint_tier.h"
#include "core/text/local_mngr.h"
#include "outgame/competitive/sprint/sprint_links.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// Asks for the manager first, so that CurrentUser() is not reached before the player data exists.
// Callers have to take null as "no user".
User* SeasonUser() {
    return DataMngr::instance() ? CurrentUser() : nullptr;
}

}  // namespace

// The same back handler goes to the panels and to the screen's own back button, so the controller
// must know by itself which panel a call is meant to close. The back and background handlers are
// passed by copy because later lines need them again; the others have one receiver and are moved.
void SprintViewV2::SetClickHandlers(Callback startClickHandler, Callback getSeasonRewardClickHandler,
                                    std::function<void(int)> stageModeClickHandler, Callback showRanking,
                                    SprintRankerViewV2::ClickHandler showRankerDeckClickHandler,
                                    Callback rewardInfoClickHandler, Callback helpClickHandler,
                                    Callback historyClickHandler, Callback backClickHandler, Callback bgClickHandler) {
    if (_playButtonView) {
        _playButtonView->SetClickHandlers(std::move(startClickHandler), std::move(getSeasonRewardClickHandler),
                                          std::move(stageModeClickHandler));
    }
    if (_rankerList)
        _rankerList->SetClickHandlers({}, std::move(showRankerDeckClickHandler), backClickHandler, bgClickHandler);
    // The notice has one button, and its ok counts as a step back.
    if (_tierUpView) _tierUpView->SetClickHandlers(backClickHandler);
    if (_seasonRewardView) _seasonRewardView->SetClickHandlers(backClickHandler);
    // The deck is held as a plain node, so it is reached through the functions in SprintLinks and
    // not through methods of its own.
    if (_rankerDeckView)
        Call(SprintLinks::instance().setRankerDeckHandlers, _rankerDeckView.get(), backClickHandler, bgClickHandler);
    // The empty handler is the one for a click on a tier: the screen passes no such click on to
    // its controller.
    if (_tierRewardList) _tierRewardList->SetClickHandlers({}, backClickHandler, bgClickHandler);
    if (_helpView) _helpView->SetClickHandlers(backClickHandler, bgClickHandler);
    if (_historyView) _historyView->SetClickHandlers(backClickHandler, bgClickHandler);
    if (_matchingView) _matchingView->SetClickHandler(backClickHandler);
    Outgame::SetClickHandler(_rankingButton, std::move(showRanking));
    Outgame::SetClickHandler(_rewardInfoButton, std::move(rewardInfoClickHandler));
    Outgame::SetClickHandler(_helpButton, std::move(helpClickHandler));
    Outgame::SetClickHandler(_historyButton, std::move(historyClickHandler));
    Outgame::SetClickHandler(_back, backClickHandler);
    Outgame::SetClickHandler(_background, bgClickHandler);
}

// The single hide calls pass over missing panels. A new panel has to be added here too, or it
// would stay open across Show(), Hide() and ResetView().
void SprintViewV2::HidePanels() {
    HidePlayModeList();
    HideMatching();
    HideRanking();
    HideTierUp();
    HideLastSeasonReward();
    HideRankerDeck();
    HideTierRewardList();
    HideHelp();
    // Left open, the history would come back over a screen whose controller thinks nothing is open.
    HideHistory();
}

// Panels are closed before the node goes active, so that one left open is not seen on the next
// visit.
void SprintViewV2::Show() {
    HidePanels();
    node()->SetActive(true);
    SetTier(GetTierId());
    if (_playButtonView) _playButtonView->Show(STAGE_TYPE);
    UpdateUserInfo();
}

void SprintViewV2::Hide() {
    HidePanels();
    node()->SetActive(false);
}

// The refresh for a screen that is already up: the node's active state is left alone, and the play
// button is updated instead of being shown for its stage type.
void SprintViewV2::ResetView() {
    HidePanels();
    SetTier(GetTierId());
    UpdatePlayButton();
    UpdateUserInfo();
}

// True means that the widget exists, even if the callback is empty and nothing was done with it.
bool SprintViewV2::SetBgFxWidget(const std::function<void(Widget*)>& callback) {
    if (!_bgFxWidget) return false;
    if (callback) callback(_bgFxWidget.get());
    return true;
}

bool SprintViewV2::ShowTierUp(int tierId) {
    return _tierUpView && _tierUpView->Set(tierId);
}

void SprintViewV2::HideTierUp() {
    if (_tierUpView) _tierUpView->HideView();
}

bool SprintViewV2::ShowLastSeasonTierReward(int tier) {
    return _seasonRewardView && _seasonRewardView->SetTier(tier);
}

bool SprintViewV2::ShowLastSeasonRankReward(int rank) {
    return _seasonRewardView && _seasonRewardView->SetRank(rank);
}

// The effect needs a visible screen, but the user display is refreshed in either case, since it
// belongs to the data manager and not to this screen.
void SprintViewV2::ShowFxLastSeasonReward() {
    if (node()->IsActiveInTree() && _seasonRewardView) _seasonRewardView->ShowGetReward();
    if (DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

void SprintViewV2::HideLastSeasonReward() {
    if (_seasonRewardView) _seasonRewardView->HideView();
}

// The entry must carry a user, because the deck is filled from a reference to it. A null or empty
// entry opens nothing.
bool SprintViewV2::ShowRankerDeck(SprintRankerViewV2* rankerView) {
    if (!_rankerDeckView || !rankerView || !rankerView->GetUser()) return false;
    Call(SprintLinks::instance().setRankerDeck, _rankerDeckView.get(), *rankerView->GetUser());
    return true;
}

void SprintViewV2::HideRankerDeck() {
    if (_rankerDeckView) Call(SprintLinks::instance().hideRankerDeck, _rankerDeckView.get());
}

bool SprintViewV2::ShowTierRewardList() {
    if (!_tierRewardList) return false;
    _tierRewardList->ShowList();
    return true;
}

void SprintViewV2::HideTierRewardList() {
    if (_tierRewardList) _tierRewardList->HideList();
}

bool SprintViewV2::ShowHelp() {
    if (!_helpView) return false;
    _helpView->Show();
    return true;
}

void SprintViewV2::HideHelp() {
    if (_helpView) _helpView->Hide();
}

bool SprintViewV2::ShowHistory() {
    if (!_historyView) return false;
    _historyView->Show();
    return true;
}

void SprintViewV2::HideHistory() {
    if (_historyView) _historyView->Hide();
}

// Does not ask whether a season is running. If none is, the running clock step closes the list
// again at its next turn.
bool SprintViewV2::ShowRanking() {
    if (!_rankerList) return false;
    _rankerList->ShowList();
    return true;
}

void SprintViewV2::HideRanking() {
    if (_rankerList) _rankerList->HideList();
}

bool SprintViewV2::ShowMatching(int count, int max) {
    return _matchingView && _matchingView->Show(count, max);
}

void SprintViewV2::HideMatching() {
    if (_matchingView) _matchingView->Hide();
}

void SprintViewV2::HidePlayModeList() {
    if (_playButtonView) _playButtonView->HidePlayModeList();
}

void SprintViewV2::OnStartPlayResponse(bool success) {
    if (success) SoundMngr::Play(SoundType::Start);
}

void SprintViewV2::UpdatePlayButton() {
    if (_playButtonView) _playButtonView->UpdateButton();
}

// With no user the lowest tier of the table is given, so that SetTier() still gets an id to look
// up.
int SprintViewV2::GetTierId() const {
    const User* user = SeasonUser();
    return user ? user->sprint.tier() : DbSprintTier::instance()->GetTierIdMin();
}

void SprintViewV2::SetTier(int tierId) {
    DbSprintTier::instance()->SetStrSprite(_tierIcon, tierId, DbSprintTier_Str::icon);
    DbSprintTier::instance()->SetLocalLabel(_tierNameLabel, tierId, DbSprintTier_Local::name);
}

// Without a user the label keeps its last text, while a user with no sprint info reads as "0".
void SprintViewV2::UpdateUserInfo() {
    User* user = SeasonUser();
    if (!_userPoint || !user) return;
    const Sprint_User* own = user->sprint.GetUserInfo();
    _userPoint->SetText(own ? FormatNumber(own->point, "N0") : "0");
}

// restTime is 0 whenever this returns false. IsOnSprintSeason() can write to it and still fail, so
// it is cleared a second time; UpdateSeasonRestTime() relies on that to hide the clock.
bool SprintViewV2::TryGetSeasonRestTime(int& restTime) const {
    restTime = 0;
    const User* user = SeasonUser();
    if (user && user->IsOnSprintSeason(restTime)) return true;
    restTime = 0;
    return false;
}

// 90 sets the text and shows the label; 0 or less hides it and leaves the old text in place
// unseen.
void SprintViewV2::SetSeasonRestTime(int seconds) {
    if (!_seasonRestTimeLabel) return;
    if (seconds > 0) _seasonRestTimeLabel->Set(seconds, LocalMngr::GetRestTimeTexts());
    SetActive(_seasonRestTimeLabel, seconds > 0);
}

void SprintViewV2::UpdateSeasonRestTime() {
    int restTime = 0;
    const bool onSeason = TryGetSeasonRestTime(restTime);
    SetSeasonRestTime(restTime);
    if (!onSeason) HideRanking();
}

// Stops the running step first, so that two calls in a row leave one loop and not two.
void SprintViewV2::StartUpdateSeasonRestTime() {
    StopUpdateSeasonRestTime();
    _updatingSeasonRestTime = StartStep(UpdatingSeasonRestTime());
}

void SprintViewV2::StopUpdateSeasonRestTime() {
    _updatingSeasonRestTime.Stop();
}

// Has no end of its own and runs until its handle is stopped. The update comes before the wait, so
// the clock is set on the first turn and not a second later.
Task SprintViewV2::UpdatingSeasonRestTime() {
    while (true) {
        UpdateSeasonRestTime();
        co_await Seconds(1);
    }
}

void SprintViewV2::UpdateTierRewardList(bool resetScroll, bool forced) {
    if (_tierRewardList) _tierRewardList->UpdateList(resetScroll, forced);
}

}  // namespace Ostrevan::Outgame
