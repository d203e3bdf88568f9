/*
 * Checks that the resource loader makes prefabs available from the names listed in a PrefabStore.
 * Templates registered under a path stand for the resources, and LoadAll counts its step and end
 * callbacks while frames run. Names without a template must end as missing, not as a wait without
 * end.
 */
#include "battle/setup/loader/res_loader.h"

#include "battle/setup/records/theme_setting.h"
#include "battle/setup/records/unit_view_data.h"
#include "engine/scene/templates.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using namespace Ingame::Setting;

class ResLoaderTest : public WorldTest {
protected:
    ~ResLoaderTest() override { ClearTables(); }

    void LoadAll(const PrefabStore* store) {
        loader.LoadAll(
            store, [this] { ++steps; }, [this] { ++ends; });
    }
    // The optional tells an answer of null from no answer: value() throws if the callback has not
    // run within two frames.
    SceneData* Scene(SceneData::SceneType type, int id) {
        std::optional<SceneData*> answer;
        loader.GetScenePrefab(type, id, [&](SceneData* scene) { answer = scene; });
        RunFrames(2);
        return answer.value();
    }

    ResLoader& loader = *ResLoader::instance();
    int steps = 0;
    int ends = 0;
};

TEST_F(ResLoaderTest, LoadsWhatTheStoreListsOnce) {
    Node* first = Templates::Create("First", "u/first")->AddComponent<UnitViewData>()->node();
    Templates::Create("Second", "u/second")->AddComponent<UnitViewData>();
    Templates::Create("Theme", "Theme/ice")->AddComponent<ThemeSetting>()->themeId = 3;
    SceneData* stage = Templates::Create("Stage", "Scenes/one")->AddComponent<SceneData>();
    PrefabStore* store = Node::Create("Store")->AddComponent<PrefabStore>();
    store->_unitPrefabPath = "u";
    // Unit 7 is listed twice and the first entry wins. Unit 8 has no template.
    store->_unitFileNames = {{7, "first"}, {7, "second"}, {8, "missing"}};
    store->_themeSettingFileNames = {"ice"};
    store->_stageSceneFileNames = {{1, "one"}, {2, "missing"}};

    LoadAll(store);
    // A second call before any frame has run must not repeat the steps, yet its end callback is
    // still called.
    LoadAll(store);
    RunFrames(60);
    EXPECT_EQ(steps, ResLoader::GetLoadingAllSteps(store));
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(loader.GetUnitPrefab(7), first);
    EXPECT_FALSE(loader.IsUnitPrefabLoaded(std::vector{7, 8}));
    EXPECT_NE(loader.GetThemeSettingPrefab(3), nullptr);
    EXPECT_EQ(Scene(SceneData::SceneType::Stage, 1), stage);
    EXPECT_EQ(Scene(SceneData::SceneType::Stage, 2), nullptr);
    EXPECT_EQ(Scene(SceneData::SceneType::Test, 1), nullptr);
}

// Loading still ends, so a request for a stage is answered with null at once instead of being
// held.
TEST_F(ResLoaderTest, WithoutAStoreStagesAreMissingRatherThanAwaited) {
    LoadAll(nullptr);
    RunFrames(60);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(loader.IsPrefabStoreLoaded());
    EXPECT_TRUE(log.Has("no PrefabStore"));
    EXPECT_EQ(Scene(SceneData::SceneType::Stage, 1), nullptr);
}

}  // namespace
}  // namespace Ostrevan::Testing
