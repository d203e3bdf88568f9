#pragma once

#include "battle/battle_fixture.h"
#include "battle/setup/builder/ingame_maker.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/tables.h"

namespace Ostrevan::Testing {

// The root scene's managers, and stage templates that are loaded and built as in the game.
class StageLoadTest : public WorldTest, public SceneMngr::ILoadingUI {
protected:
    using IngameMaker = Ingame::Control::IngameMaker;

    StageLoadTest();
    ~StageLoadTest() override { ClearTables(); }

    // A skirmish on an open field: two guards against a camp, and a boss whom a trigger calls in after a second.
    IngameMaker* AddStage(std::vector<PrefabStore::SceneFileName>& list, int id);
    // Registers the stages added so far.
    void LoadStore();
    // Runs frames until the requested battle has begun; none when it does not.
    Ingame::Model::ModelHandlerImpl* AwaitBattle();

    void ShowLoading(float, bool) override {}
    void OnStageLoadFailed() override { ++failures; }

    SceneMngr* scenes;
    PrefabStore* store;
    int failures = 0;
    UnitKit guard = UnitKit("Guard").Melee();
    UnitKit goblin = UnitKit("Goblin").Melee();
};

}  // namespace Ostrevan::Testing
