/*
 * Registers the character screen's view with the engine, through the function that the
 * collection's registration calls.
 */
#include "outgame/collection/components.h"
#include "engine/scene/register_components.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "outgame/collection/cards/abil_level_up_view_v2.h"
#include "outgame/collection/cards/card_detail_view_v2.h"
#include "outgame/collection/cards/card_level_up_view_v2.h"
#include "outgame/collection/cards/card_set_view_v2.h"
#include "outgame/collection/cards/card_skill_list_detail_v2.h"
#include "outgame/collection/character/character_view_v2.h"
#include "outgame/collection/items/item_decompose_reward_view_v2.h"
#include "outgame/collection/items/item_decompose_view_v2.h"
#include "outgame/collection/items/item_detail_view_v2.h"
#include "outgame/collection/lists/card_list_v2.h"
#include "outgame/collection/lists/item_list_v2.h"

namespace Ostrevan::Outgame {

// The view's header only forward-declares the child views and widgets that its handles name, so
// their headers are included here, where the registration template is instantiated.
void RegisterCharacterComponents() {
    RegisterComponents<CharacterViewV2>();
}

}  // namespace Ostrevan::Outgame
