#include "mapeditor/components.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/register_components.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "mapeditor/ui/buy_card.h"
#include "mapeditor/ui/theme_button.h"
#include "mapeditor/ui/theme_select.h"
#include "mapeditor/ui/trap_area.h"
#include "mapeditor/ui/trap_button.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/legacy/card_get.h"
#include "outgame/shop/detail/buy_confirm.h"

namespace Ostrevan::Ingame::UseMap {

// The editor's UI manager, trap mode, palette buttons, level-up panel, theme selection and purchase pop-up.
void RegisterEditorUiComponents() {
    RegisterComponents<TrapButton, TrapArea, ThemeButton, ThemeSelect, Outgame::Legacy::CardBuyButton,
                       Outgame::Legacy::CardDetailBuyButton>();
}

}  // namespace Ostrevan::Ingame::UseMap
