#include "outgame/collection/components.h"
#include "engine/scene/register_components.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/collection/legacy/card_get.h"
#include "outgame/collection/legacy/wyvel_gamble_mode.h"

namespace Ostrevan::Outgame {

void RegisterLegacyComponents() {
    RegisterComponents<>();
}

}  // namespace Ostrevan::Outgame
