#include "outgame/shop/goods/shop_view_v2.h"

namespace Ostrevan::Outgame {

void ShopViewV2::Show() {}
void ShopViewV2::Hide() {}
void ShopViewV2::SetGemShopHandlers(std::function<void(const Goods*)>, std::function<void()>) {}
void ShopViewV2::OnCreate() {}

}  // namespace Ostrevan::Outgame
