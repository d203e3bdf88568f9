/*
 * Checks the store that holds two sets of map texts, an initial layout and a working copy.
 * Clearing the working copy leaves the initial one alone, and a new copy can be written
 * afterwards. The store is shared through instance(), and it keeps its contents across a scene
 * load.
 */
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "mapeditor/handler/use_map_working_data.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

class UseMapWorkingDataTest : public Testing::WorldTest {
protected:
    static void SetWorking(UseMapWorkingData& store, int tier, const std::string& ground) {
        // The texts differ from each other, so a getter that returned the wrong field would fail
        // its check.
        store.SetWorkingData(tier, 2, ground, "1 1", "0 0 7 1", "12 5", "9", "0 0 0 0 2", "0 0 2 1 4", "1 0 0 3",
                             "2 0 0 1");
    }
};

TEST_F(UseMapWorkingDataTest, KeepsBothCopiesAndClearsOnlyTheWorkingOne) {
    UseMapWorkingData& store = *UseMapWorkingData::instance();
    EXPECT_FALSE(store.HasData());
    EXPECT_FALSE(store.HasInitData());
    store.ClearWorkingData();  // before any copy: nothing to clear, and nothing made
    EXPECT_FALSE(store.HasData());

    // This ground text differs from the working one, so the check after the clear can tell which
    // copy was kept.
    store.SetInitData(1, 1, "0 1", "", "", "", "", "", "", "", "");
    SetWorking(store, 3, "0 1 1 1");
    ASSERT_TRUE(store.HasData());
    EXPECT_EQ(store.GetMapTier(), 3);
    EXPECT_EQ(store.GetTheme(), 2);
    EXPECT_EQ(store.GetGroundData(), "0 1 1 1");
    EXPECT_EQ(store.GetTrapData(), "0 0 7 1");
    EXPECT_EQ(store.GetFloorData(), "0 0 0 0 2");
    EXPECT_EQ(store.GetSlopeData(), "0 0 2 1 4");
    EXPECT_EQ(store.GetCastleData(), "1 0 0 3");
    EXPECT_EQ(store.GetHeroData(), "2 0 0 1");

    store.ClearWorkingData();
    EXPECT_FALSE(store.HasData());
    const UseMapWorkingData::DataSet& cleared = store.GetDataSet();
    EXPECT_EQ(cleared.mapTier, 0);
    EXPECT_EQ(cleared.theme, 0);
    EXPECT_TRUE(cleared.ground.empty() && cleared.trap.empty() && cleared.hero.empty());
    ASSERT_TRUE(store.HasInitData());
    EXPECT_EQ(store.GetInitGroundData(), "0 1");

    SetWorking(store, 4, "2 2");
    EXPECT_TRUE(store.HasData());
    EXPECT_EQ(store.GetMapTier(), 4);
}

TEST_F(UseMapWorkingDataTest, OutlivesASceneLoad) {
    UseMapWorkingData* store = UseMapWorkingData::instance();
    SetWorking(*store, 5, "0 0");
    Templates::Create("other", "scenes/other");
    Scenes::LoadNow("other");
    RunFrames(2);
    // The same address shows that the store was kept and not made anew; the tier of 5 shows that
    // its contents came along.
    EXPECT_EQ(UseMapWorkingData::instance(), store);
    ASSERT_TRUE(store->HasData());
    EXPECT_EQ(store->GetMapTier(), 5);
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap
