/*
 * Registers the component classes of the collection's lists, cells, slots and tooltips with the
 * engine in one call.
 */
#include "outgame/collection/components.h"
#include "engine/scene/register_components.h"
#include "outgame/collection/cards/token_bar_v2.h"
#include "outgame/collection/lists/card_list_v2.h"
#include "outgame/collection/lists/card_slot_v2.h"
#include "outgame/collection/lists/change_tab_grid.h"
#include "outgame/collection/lists/item_list_v2.h"
#include "outgame/collection/lists/item_list_view_v2.h"
#include "outgame/collection/lists/item_slot_v2.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "outgame/collection/lists/wyvel_tooltip.h"

namespace Ostrevan::Outgame {

void RegisterListComponents() {
    // A component class added to these lists belongs in this type list too, with the header that
    // declares it included above.
    RegisterComponents<ItemViewV2, ItemSlotV2, ItemListV2, ItemListViewV2, CardViewV2, CardSlotV2, CardListV2,
                       ChangeTabGrid, SkillTooltip, WyvelTooltipSkill, WyvelTooltip>();
}

}  // namespace Ostrevan::Outgame
