/*
 * Registers the card panel components with the engine in a single call.
 */
#include "outgame/collection/components.h"
#include "engine/scene/register_components.h"
#include "outgame/collection/cards/abil_level_up_view_v2.h"
#include "outgame/collection/cards/buy_button_view_v2.h"
#include "outgame/collection/cards/card_compose_view_v2.h"
#include "outgame/collection/cards/card_detail_view_v2.h"
#include "outgame/collection/cards/card_level_up_view_v2.h"
#include "outgame/collection/cards/card_main_skill_view_v2.h"
#include "outgame/collection/cards/card_set_view_v2.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/cards/card_skill_list_detail_v2.h"
#include "outgame/collection/cards/card_skill_view_v2.h"
#include "outgame/collection/cards/card_stat.h"
#include "outgame/collection/cards/card_stat_list_v2.h"
#include "outgame/collection/cards/card_stat_view_v2.h"
#include "outgame/collection/cards/token_bar_v2.h"
#include "outgame/collection/cards/token_list_view_v2.h"
#include "outgame/collection/items/item_set_view_v2.h"
#include "outgame/collection/lists/card_list_v2.h"
#include "outgame/collection/lists/card_slot_v2.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/collection/lists/skill_tooltip.h"

namespace Ostrevan::Outgame {

// The types are template arguments, so the set is fixed at compile time. A new component of these
// panels needs its name in this list and its header among the includes to be registered here. The
// helper types that only the panels' code uses, such as plain structs, do not belong in it. The
// order of the names follows the panels loosely, with the token views first and the set and
// compose views last.
void RegisterCardComponents() {
    RegisterComponents<TokenBarV2, TokenViewV2, TokenListViewV2, BuyButtonViewV2, CardStatViewV2, CardStatListV2,
                       CardStat, CardStatSet, CardSkillViewV2, CardMainSkillViewV2, CardSkillListDetailV2, CardSkill,
                       CardSkillSet, CardSpecialty, CardDetailViewV2, CardLevelUpViewV2, AbilLevelUpViewV2,
                       CardSetViewV2, CardComposeViewV2>();
}

}  // namespace Ostrevan::Outgame
