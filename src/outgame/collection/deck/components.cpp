/*
 * Registers the deck group's components in one call: the view that DeckCtrlV2 drives, and the
 * older character panel with its deck and troop panels.
 */
#include "outgame/collection/components.h"
#include "core/sound_control.h"
#include "engine/scene/register_components.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "outgame/collection/cards/card_detail_view_v2.h"
#include "outgame/collection/cards/card_set_view_v2.h"
#include "outgame/collection/deck/character_mode.h"
#include "outgame/collection/deck/deck_mode.h"
#include "outgame/collection/deck/deck_slot.h"
#include "outgame/collection/deck/deck_view_v2.h"
#include "outgame/collection/deck/defense_key_up_fx.h"
#include "outgame/collection/deck/troop_mode.h"
#include "outgame/collection/items/item_detail_view_v2.h"
#include "outgame/collection/legacy/card_button.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/collection/legacy/card_info.h"
#include "outgame/collection/lists/card_list_v2.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// Headers such as character_mode.h only forward-declare the classes that their handles point to,
// Grid, Label and CardDetailMode among them, so the full definitions are included here for the
// registration template.
void RegisterDeckComponents() {
    RegisterComponents<DeckViewV2, DeckMode, DeckSlot, TroopMode, CharacterMode, DefenseKeyUpFx>();
}

}  // namespace Ostrevan::Outgame
