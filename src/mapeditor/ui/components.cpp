/*
 * Registers the component types of the editor's interface with the engine, in one call that lists
 * them all.
 */
#include "mapeditor/components.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/register_components.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
#include "mapeditor/panel/level_up_trap_stat.h"
#include "mapeditor/panel/trap_tooltip.h"
#include "mapeditor/tutorial/map_tutorial_buy_trap.h"
#include "mapeditor/ui/buy_card.h"
#include "mapeditor/ui/theme_button.h"
#include "mapeditor/ui/theme_select.h"
#include "mapeditor/ui/trap_area.h"
#include "mapeditor/ui/trap_button.h"
#include "mapeditor/ui/trap_level_up.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/collection/legacy/card_get.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shop/detail/buy_confirm.h"

namespace Ostrevan::Ingame::UseMap {

// The editor's UI manager, trap mode, palette buttons, level-up panel, theme selection and purchase pop-up.
void RegisterEditorUiComponents() {
    // BuyCard, CardBuyButton and CardDetailBuyButton share buy_card.h and live in Outgame::Legacy,
    // hence the qualified names. The component headers forward-declare types that their Handle
    // fields refer to, such as Button and CardGet; the includes above supply the full definitions.
    RegisterComponents<TrapButton, TrapArea, TrapLevelUp, ThemeButton, ThemeSelect, Outgame::Legacy::BuyCard,
                       Outgame::Legacy::CardBuyButton, Outgame::Legacy::CardDetailBuyButton>();
}

}  // namespace Ostrevan::Ingame::UseMap
