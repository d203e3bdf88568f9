/*
 * Fills one reusable row of the tier list from the tier table and passes its clicks on with the
 * row itself, so the receiver can ask for the tier id.
 */
#include "outgame/progression/tower/tier_reward_view_v2.h"

#include "core/tables/db_stage_tower_tier.h"

namespace Ostrevan::Outgame {

void TierRewardViewV2::OnCreate() {
    // The namespace is needed because the member SetClickHandler hides the free function of that
    // name. The stored handler is looked up at click time, so it may be set after creation.
    Outgame::SetClickHandler(_button, [self = Handle<TierRewardViewV2>(this)] {
        if (!self) return;
        if (const TierHandler handler = self->_clickHandler) handler(self.get());
    });
}

void TierRewardViewV2::Set(int tierId) {
    using Int = DbStageTowerTier_Int;
    const DbStageTowerTier* tiers = DbStageTowerTier::instance();
    // TierRewardListV2 checks that this record exists before it calls Set.
    const DbStageTowerTier_Record* tier = tiers->GetRecord(tierId);
    _tierId = tierId;
    tiers->SetLocalLabel(_nameLabel, tier, DbStageTowerTier_Local::name);
    tiers->SetStrSprite(_icon, tier, DbStageTowerTier_Str::icon);
    // Label and column go by number: the third label shows reward_3.
    const std::pair<Label*, Int> rewards[] = {{_rewardLabel_1, Int::reward_1}, {_rewardLabel_2, Int::reward_2},
                                              {_rewardLabel_3, Int::reward_3}, {_rewardLabel_4, Int::reward_4},
                                              {_rewardLabel_5, Int::reward_5}, {_rewardLabel_6, Int::reward_6}};
    for (const auto& [label, column] : rewards) tiers->SetIntLabel(label, tier, column);
    node()->SetActive(true);
}

// The list has consecutive tier ids from 1, so a place without a tier only forgets its id.
void TierRewardViewV2::HideView() {
    _tierId = 0;
}

}  // namespace Ostrevan::Outgame
