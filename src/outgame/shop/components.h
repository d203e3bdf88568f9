#pragma once

namespace Ostrevan::Outgame {

void RegisterShopComponents();

}  // namespace Ostrevan::Outgame
