/*
 * Registers the purchase confirmation, the energy pop-up, the goods pop-up and the detail view.
 * RegisterShopComponents calls this as one of its groups, so a component added to this list needs
 * no entry of its own there.
 */
#include "outgame/shop/components.h"

#include "engine/scene/register_components.h"
#include "outgame/collection/cards/token_list_view_v2.h"
#include "outgame/collection/items/item_detail_view_v2.h"
#include "outgame/collection/lists/item_list_view_v2.h"
#include "outgame/shop/box/box_open_v2.h"
#include "outgame/shop/detail/buy_confirm.h"
#include "outgame/shop/detail/buy_energy_view_v2.h"
#include "outgame/shop/detail/buy_goods_view_v2.h"
#include "outgame/shop/detail/goods_detail_view_v2.h"
#include "outgame/shop/goods/goods_reward_list_view_v2.h"
#include "outgame/shop/scroll_list_view_v2.h"

namespace Ostrevan::Outgame {

void RegisterGoodsDetailComponents() {
    RegisterComponents<BuyConfirm, BuyEnergyViewV2, BuyGoodsViewV2, GoodsDetailViewV2>();
}

}  // namespace Ostrevan::Outgame
