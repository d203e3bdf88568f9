/*
 * Registers the item views and the item stat set with the engine through one function, and
 * includes the classes their fields refer to, so that those types are complete where the
 * registration is instantiated.
 */
#include "outgame/collection/components.h"
#include "engine/scene/register_components.h"
#include "outgame/collection/items/item_compose_view_v2.h"
#include "outgame/collection/items/item_decompose_reward_view_v2.h"
#include "outgame/collection/items/item_decompose_view_v2.h"
#include "outgame/collection/items/item_detail_view_v2.h"
#include "outgame/collection/items/item_set_view_v2.h"
#include "outgame/collection/items/item_stat_set.h"
// Their fields refer to these.
#include "outgame/collection/cards/buy_button_view_v2.h"
#include "outgame/collection/lists/item_list_v2.h"
#include "outgame/collection/lists/item_slot_v2.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"

namespace Ostrevan::Outgame {

void RegisterItemComponents() {
    // A new item component has to join this list, with the headers its fields need.
    RegisterComponents<ItemSetViewV2, ItemStatSet, ItemDetailViewV2, ItemComposeViewV2, ItemDecomposeViewV2,
                       ItemDecomposeRewardViewV2>();
}

}  // namespace Ostrevan::Outgame
