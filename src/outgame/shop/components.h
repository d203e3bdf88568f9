#pragma once

namespace Ostrevan::Outgame {

// The shop, the goods detail, the reward box and the older shop panel.
void RegisterShopComponents();

void RegisterGoodsComponents();
void RegisterGoodsDetailComponents();
void RegisterBoxComponents();
void RegisterOlderShopComponents();

}  // namespace Ostrevan::Outgame
