#include "outgame/shop/components.h"

#include "engine/scene/register_components.h"

namespace Ostrevan::Outgame {

void RegisterGoodsComponents() {}

}  // namespace Ostrevan::Outgame
