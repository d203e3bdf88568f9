/*
 * Passes the builder's component types to RegisterComponents, the ones that build a battle in one
 * call and the developer tools in another.
 */
#include "battle/setup/builder/components.h"

#include "battle/setup/builder/dev_tools.h"
#include "battle/setup/builder/ingame_maker.h"
#include "battle/setup/builder/scene_encoder.h"
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/defense_wave_data.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/tutorial_data.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "engine/scene/register_components.h"
#include "engine/ui/label.h"

namespace Ostrevan::Ingame::Control {

void RegisterBuilderComponents() {
    RegisterComponents<IngameMaker, SceneEncoder, SceneMngr>();
    // These are all the component types declared in dev_tools.h; one added there needs a place in
    // this list to be registered here.
    RegisterComponents<ComponentFinder, LabelFinder, MapCombiner, TestCloudSaveLoad, TestKillBoss, TestKillLeader,
                       TestKillMinions, TestKillWyvel, TestResultWin, TestSprint, TileMapTester>();
}

}  // namespace Ostrevan::Ingame::Control
