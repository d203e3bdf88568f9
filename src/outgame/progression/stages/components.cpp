/*
 * Registers the component classes of the stage, dungeon and test battle screens with the engine,
 * all in one call. The list is written out by hand, so a new component class is not registered
 * here until its name is added.
 */
#include "outgame/progression/components.h"

#include "engine/scene/register_components.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "outgame/progression/stages/adventure_mode.h"
#include "outgame/progression/stages/boss_tooltip.h"
#include "outgame/progression/stages/dungeon_mode.h"
#include "outgame/progression/stages/load_test_scene.h"
#include "outgame/progression/stages/stage_list_v2.h"
#include "outgame/shop/box/open_box.h"

namespace Ostrevan::Outgame {

void RegisterStagePickerComponents() {
    RegisterComponents<StageRewardCtrl, BossTooltipItem, BossTooltip, StageButton, AdventureMode, StageViewV2,
                       StageListV2, DungeonButton, DungeonTypeButton, DungeonSelectMode, DungeonMode, LoadTestScene,
                       SinglePlayerMode>();
}

}  // namespace Ostrevan::Outgame
