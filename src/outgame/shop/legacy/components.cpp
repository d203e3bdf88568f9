#include "outgame/shop/components.h"

#include "engine/scene/register_components.h"
#include "outgame/shop/legacy/go_to_shop.h"
#include "outgame/shop/legacy/goods_button.h"
#include "outgame/shop/legacy/goods_button_starter_pack.h"
#include "outgame/shop/legacy/shop_mode.h"

namespace Ostrevan::Outgame {

void RegisterOlderShopComponents() {}

}  // namespace Ostrevan::Outgame
