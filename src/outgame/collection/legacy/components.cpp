/*
 * Registers the component types of the older collection screens with the scene engine, in one list
 * for this namespace and one for the nested Legacy namespace.
 */
#include "outgame/collection/components.h"

#include "engine/scene/register_components.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/cards/card_stat.h"
#include "outgame/collection/items/item_stat_set.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/collection/legacy/card_get.h"
#include "outgame/collection/legacy/card_level_up.h"
#include "outgame/collection/legacy/level_up_button.h"
#include "outgame/collection/legacy/rune_mode.h"
#include "outgame/collection/legacy/sell_card.h"
#include "outgame/collection/legacy/talent_mode.h"
#include "outgame/collection/legacy/wyvel_gamble_mode.h"
#include "outgame/shell/widgets/popup.h"

namespace Ostrevan::Outgame {

void RegisterLegacyComponents() {
    // The names are template arguments, so a type that no included header declares stops the build
    // instead of failing at run time. CardGetStat and CardGetStatSet have no include of their own
    // here; they come in through card_get.h.
    RegisterComponents<ItemButton, ItemInfo, ItemUpgradeMode, CardButton, CardInfo, CardItemSet, CardDetailMode,
                       WyvelGambleMode, CardGetStat, CardGetStatSet, CardGet, CardGetShort>();
    // LevelUpStatSet likewise arrives with card_level_up.h, which holds a handle to it.
    RegisterComponents<Legacy::TalentButton, Legacy::TalentMode, Legacy::LevelUpStat, Legacy::LevelUpStatSet,
                       Legacy::CardLevelUp, Legacy::LevelUpButton, Legacy::GemRpointSwitch, Legacy::RuneButton,
                       Legacy::RuneButtonGroup, Legacy::RuneOfCard, Legacy::RuneTooltip, Legacy::RuneEquip,
                       Legacy::RuneSell, Legacy::RuneUpgrade, Legacy::RuneUnequip, Legacy::RuneMode,
                       Legacy::SellCard>();
}

}  // namespace Ostrevan::Outgame
