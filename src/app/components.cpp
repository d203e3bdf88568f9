/*
 * Runs the registration functions of the engine, core, battle, player, outgame and map editor
 * modules in one call. Game::Start makes that call after it has opened the settings and
 * preferences and before Templates::Load reads the first scene, because a template can use only
 * the components that are known by then.
 */
#include "app/components.h"

#include "battle/setup/builder/components.h"
#include "battle/setup/loader/components.h"
#include "battle/setup/records/components.h"
#include "battle/ui/components.h"
#include "battle/ui/results/components.h"
#include "battle/view/components.h"
#include "core/components.h"
#include "engine/anim/components.h"
#include "engine/audio/components.h"
#include "engine/render/components.h"
#include "engine/ui/components.h"
#include "mapeditor/components.h"
#include "outgame/collection/components.h"
#include "outgame/competitive/components.h"
#include "outgame/progression/components.h"
#include "outgame/shell/components.h"
#include "outgame/shell/tutorial/components.h"
#include "outgame/shell/widgets/components.h"
#include "outgame/shop/components.h"
#include "player/components.h"

namespace Ostrevan {

// A new module joins with its header above and its call here. Without the call the program still
// builds, but templates don't know the module's components.
void RegisterAllComponents() {
    RegisterAnimComponents();
    RegisterUiComponents();
    RegisterCoreComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();
    Ingame::Setting::RegisterRecordComponents();
    RegisterLoaderComponents();
    RegisterPlayerComponents();
    Ingame::View::RegisterViewComponents();
    Outgame::RegisterWidgetComponents();
    Outgame::RegisterTutorialComponents();
    Ingame::UI::RegisterHudComponents();
    Outgame::RegisterCollectionComponents();
    Outgame::RegisterShopComponents();
    Ingame::UseMap::RegisterMapEditorComponents();
    Outgame::RegisterCompetitiveComponents();
    Outgame::RegisterProgressionComponents();
    Ingame::UI::RegisterResultComponents();
    Ingame::Control::RegisterBuilderComponents();
    Outgame::RegisterShellComponents();
}

}  // namespace Ostrevan
