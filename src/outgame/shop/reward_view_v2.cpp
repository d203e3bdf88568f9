/*
 * Shows rewards in a grid of reused icons and reserves a particle flight for each reward that has
 * an icon. A sweep also puts experience in the first icon, marks doubled kinds, offers a video
 * that raises some rewards, and may show a level-up. Effects are set after the icons are filled,
 * because filling an icon switches them off. Once the video has paid out, the queued bonus is
 * merged into the icons and the particles are reserved again.
 */
#include "outgame/shop/reward_view_v2.h"

#include <algorithm>
#include <ranges>

#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/screens/screen_util.h"
#include "player/data_mngr.h"
#include "player/event_mngr.h"

namespace Ostrevan::Outgame {

// Decides both which icons are marked as raisable and which queued bonuses are added to them, so
// the two stay in step.
bool RewardViewV2::IsAdUpReward(RewardType rewardType) {
    return rewardType == RewardType::Gold || rewardType == RewardType::Scroll || rewardType == RewardType::Token;
}

void RewardViewV2::SetCallback(Callback close, const Callback& sweepStageAd, Callback levelUpShownHandler) {
    // Kept as well as bound to both close buttons, since an empty reward list runs it directly.
    // This has to be called before the view is shown.
    _exit = std::move(close);
    SetClickHandler(_close, _exit);
    SetClickHandler(_levelUpClose, _exit);
    SetClickHandler(_sweepStageAd, sweepStageAd);
    SetClickHandler(_sweepStageAdFree, sweepStageAd);
    _levelUpShownHandler = std::move(levelUpShownHandler);
}

void RewardViewV2::Show(const std::vector<Reward>& rewards, int titleLocalId) {
    if (rewards.empty()) return Call(_exit);
    ShowRewards(rewards, titleLocalId, 0);
    ShowCanAdUpFx(false);
}

void RewardViewV2::ShowSweepStage(int expUp, const std::vector<Reward>& rewards) {
    if (rewards.empty()) return Call(_exit);
    const Reward exp{.type = RewardType::Exp, .count = expUp};
    // Experience takes icon 0, so the rewards start from icon 1. The icon copies the local value.
    if (RewardV2* icon = GetIcon(0)) icon->Set(&exp);
    ShowRewards(rewards, LOCAL_SWEEP, 1);

    const std::vector<RewardType> doubled = EventMngr::instance()->GetDayOfWeekRewards();
    // Icons hidden by ShowRewards have the kind None by now, so a kind left from an earlier sweep
    // cannot light the effect.
    for (RewardV2* icon : _rewards) icon->ShowX2Fx(std::ranges::count(doubled, icon->GetRewardType()) > 0);
    ShowCanAdUpFx(true);
    if (_adRewardCtrl) _adRewardCtrl->UpdateRewards();
    const User* user = CurrentUser();
    // Has to follow ShowRewards, which hides the level-up panel.
    if (user && user->level != DataMngr::instance()->lastLevel) ShowLevelUp(user->level);
}

void RewardViewV2::ShowRewards(const std::vector<Reward>& rewards, int titleLocalId, size_t firstIcon) {
    HideLevelUp();
    node()->SetActive(true);
    if (_title) _title->SetTextId(titleLocalId);
    // Drops what an earlier showing reserved, so that only the current rewards fly.
    if (_particleResver) _particleResver->ClearResvdParticles();
    size_t index = firstIcon;
    for (const Reward& reward : rewards) {
        RewardV2* icon = GetIcon(index++);
        if (!icon) continue;
        icon->Set(&reward);
        if (_particleResver) _particleResver->ResvParticles(reward.type, icon->node(), reward.count, reward.id);
    }
    // Hides icons left from a longer list. With six icons and three rewards placed from icon 1,
    // icons 4 and 5 are hidden.
    for (; index < _rewards.size(); ++index) _rewards[index]->Hide();
    Reposition(_grid);
}

RewardV2* RewardViewV2::GetIcon(size_t index) {
    return GetOrMakeCell(_rewards, index, _prefab, _grid ? _grid->node() : node());
}

void RewardViewV2::ShowSweepStageAdResult() {
    if (DataMngr* data = DataMngr::instance()) {
        for (const Reward& bonus : data->rewards) {
            // Kind and id must both match, so a bonus goes to the icon of the same entry and not
            // just of the same kind.
            const auto icon = std::ranges::find_if(_rewards, [&](const RewardV2* shown) {
                return shown->GetRewardType() == bonus.type && shown->dbKey() == bonus.id;
            });
            if (IsAdUpReward(bonus.type) && icon != _rewards.end()) (*icon)->SetAddCountTo(bonus.count);
        }
        // Empties the whole queue, including bonuses that matched no icon, so none is added again
        // next time.
        data->rewards.clear();
    }
    if (_particleResver) {
        // The old reservations carry the counts from before the bonus, so they are replaced.
        // Hidden icons are passed along too, with the kind None and a count of 0.
        _particleResver->ClearResvdParticles();
        for (const RewardV2* icon : _rewards | std::views::reverse) {
            _particleResver->ResvParticles(icon->GetRewardType(), icon->node(), icon->GetCount(), icon->dbKey());
        }
    }
    ShowCanAdUpFx(false);
}

void RewardViewV2::ShowCanAdUpFx(bool onOff) {
    for (RewardV2* icon : _rewards) icon->ShowCanAdUpFx(onOff && IsAdUpReward(icon->GetRewardType()));
    // Stops the earlier polling first, so two loops never drive the buttons at once and a late one
    // cannot bring them back after they were turned off.
    _updatingButtons.Stop();
    if (!onOff) return ShowAdButtons(false, false);
    _updatingButtons = StartStep(UpdateButtons());
}

// Waits for the video to load.
Task RewardViewV2::UpdateButtons() {
    while (true) {
        const DataMngr* data = DataMngr::instance();
        const Ad* ad = data ? data->GetAd(AdType::PlayRewardUp) : nullptr;
        const bool adFree = data && data->NoAd();
        // False for an ad-free user even with a video ready, so at most one of the two buttons
        // shows.
        const bool loaded = !adFree && ad && ad->isLoaded();
        ShowAdButtons(loaded, adFree);
        // Checks once a second until one button can be shown, then ends. Until then both stay
        // hidden.
        if (loaded || adFree) co_return;
        co_await Seconds(1);
    }
}

void RewardViewV2::ShowAdButtons(bool ad, bool adFree) {
    SetActive(_sweepStageAd, ad);
    SetActive(_sweepStageAdFree, adFree);
    Reposition(_buttonGrid);
}

void RewardViewV2::ShowLevelUp(int level) {
    if (!_levelUpRoot) return;
    _levelUpRoot->SetActive(true);
    Call(_levelUpShownHandler);
    SetText(_levelUpLabel, std::to_string(level));
    SoundMngr::Play(SoundType::LevelUp);
}

}  // namespace Ostrevan::Outgame
