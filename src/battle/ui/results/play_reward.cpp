/*
 * Fills one reward slot, either from a reward or from an entry of a bundle, with both ways ending
 * in Show. _count keeps the full amount, while the number changer may start lower and catch up
 * through AddCount. Without a number changer the label shows the full amount from the start.
 */
#include "battle/ui/results/play_reward.h"

#include "battle/ui/results/number_changer.h"
#include "core/tables/db_reward.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;

bool PlayReward::IsWithName(RewardType type) {
    // These types show their name; the others, except None, show a count.
    return type == RewardType::Item || type == RewardType::Wyvel || type == RewardType::Unit;
}

void PlayReward::Set(const Reward* reward, int resvdCountForAdd, bool plusSignOnCount) {
    if (!reward) return Hide();
    const DbReward* looks = DbReward::instance();
    looks->SetSprite(icon, reward);
    looks->SetBgSprite(icon2, reward);
    ShowFxFrom(reward->fromType);
    Show(*reward, looks->GetNameStr(reward), resvdCountForAdd, plusSignOnCount);
}

void PlayReward::Set(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber, int resvdCountForAdd,
                     bool plusSignOnCount) {
    if (!rewardFig) return Hide();
    const DbReward* looks = DbReward::instance();
    looks->SetSprite(icon, rewardType, rewardFig, rewardNumber);
    looks->SetBgSprite(icon2, rewardType, rewardFig, rewardNumber);

    Reward reward{.type = rewardType};
    looks->TryGetRewardCount(rewardType, rewardFig, rewardNumber, reward.count);
    Show(reward, looks->GetNameStr(rewardType, rewardFig, rewardNumber), resvdCountForAdd, plusSignOnCount);
}

void PlayReward::Show(const Reward& reward, std::string_view name, int resvdCountForAdd, bool plusSignOnCount) {
    _rewardType = reward.type;
    _id = reward.id;
    _count = reward.count;

    // Slots are reused, so both displays are switched off first; a named reward would otherwise
    // leave the last count visible beside it.
    HideNumberChange();
    HideLabel();
    if (IsWithName(_rewardType)) ShowText(label, name);
    if (IsWithCount(_rewardType)) SetCount(_count, resvdCountForAdd, plusSignOnCount);

    ShowCanAdUpFx(false);
    ShowX3Fx(false);
    ShowX2Fx(false);
    Enable(button, true);
    node()->SetActive(true);
}

void PlayReward::Hide() {
    // The data is cleared too, since the controller still walks over hidden slots and must not
    // match a bonus to an old reward.
    _rewardType = RewardType::None;
    _id = _count = 0;
    node()->SetActive(false);
}

void PlayReward::SetCount(int count, int resvdCountForAdd, bool plusSignOnCount) {
    // With a count of 50 and 20 held back, the changer starts at 30 with a maximum of 50.
    if (numberChange && resvdCountForAdd != 0) return ShowNumberChange(count - resvdCountForAdd, count);
    HideNumberChange();
    ShowText(label, (plusSignOnCount ? "+" : "") + FormatNumber(count, "N0"));
}

void PlayReward::ShowNumberChange(int from, int max) {
    numberChange->SetEnabled(true);
    numberChange->ResetNum(from, max);
    Enable(numberChange->label(), true);
}

void PlayReward::AddCount(int num) {
    if (!numberChange) return;
    const int shown = numberChange->GetTargetNum();
    // Adds to the target and not to the number on screen, so arrivals during a running count add
    // up. From 30 of 50, two calls with 15 give 45 and then 50, as the second is cut to the 5 that
    // remain.
    numberChange->SetChangeTo(shown + std::min(num, numberChange->GetMaxNum() - shown), nullptr, true);
}

void PlayReward::SetCountFromTo(int from, int to) {
    // Stored before the display is chosen, so GetCount gives the new total at once, even while the
    // count is still running.
    _count = to;
    if (!numberChange) return SetText(label, FormatNumber(to, "N0"));
    ShowNumberChange(from, to);
    // ShowNumberChange has just set the number to the start value with `to` as the maximum; only
    // this call makes it move.
    numberChange->SetChangeTo(to, nullptr, true);
}

void PlayReward::HideNumberChange() {
    Enable(numberChange, false);
}

void PlayReward::HideLabel() {
    Enable(label, false);
}

void PlayReward::ShowFxFrom(RewardFromType from) {
    SetActive(fxFromUserLevelUp, from == RewardFromType::UserLevelUp);
    SetActive(fxFromStage3star, from == RewardFromType::Stage_3star);
}

}  // namespace Ostrevan::Ingame::UI
