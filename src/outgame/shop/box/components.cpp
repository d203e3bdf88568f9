/*
 * Registers the box components and the growth ones in a single call, so a component type added to
 * this group has to join the template list below.
 */
#include "outgame/shop/components.h"
#include "engine/scene/register_components.h"
#include "outgame/shop/box/box_button.h"
#include "outgame/shop/box/box_open_v2.h"
#include "outgame/shop/box/login_reward_ctrl.h"
#include "outgame/shop/box/open_box.h"
#include "outgame/shop/box/reward_summary.h"
#include "outgame/shop/growth/growth_view_v2.h"

namespace Ostrevan::Outgame {

void RegisterBoxComponents() {
    RegisterComponents<RewardBox, RewardSlot, RewardSummary, OpenBox, BoxOpenV2, BoxButton, LoginRewardCtrl,
                       GrowthViewV2, GrowthV2>();
}

}  // namespace Ostrevan::Outgame
