/*
 * Shows the idle chest: the rates per minute, the time left, and a slot for each reward in the
 * bundle. Show fills it, and enabling the component starts a loop that updates the times and
 * buttons every second. After a successful claim, ShowRewarded sends particles from the slots and
 * closes after a short delay; a failed claim redraws the slots and leaves the overlay open.
 */
#include "outgame/progression/time_reward/time_reward_view_v2.h"

#include "engine/base/format.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/screens/screen_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// Long enough to see the icons leave their slots.
constexpr float kHideDelay = 0.5f;

// A rate of 1.5 reads +1.50/M.
std::string RateText(float perMinute) {
    return FormatText("+{0:N2}/M", perMinute);
}

}  // namespace

void TimeRewardViewV2::SetClickHandlers(Callback backClickHandler, Callback bgClickHandler, Callback getClickHandler,
                                        const Callback& adClickHandler, Callback closeHandler) {
    SetClickHandler(_close, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
    SetClickHandler(_get, std::move(getClickHandler));
    // Both ad buttons make the same claim; UpdateTime shows at most one of them.
    SetClickHandler(_ad, adClickHandler);
    SetClickHandler(_adFree, adClickHandler);
    _closeHandler = std::move(closeHandler);
}

bool TimeRewardViewV2::Show() {
    if (!CurrentUser()) return false;
    DataMngr::instance()->UpdateTimeReward();
    float gold = 0, token = 0, scroll = 0;
    TimeReward::GetRewardPerMinute(gold, token, scroll);
    SetText(_goldLabel, RateText(gold));
    SetText(_tokenLabel, RateText(token));
    SetText(_scrollLabel, RateText(scroll));
    UpdateTime();
    UpdateReward();
    node()->SetActive(true);
    return true;
}

void TimeRewardViewV2::OnEnable() {
    StartStep(UpdatingTime());
    if (_scroll) _scroll->ResetPosition();
}

Task TimeRewardViewV2::UpdatingTime() {
    while (true) {
        UpdateTime();
        co_await Seconds(1);
    }
}

void TimeRewardViewV2::UpdateTime() {
    User* user = CurrentUser();
    if (!user) return;
    if (_elapsedTime) _elapsedTime->Set(user->timeReward.GetRewardElapsedTime(), {});
    const int rest = user->timeReward.GetRestRewardTime();
    // At 0 left the chest can be claimed; at 1 the timer still shows.
    const bool claimable = rest < 1;
    if (_get) _get->EnableButton(claimable);
    SetActive(_getLabel, claimable);
    if (_restTime) claimable ? _restTime->Hide() : _restTime->Set(rest, {});

    const Ad* ad = DataMngr::instance()->GetAd(AdType::TimeReward);
    SetActive(_ad, claimable && !user->NoAd() && ad && ad->isLoaded());
    SetActive(_adFree, claimable && user->NoAd());
    Reposition(_buttonGrid);
}

void TimeRewardViewV2::UpdateReward() {
    if (!CurrentUser()) return;
    const RewardFigure& bundle = CurrentUser()->timeReward.reward;
    size_t used = 0;
    const auto add = [&](RewardType type, size_t count) {
        for (size_t number = 0; number < count; ++number) {
            // The kinds share one run of slots: gold, 2 scrolls and 1 token take slot 0, slots 1
            // and 2, and slot 3. The number starts again at 0 for each kind, so the second scroll
            // is passed as 1.
            RewardV2* slot = GetOrMakeCell(_rewards, used++, _rewardPrefab, _grid ? _grid->node() : node());
            if (slot) slot->Set(type, &bundle, static_cast<int>(number));
        }
    };
    add(RewardType::Gold, bundle.gold >= 1 ? 1 : 0);
    add(RewardType::Scroll, bundle.scrolls.size());
    add(RewardType::Token, bundle.tokens.size());
    // Slots left over from a larger bundle are hidden, not destroyed, and serve again later.
    for (; used < _rewards.size(); ++used) _rewards[used]->Hide();
    Reposition(_grid);
    if (_scroll) _scroll->ResetPosition();
}

void TimeRewardViewV2::ShowRewarded(bool success) {
    if (!success) return UpdateReward();
    const DataMngr* data = DataMngr::instance();
    // With nothing to animate, or when the component isn't running to carry the delay, it closes
    // at once.
    if (!_particle || !data || !data->HasReward() || !IsRunning()) return Close();
    for (const Reward& reward : data->rewards) {
        const RewardV2* slot = FindSlot(reward);
        if (slot) _particle->SpreadParticles(reward.type, reward.id, reward.count, slot->node(), true);
    }
    StartStep(DelayedHide());
}

const RewardV2* TimeRewardViewV2::FindSlot(const Reward& reward) const {
    for (const RewardV2* slot : _rewards) {
        if (slot->GetRewardType() != reward.type) continue;
        // Gold has a single slot and matches by type alone; other kinds must match by id too.
        if (reward.type == RewardType::Gold || slot->dbKey() == reward.id) return slot;
    }
    return nullptr;
}

Task TimeRewardViewV2::DelayedHide() {
    co_await Seconds(kHideDelay);
    Close();
}

void TimeRewardViewV2::Close() {
    // Hiding comes first, so an overlay that the owner reopens from the handler stays open.
    Hide();
    Call(_closeHandler);
}

}  // namespace Ostrevan::Outgame
