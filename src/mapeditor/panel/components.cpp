/*
 * Makes the editor panel's component types known to the engine through a single function, which
 * has to be called before those types can be relied on; nothing is registered merely by linking
 * this code in.
 */
#include "mapeditor/components.h"
#include "core/sound_control.h"
#include "engine/render/particle_system.h"
#include "engine/scene/register_components.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "mapeditor/camera/use_map_joystick.h"
#include "mapeditor/panel/floor_button_set.h"
#include "mapeditor/panel/level_up_trap_stat.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/panel/trap_tooltip.h"
#include "mapeditor/panel/wave_base_card_select.h"
#include "mapeditor/panel/wave_card_button.h"
#include "mapeditor/panel/wave_deck_slot.h"
#include "mapeditor/tutorial/map_tutorial_card_select.h"
#include "mapeditor/tutorial/map_tutorial_start.h"
#include "mapeditor/ui/buy_card.h"
#include "mapeditor/ui/theme_select.h"
#include "mapeditor/ui/trap_area.h"
#include "mapeditor/ui/trap_button.h"
#include "mapeditor/ui/trap_level_up.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/shell/widgets/back_key.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/trap_popup.h"

namespace Ostrevan::Ingame::UseMap {

// The editor's panel, its selectors, messages, tooltips and the wave-base card selection.
void RegisterEditorPanelComponents() {
    // Only the component classes are listed. The button groups inside FloorButtonSet, such as
    // UpDownSet and DirSet, are plain structs stored as its fields, so they travel with it and
    // need no entry. A new component class for the panel has to be added to this list.
    RegisterComponents<MapSettingMode, FloorButtonSet, LevelUpTrapStat, LevelUpTrapStatSet, TrapTooltip,
                       WaveBaseCardSelect, WaveCardButton, WaveDeckSlot>();
}

}  // namespace Ostrevan::Ingame::UseMap
