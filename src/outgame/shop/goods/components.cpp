/*
 * Hands the six component types of the shop's goods part to RegisterComponents in one single call.
 */
#include "outgame/shop/components.h"
#include "engine/scene/register_components.h"
#include "outgame/shop/goods/goods_reward_list_view_v2.h"
#include "outgame/shop/goods/shop_view_v2.h"

namespace Ostrevan::Outgame {

void RegisterGoodsComponents() {
    RegisterComponents<GoodsViewV2, GoodsGroupV2, GoodsListV2, ShopViewV2, GoodsRewardViewV2, GoodsRewardListViewV2>();
}

}  // namespace Ostrevan::Outgame
