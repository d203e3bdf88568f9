/*
 * Hands the map tutorial's step components to the engine's component registration in a single
 * call.
 */
#include "mapeditor/components.h"
#include "engine/render/camera.h"
#include "engine/scene/register_components.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/panel/wave_base_card_select.h"
#include "mapeditor/tutorial/map_tutorial_button.h"
#include "mapeditor/tutorial/map_tutorial_buy_trap.h"
#include "mapeditor/tutorial/map_tutorial_card_select.h"
#include "mapeditor/tutorial/map_tutorial_lv_up.h"
#include "mapeditor/tutorial/map_tutorial_placement.h"
#include "mapeditor/tutorial/map_tutorial_popup.h"
#include "mapeditor/tutorial/map_tutorial_start.h"
#include "mapeditor/ui/buy_card.h"
#include "mapeditor/ui/trap_button.h"

namespace Ostrevan::Ingame::UseMap {

// The map tutorials.
void RegisterMapTutorialComponents() {
    // The list names the step classes themselves; MapTutorial, the base of the button, quit and
    // trap-buying steps, is not in it. One header may supply several entries, as with
    // MapTutorialButton and MapTutorialQuit.
    RegisterComponents<MapTutorialStart, MapTutorialButton, MapTutorialQuit, MapTutorialGround, MapTutorialTrap,
                       MapTutorialPopup, MapTutorialWaveBase, MapTutorialLvUp, MapTutorialCloseLvUp, MapTutorialBuyTrap,
                       MapTutorialCardSelect>();
}

}  // namespace Ostrevan::Ingame::UseMap
