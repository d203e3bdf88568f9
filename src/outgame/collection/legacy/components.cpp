#include "outgame/collection/components.h"

#include "engine/scene/register_components.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/cards/card_stat.h"
#include "outgame/collection/items/item_stat_set.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/collection/legacy/card_get.h"
#include "outgame/collection/legacy/wyvel_gamble_mode.h"
#include "outgame/shell/widgets/popup.h"

namespace Ostrevan::Outgame {

void RegisterLegacyComponents() {
    RegisterComponents<ItemButton, ItemInfo, ItemUpgradeMode, CardButton, CardInfo, CardItemSet, CardDetailMode,
                       WyvelGambleMode, CardGetStat, CardGetStatSet, CardGet, CardGetShort>();
}

}  // namespace Ostrevan::Outgame
