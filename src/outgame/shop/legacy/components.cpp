/*
 * Registers the component types of the older shop panel through a single function.
 */
#include "outgame/shop/components.h"

#include "engine/scene/register_components.h"
#include "outgame/collection/lists/wyvel_tooltip.h"
#include "outgame/shell/widgets/render_queue.h"
#include "outgame/shop/box/open_box.h"
#include "outgame/shop/detail/buy_confirm.h"
#include "outgame/shop/legacy/go_to_shop.h"
#include "outgame/shop/legacy/goods_button.h"
#include "outgame/shop/legacy/goods_button_starter_pack.h"
#include "outgame/shop/legacy/shop_mode.h"
#include "outgame/shop/legacy/shop_tab.h"
#include "outgame/shop/reward_msg.h"

namespace Ostrevan::Outgame {

void RegisterOlderShopComponents() {
    // Each type listed here must be complete, so a new entry needs its own header included above.
    RegisterComponents<GoodsButton, GoodsButton_StarterPack, GoToShop, ShopMode, Legacy::ShopTab>();
}

}  // namespace Ostrevan::Outgame
