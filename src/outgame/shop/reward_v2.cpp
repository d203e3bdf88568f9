/*
 * Fills one reward icon from a granted reward or from an entry of a bundle. Both Set overloads
 * check the kind, store their own copy and then call Show, while a null source or the kind None
 * hides the icon and clears its state. Later changes of the count work on the stored copy.
 */
#include "outgame/shop/reward_v2.h"

#include "core/tables/db_reward.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/reward_figure.h"

namespace Ostrevan::Outgame {

template <class... What>
void RewardV2::Show(What... what) {
    const DbReward* table = DbReward::instance();
    int grade = 0;
    table->TryGetRewardDbKey(what..., _dbKey, grade);
    table->SetSprite(_icon, what...);
    table->SetBgSprite(_iconBg, what...);
    // Reads _rewardType, so TrySetRewardType has to run before Show. Other kinds get an empty
    // name, which wipes the one left by an earlier reward.
    const bool isNamed =
        _rewardType == RewardType::Item || _rewardType == RewardType::Wyvel || _rewardType == RewardType::Unit;
    isNamed ? table->SetNameLabel(_name, what...) : SetText(_name, "");
    table->SetCountLabel(_count, what...);
    // Icons are reused, so both effects start off and callers turn them on after Set.
    ShowCanAdUpFx(false);
    ShowX2Fx(false);
    node()->SetActive(true);
}

void RewardV2::Set(RewardType rewardType, const RewardFigure* rewardFig, int rewardNumber) {
    if (!rewardFig || !TrySetRewardType(rewardType)) return Hide();
    // While _reward holds a value, GetCount and SetAddCountTo prefer it to _rewardNumber, so it
    // must be emptied here.
    _reward.reset();
    _rewardFigure = std::make_shared<RewardFigure>(*rewardFig);
    _rewardNumber = rewardNumber;
    Show(rewardType, _rewardFigure.get(), rewardNumber);
}

void RewardV2::Set(const Reward* reward) {
    if (!reward || !TrySetRewardType(reward->type)) return Hide();
    _reward = *reward;
    Show(reward);
}

void RewardV2::Hide() {
    _rewardFigure.reset();
    _reward.reset();
    _rewardType = RewardType::None;
    _dbKey = _rewardNumber = 0;
    node()->SetActive(false);
}

bool RewardV2::TrySetRewardType(RewardType rewardType) {
    if (rewardType == RewardType::None) return false;
    _rewardType = rewardType;
    return true;
}

void RewardV2::SetAddCountTo(int addNum) {
    if (_reward) {
        // A stored count of 10 with 5 added is redrawn as 15.
        _reward->count += addNum;
        DbReward::instance()->SetCountLabel(_count, &*_reward);
    } else {
        _rewardNumber += addNum;
        DbReward::instance()->SetCountLabel(_count, _rewardType, _rewardFigure.get(), _rewardNumber);
    }
}

}  // namespace Ostrevan::Outgame
