/*
 * Fills and refreshes the tower screen by handing each job to the list or sub-view that draws it,
 * and reads the tier, the season clock and the player's rank from the current user. Show and
 * ResetView first close the sub-views and set the tier, then ask UpdateSeasonRestTime whether a
 * season runs, since they fill the rankers only during one. A step started when the component is
 * enabled repeats that season check about once a second. Handles may be unset, so methods test
 * them before calling through them.
 */
#include "outgame/progression/tower/tower_view_v2.h"

#include "core/tables/db_stage_tower_tier.h"
#include "core/text/local_mngr.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"

namespace Ostrevan::Outgame {
namespace {

// The manager is tested before CurrentUser is asked, so callers get null while it does not exist,
// and each has to cope with that.
User* TowerUser() {
    return DataMngr::instance() ? CurrentUser() : nullptr;
}

}  // namespace

void TowerViewV2::SetClickHandlers(Callback start, Callback toContinue, Callback getSeasonReward,
                                   std::function<void(int)> modeClickHandler, Callback toLobby,
                                   FloorViewV2::FloorHandler floorRewardClickHandler,
                                   RankerListV2::RankerHandler showRankerDeckClickHandler,
                                   Callback tierUpOkClickHandler, Callback seasonRewardOkClickHandler,
                                   Callback rewardInfoClickHandler, Callback helpClickHandler,
                                   Callback backClickHandler, Callback bgClickHandler) {
    if (_playButtonView)
        _playButtonView->SetClickHandlers(std::move(start), std::move(toContinue), std::move(getSeasonReward),
                                          std::move(modeClickHandler), std::move(toLobby));
    // Touching a level or a ranker row only scrolls its list.
    if (_floorList)
        _floorList->SetClickHandlers(nullptr, std::move(floorRewardClickHandler), backClickHandler, bgClickHandler);
    // Back and background are shared by the lists, several sub-views and the screen's own buttons,
    // so each receiver gets a copy and the originals are moved only in the last two lines. Moving
    // one earlier would hand a moved-from callback to the receivers after it.
    if (_rankerList)
        _rankerList->SetClickHandlers(nullptr, std::move(showRankerDeckClickHandler), backClickHandler, bgClickHandler);
    if (_rankerDeckView) _rankerDeckView->SetClickHandlers(nullptr, backClickHandler, bgClickHandler);
    if (_tierUpView) _tierUpView->SetClickHandlers(std::move(tierUpOkClickHandler));
    if (_seasonRewardView) _seasonRewardView->SetClickHandlers(std::move(seasonRewardOkClickHandler));
    if (_tierRewardList) _tierRewardList->SetClickHandlers(nullptr, backClickHandler, bgClickHandler);
    if (_helpView) _helpView->SetClickHandlers(backClickHandler, bgClickHandler);
    // Both info buttons run the same callback: the first gets a copy, the second takes the
    // original.
    SetClickHandler(_rewardInfoButton, rewardInfoClickHandler);
    SetClickHandler(_rewardInfo2Button, std::move(rewardInfoClickHandler));
    SetClickHandler(_helpButton, std::move(helpClickHandler));
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
}

void TowerViewV2::HideSubViews() {
    HideTierUp();
    HideLastSeasonReward();
    HideRankerDeck();
    HideTierRewardList();
    HideHelp();
}

void TowerViewV2::Show() {
    HideSubViews();
    node()->SetActive(true);
    SetTier(GetTierId());
    // Off season this also hides the ranker list, so its answer decides whether the list is shown
    // below.
    const bool onSeason = UpdateSeasonRestTime();
    if (_playButtonView) _playButtonView->Show(STAGE_TYPE);
    if (_floorList) _floorList->ShowList(STAGE_TYPE);
    if (onSeason && _rankerList) _rankerList->ShowList();
    // Comes after the rankers, because the player's own row takes over the list's shared data. It
    // runs off season too.
    UpdateUserInfo();
}

void TowerViewV2::Hide() {
    HideSubViews();
    node()->SetActive(false);
}

// Refills the screen in place: unlike Show, it leaves the node's active state alone and asks the
// lists for a forced update with the scroll reset.
void TowerViewV2::ResetView() {
    HideSubViews();
    SetTier(GetTierId());
    const bool onSeason = UpdateSeasonRestTime();
    UpdatePlayButton();
    UpdateFloorList(true, true);
    if (onSeason) UpdateRankerList(true, true);
}

// Without a user it falls back to the lowest tier id of the table, so that the icon and name can
// still be looked up.
int TowerViewV2::GetTierId() const {
    if (const User* user = TowerUser()) return user->infiniteTower.tier;
    return DbStageTowerTier::instance()->GetTierIdMin();
}

void TowerViewV2::SetTier(int tierId) {
    const DbStageTowerTier* tiers = DbStageTowerTier::instance();
    tiers->SetStrSprite(_tierIcon, tierId, DbStageTowerTier_Str::icon);
    tiers->SetLocalLabel(_tierNameLabel, tierId, DbStageTowerTier_Local::name);
}

bool TowerViewV2::TryGetSeasonRestTime(int& restTime) const {
    // Zeroed first, so that a missing user reads as no time left as well as no season.
    restTime = 0;
    const User* user = TowerUser();
    return user && user->IsOnInfiniteTowerSeason(restTime);
}

// Zero or less takes the clock off the screen: 0 hides the label and switches its node off, while
// 90 sets the time and switches the node on again.
void TowerViewV2::SetSeasonRestTime(int seconds) {
    if (!_seasonRestTimeLabel) return;
    if (seconds <= 0) {
        _seasonRestTimeLabel->Hide();
        return _seasonRestTimeLabel->node()->SetActive(false);
    }
    if (LocalMngr::instance()) {
        _seasonRestTimeLabel->Set(seconds, LocalMngr::GetRestTimeTexts());
    } else {
        _seasonRestTimeLabel->Set(seconds, {});
    }
    _seasonRestTimeLabel->node()->SetActive(true);
}

// Works out the season state afresh from the user on each call. It hides the ranker list off
// season but does not bring it back; Show and ResetView do that from the returned value.
bool TowerViewV2::UpdateSeasonRestTime() {
    int restTime = 0;
    const bool onSeason = TryGetSeasonRestTime(restTime);
    SetSeasonRestTime(restTime);
    if (!onSeason && _rankerList) _rankerList->HideList();
    SetActive(_fx_offSeason, !onSeason);
    return onSeason;
}

void TowerViewV2::StartUpdateSeasonRestTime() {
    // A loop still running is stopped first, or two would refresh the same label.
    StopUpdateSeasonRestTime();
    _updatingSeasonRestTime = StartStep(UpdatingSeasonRestTime());
}

// Has no end of its own and runs until its handle is stopped. It refreshes before it waits, so the
// clock does not stay stale for the first second.
Task TowerViewV2::UpdatingSeasonRestTime() {
    while (true) {
        UpdateSeasonRestTime();
        co_await Seconds(1);
    }
}

void TowerViewV2::UpdatePlayButton() {
    if (_playButtonView) _playButtonView->UpdateButton();
}

void TowerViewV2::UpdateFloorList(bool resetScroll, bool forced) {
    if (_floorList) _floorList->UpdateList(resetScroll, forced);
}

void TowerViewV2::UpdateFloorViews() {
    if (_floorList) _floorList->UpdateFloorViews();
}

void TowerViewV2::UpdateRankerList(bool resetScroll, bool forced) {
    if (!_rankerList) return;
    _rankerList->UpdateList(resetScroll, forced);
    UpdateUserInfo();
}

void TowerViewV2::UpdateTierRewardList(bool resetScroll, bool forced) {
    if (_tierRewardList) _tierRewardList->UpdateList(resetScroll, forced);
}

void TowerViewV2::HidePlayModeList() {
    if (_playButtonView) _playButtonView->HidePlayModeList();
}

// Without a user the row is left as it is; a user without an entry gets it hidden.
void TowerViewV2::UpdateUserInfo() {
    if (!_userInfo) return;
    User* user = TowerUser();
    if (!user) return;
    const InfiniteTower_User* entry = user->infiniteTower.GetUserInfo();
    if (!entry) return _userInfo->HideView();
    // The row stands outside the list, so it is handed the list's shared data before it is filled.
    if (_rankerList) _userInfo->SetSharedData(_rankerList->GetSharedData());
    _userInfo->Set(user->infiniteTower.GetUserRank(), entry);
}

bool TowerViewV2::ShowTierUp(int tierId) {
    if (!_tierUpView) return false;
    _tierUpView->Set(tierId);
    return true;
}

bool TowerViewV2::ShowLastSeasonReward(int tierId, int rank) {
    if (!_seasonRewardView) return false;
    _seasonRewardView->Set(tierId, rank);
    return true;
}

// A row without a user has no deck to show and is refused just like a missing view.
bool TowerViewV2::ShowRankerDeck(const RankerViewV2* rankerView) {
    if (!_rankerDeckView || !rankerView || !rankerView->GetUser()) return false;
    _rankerDeckView->Set(rankerView->GetUser());
    return true;
}

bool TowerViewV2::ShowTierRewardList() {
    if (!_tierRewardList) return false;
    _tierRewardList->ShowList();
    return true;
}

bool TowerViewV2::ShowHelp() {
    if (!_helpView) return false;
    _helpView->Show();
    return true;
}

void TowerViewV2::HideTierUp() {
    if (_tierUpView) _tierUpView->HideView();
}

void TowerViewV2::HideLastSeasonReward() {
    if (_seasonRewardView) _seasonRewardView->HideView();
}

void TowerViewV2::HideRankerDeck() {
    if (_rankerDeckView) _rankerDeckView->Hide();
}

void TowerViewV2::HideTierRewardList() {
    if (_tierRewardList) _tierRewardList->HideList();
}

void TowerViewV2::HideHelp() {
    if (_helpView) _helpView->Hide();
}

// The effect plays only while the screen is in the active tree, but the user display is refreshed
// either way.
void TowerViewV2::ShowFxLastSeasonReward() {
    if (node()->IsActiveInTree() && _seasonRewardView) _seasonRewardView->ShowGetReward();
    if (const DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

bool TowerViewV2::SetBgFxWidget(const WidgetSetter& setter) {
    if (!_bgFxWidget) return false;
    // An empty setter still leads to true: the result tells whether the widget exists, not whether
    // it was changed.
    if (setter) setter(_bgFxWidget.get());
    return true;
}

void TowerViewV2::OnStartPlayResponse(bool success) {
    if (success) SoundMngr::Play(SoundType::Start);
}

void TowerViewV2::OnGetSeasonRewardResponse(bool /*success*/) {
    UpdatePlayButton();
}

// Only the reward effect depends on success and on the screen being active. The user display and
// the level views are refreshed after a failure too.
void TowerViewV2::OnGetFloorRewardResponse(bool success, int level) {
    if (success && node()->IsActiveInTree() && _floorList) _floorList->ShowGetReward(level);
    if (const DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
    UpdateFloorViews();
}

}  // namespace Ostrevan::Outgame
