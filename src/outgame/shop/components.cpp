/*
 * Registers the shop's components, some directly and the others through one function for each
 * group, so a caller needs only RegisterShopComponents to get them all.
 */
#include "outgame/shop/components.h"

#include "engine/scene/register_components.h"
#include "outgame/shop/reward_msg.h"
#include "outgame/shop/reward_view_v2.h"
#include "outgame/shop/scroll_list_view_v2.h"

namespace Ostrevan::Outgame {

void RegisterShopComponents() {
    RegisterComponents<RewardMsg, RewardV2, RewardViewV2, ScrollListViewV2, ScrollViewV2>();
    RegisterGoodsComponents();
    RegisterGoodsDetailComponents();
    RegisterBoxComponents();
    RegisterOlderShopComponents();
}

}  // namespace Ostrevan::Outgame
