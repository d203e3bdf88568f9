/*
 * Checks how the resolver fills a palette entry from the trap table. InitData looks the row up by
 * the battle unit id on the entry's node, writes the row's cost, limit, surfaces and icons over
 * the scene's values, and reports the row's id. CopyData then hands resolved values on to another
 * entry. The fixture loads two rows and builds entries with telltale scene values, so each test
 * can tell a table value from one left alone.
 */
#include "mapeditor/units/use_map_unit_data_resolver.h"

#include <gtest/gtest.h>

#include "battle/setup/records/unit_view_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "core/tables/db_trap.h"
#include "engine/scene/node.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

using Setting::UseMapUnitData;

class UseMapUnitDataResolverTest : public Testing::WorldTest {
protected:
    UseMapUnitDataResolverTest() {
        ClearTables();
        LoadTable<DbTrap>(R"(id,type,cost,maxBuild,onGround,onWall,type1_uIds,icon
                             3,5,7,12,1,0,901,portrait_spikes
                             4,9999,2,5,0,1,902,portrait_pit)");
    }
    ~UseMapUnitDataResolverTest() override { ClearTables(); }

    UseMapUnitData* MakeEntry(UseMapUnitData::UnitType type, int unitId) {
        Node* node = Node::Create("Entry");
        node->AddComponent<Setting::UnitViewData>()->unitData.id = unitId;
        auto* data = node->AddComponent<UseMapUnitData>();
        data->unitType = type;
        // 99, -1 and "scene_icon" occur in neither table row, so finding one of them after
        // InitData means the entry was not resolved.
        data->cost = 99;
        data->maxCount = -1;
        data->iconIdle = "scene_icon";
        return data;
    }

    UseMapUnitDataResolver resolver;
};

TEST_F(UseMapUnitDataResolverTest, ATrapEntryTakesTheTrapTablesValues) {
    UseMapUnitData* data = MakeEntry(UseMapUnitData::UnitType::Trap, 901);
    bool hasTrapId = false;
    int trapId = 0;
    resolver.InitData(data, nullptr, hasTrapId, trapId);
    EXPECT_TRUE(hasTrapId);
    EXPECT_EQ(trapId, 3);
    EXPECT_EQ(data->cost, 7);
    EXPECT_EQ(data->maxCount, 12);
    EXPECT_TRUE(data->onGround);
    EXPECT_FALSE(data->onWall);
    EXPECT_EQ(data->iconIdle, "portrait_spikes");
    // The off icon has no column of its own: it is the row's icon name with "G" appended.
    EXPECT_EQ(data->iconOff, "portrait_spikesG");
}

TEST_F(UseMapUnitDataResolverTest, OnlyTrapsWaveBasesAndDeathFallsThatTheTableKnowsAreResolved) {
    struct Case {
        UseMapUnitData::UnitType type;
        int unitId;
        bool hasTrapId;
        int cost;
    };
    // Row 4 lists unit 902, so the death fall takes cost 2. Unit 901 is in row 3, yet the Ground
    // entry keeps 99 because its kind rules it out. No row lists 555.
    const Case cases[] = {
        {UseMapUnitData::UnitType::DeathFall, 902, true, 2},
        {UseMapUnitData::UnitType::Ground, 901, false, 99},
        {UseMapUnitData::UnitType::Trap, 555, false, 99},
    };
    for (const Case& c : cases) {
        UseMapUnitData* data = MakeEntry(c.type, c.unitId);
        // Starts as the opposite of the expected answer, so a result that InitData failed to write
        // would show. In the same way trapId starts at -1 and a miss has to write 0.
        bool hasTrapId = !c.hasTrapId;
        int trapId = -1;
        resolver.InitData(data, nullptr, hasTrapId, trapId);
        EXPECT_EQ(hasTrapId, c.hasTrapId) << c.unitId;
        EXPECT_EQ(data->cost, c.cost) << c.unitId;
        if (!c.hasTrapId) {
            EXPECT_EQ(trapId, 0);
        }
    }
    bool hasTrapId = true;
    int trapId = 5;
    resolver.InitData(nullptr, nullptr, hasTrapId, trapId);
    EXPECT_FALSE(hasTrapId);
    EXPECT_EQ(trapId, 0);
}

TEST_F(UseMapUnitDataResolverTest, AVariantCopiesItsSourcesTableValues) {
    UseMapUnitData* source = MakeEntry(UseMapUnitData::UnitType::Trap, 901);
    // No row lists unit 0, so the values checked below can only have come through the copy.
    UseMapUnitData* variant = MakeEntry(UseMapUnitData::UnitType::Trap, 0);
    bool hasTrapId = false;
    int trapId = 0;
    resolver.InitData(source, nullptr, hasTrapId, trapId);
    UseMapUnitDataResolver::CopyData(variant, source);
    EXPECT_EQ(variant->cost, 7);
    EXPECT_EQ(variant->maxCount, 12);
    EXPECT_EQ(variant->iconOff, "portrait_spikesG");
    EXPECT_TRUE(variant->onGround);
    UseMapUnitDataResolver::CopyData(variant, nullptr);
    EXPECT_EQ(variant->cost, 7);
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap
