/*
 * Checks how saved traps and the wave base are put into a battle. The fixture loads a turret
 * prefab and builds the map, the settings and the monster root; Place wraps a record text in a
 * reader and runs the placement to its end. Results show in three places: mobs under the monster
 * root, the trap flag on the map's blocks, and the unit ids handed to the callback, collected in
 * used.
 */
#include "battle/setup/loader/prefab_store.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/components.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "core/trap_pos_text.h"
#include "engine/scene/templates.h"
#include "mapeditor/io/use_map_io.h"
#include "support/tables.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

using namespace Setting;
using testing::ElementsAre;

// Only the turret gets a prefab in the store. The minion trap's entry is marked as replaced by
// minions, so its mobs come from the cards passed to Place.
constexpr int kTurret = 407;
constexpr int kMinionTrap = 420;
// Saved blocks count from the pivot: a block is stored as the pivot less the block.
constexpr int kPivot = 2;

// A 5 x 5 field whose boss room is the middle of its top row, a turret and a trap that the wave base's cards stand in
// for, and a monster root to place them under.
class BattlePlacementTest : public Testing::WorldTest {
protected:
    BattlePlacementTest() {
        RegisterRecordComponents();
        auto* store = Node::Create("Store")->AddComponent<PrefabStore>();
        // The store names the file and the template is created under the matching path before
        // loading runs, because the loader looks it up there.
        store->_unitFileNames = {{kTurret, "turret"}};
        MakeUnit(store->_unitPrefabPath + "turret", kTurret, 0);
        RunToEnd(ResLoader::instance()->LoadingPrefabStore(store, nullptr, nullptr));

        map = Testing::MakeTestMap({"..B..", ".....", ".....", ".....", "....."}, 2);
        settings = Node::Create("Settings")->AddComponent<UseMapSettingData>();
        settings->deployableObjPrefabs = {MakeEntry(kTurret, false), MakeEntry(kMinionTrap, true)};
        monsters = Node::Create("Monsters");
        io = Node::Create("Builder")->AddComponent<UseMapIO>();
    }
    ~BattlePlacementTest() override { ClearTables(); }

    static Node* MakeUnit(const std::string& path, int id, float bodyRadius) {
        Node* unit = Templates::Create("Unit" + std::to_string(id), path);
        UnitData& data = unit->AddComponent<UnitViewData>()->unitData;
        data.id = id;
        data.bodyRadius = bodyRadius;
        return unit;
    }
    // Both components sit on one node: the settings list the entry, and the unit data beside it
    // carries the id that a record names.
    static UseMapUnitData* MakeEntry(int unitId, bool replacedByMinions) {
        Node* node = Node::Create("Entry");
        UnitData& data = node->AddComponent<UnitViewData>()->unitData;
        data.id = unitId;
        data.replacedByMinions = replacedByMinions;
        return node->AddComponent<UseMapUnitData>();
    }

    // Places the records, stored against the pivot, with these card templates.
    void Place(const std::string& trapText, std::vector<Handle<Node>> cards = {}) {
        // The coroutine gets a pointer to this local reader, so it must run to its end before
        // Place returns.
        TrapPosReader reader(trapText, kPivot, kPivot);
        RunToEnd(io->ApplyTrapStringToIngameAsync(
            map, settings, monsters, &reader, std::move(cards), std::nullopt, [this](int uid) { used.push_back(uid); },
            nullptr));
    }
    // With the pivot at 2, block (1, 1) is written as "1 1" and block (3, 4) as "-1 -2".
    static std::string Record(int blockX, int blockZ, int unitId, int turns) {
        return fmt::format("{} {} {} {}", kPivot - blockX, kPivot - blockZ, unitId, turns);
    }
    std::vector<FieldMob*> Mobs() const { return monsters->GetComponentsInChildren<FieldMob>(true); }
    bool HasTrap(int blockX, int blockZ) const { return map->GetBlock(blockX, blockZ)->_hasTrap; }

    MapSetting* map;
    UseMapSettingData* settings;
    Node* monsters;
    UseMapIO* io;
    std::vector<int> used;
};

TEST_F(BattlePlacementTest, TrapsStandOnTheirBlocksAndTheBossRoomAndBadRecordsAreSkipped) {
    // The room's B is at (2, 4), the top text row being z = 4, so (3, 4) and (1, 3) are both right
    // beside it. The other three records fail on their id, their turn count and their block.
    Place(Record(1, 1, kTurret, 1) + " " + Record(3, 4, kTurret, 0) + " " + Record(1, 3, kTurret, 0) + " " +
          Record(0, 0, 999, 0) + " " + Record(4, 0, kTurret, -1) + " " + Record(9, 9, kTurret, 0));
    const std::vector<FieldMob*> mobs = Mobs();
    ASSERT_EQ(mobs.size(), 1u) << "the room, its ring, an unknown id, a turn of -1 and a block off the grid are not";
    const Vec3 pos = mobs[0]->node()->Position();
    EXPECT_FLOAT_EQ(pos.x, map->GetBlockCenter_x(1));
    EXPECT_FLOAT_EQ(pos.z, map->GetBlockCenter_z(1));
    EXPECT_FLOAT_EQ(pos.y, 0);
    EXPECT_EQ(TrapRotConverter::GetRotationCount(mobs[0]->node()->Rotation()), 1);
    EXPECT_TRUE(HasTrap(1, 1));
    EXPECT_FALSE(HasTrap(1, 3));
    // Five of the six records name the turret, but a skipped record reports no id.
    EXPECT_THAT(used, ElementsAre(kTurret));
}

TEST_F(BattlePlacementTest, AnEmptyTrapTextPlacesNothing) {
    Place("");
    // A record needs four numbers, so three make none.
    Place("1 2 3");
    EXPECT_TRUE(Mobs().empty());
    EXPECT_TRUE(used.empty());
}

TEST_F(BattlePlacementTest, TheCardsOfAMinionTrapFollowTheFirstAndKeepInsideTheirBlock) {
    // Blocks are 2 long: the wide card does not fit and stands on the centre lines.
    Node* wide = MakeUnit("cards/wide", 1, 2);
    Node* small = MakeUnit("cards/small", 2, 0.2f);
    // The null card is passed over, so four cards give three mobs, and the first real one, the
    // wide card, leads the group.
    Place(Record(2, 1, kMinionTrap, 2), {nullptr, wide, small, small});

    const std::vector<FieldMob*> mobs = Mobs();
    ASSERT_EQ(mobs.size(), 3u);
    FieldMob* first = mobs[0];
    EXPECT_EQ(first->node()->Parent(), monsters);
    // The later mobs hang under the first and not under the monster root, which is why destroying
    // the first removes them all.
    for (size_t index = 1; index < mobs.size(); ++index) EXPECT_EQ(mobs[index]->node()->Parent(), first->node());
    EXPECT_TRUE(first->AreMinionTrapMobs());
    EXPECT_FLOAT_EQ(first->node()->Position().x, map->GetBlockCenter_x(2));
    EXPECT_FLOAT_EQ(first->node()->Position().z, map->GetBlockCenter_z(1));
    for (size_t index = 1; index < mobs.size(); ++index) {
        const Vec3 pos = mobs[index]->node()->Position();
        // A small card is 0.4 across. A block of 2 less 0.1 and 0.4 leaves 1.5, so it may stand up
        // to 0.75 from the centre. For the wide card, 4 across, the same sum is negative, so it
        // has no room to shift.
        EXPECT_LE(std::abs(pos.x - map->GetBlockCenter_x(2)), 0.5f * (2 - 0.1f - 0.4f));
        EXPECT_LE(std::abs(pos.z - map->GetBlockCenter_z(1)), 0.5f * (2 - 0.1f - 0.4f));
    }

    const auto* trigger = first->node()->GetComponent<TriggerData>();
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->fieldMob.get(), first);
    EXPECT_TRUE(trigger->hasTriggerPath);
    EXPECT_EQ(trigger->pathBlockCount, 3);
    EXPECT_TRUE(trigger->hasStartDelay && trigger->hasActivationDelay);
    // The trap's own id is reported once, and the cards' ids 1 and 2 are not.
    EXPECT_THAT(used, ElementsAre(kMinionTrap));

    Destroy(first->node());
    // The destroyed nodes are still there until this flush, so the count is taken after it.
    world.FlushDestroyed();
    EXPECT_TRUE(Mobs().empty()) << "the group goes with its first";
}

TEST_F(BattlePlacementTest, TheWaveBaseStandsAtItsAnchorAndSpawnsTheCards) {
    Node* anchor = Node::Create("WaveBasePos");
    // This is the B block of the boss room. Trap records beside it are skipped, but the wave base
    // is meant to stand here.
    anchor->SetPosition({map->GetBlockCenter_x(2), 0, map->GetBlockCenter_z(4)});
    anchor->SetRotation(TrapRotConverter::GetRotationCountToQuaternion(2));
    settings->waveBasePos = anchor;
    // The turret entry serves as the wave base: its id leads to the loaded prefab, and the type
    // and spawner flag are set before the call that reads them.
    settings->waveBasePrefab = MakeEntry(kTurret, false);
    settings->waveBasePrefab->unitType = UseMapUnitData::UnitType::WaveBase;
    settings->waveBasePrefab->node()->GetComponent<UnitViewData>()->unitData.hasSpawner = true;
    Node* card = MakeUnit("cards/card", 3, 0.5f);

    RunToEnd(io->ApplyWaveBaseCardsToIngame(map, settings, monsters, {card}, false, std::nullopt,
                                            [this](int uid) { used.push_back(uid); }));
    EXPECT_FALSE(anchor->IsActive()) << "the anchor's marker is hidden";
    const std::vector<FieldMob*> mobs = Mobs();
    ASSERT_EQ(mobs.size(), 1u);
    EXPECT_TRUE(mobs[0]->multiWaveBase);
    EXPECT_EQ(mobs[0]->node()->Position(), anchor->Position());
    EXPECT_EQ(TrapRotConverter::GetRotationCount(mobs[0]->node()->Rotation()), 2);
    EXPECT_TRUE(HasTrap(2, 4));
    ASSERT_TRUE(mobs[0]->HasUseMapSpawnData());
    // The card is not placed on the field, where the wave base is the only mob; it is kept as a
    // prefab to spawn.
    EXPECT_THAT(mobs[0]->GetUseMapSpawnPrefabs(), ElementsAre(card));
    const auto* trigger = mobs[0]->node()->GetComponent<TriggerData>();
    ASSERT_TRUE(trigger);
    // Unlike the minion trap's trigger, the wave base's has no path.
    EXPECT_FALSE(trigger->hasTriggerPath);
    EXPECT_THAT(used, ElementsAre(kTurret));
}

TEST_F(BattlePlacementTest, AMinionTrapWithoutCardsMakesNothing) {
    // With no usable card there is no first mob to lead a group, so the block must stay unflagged
    // as well.
    Place(Record(2, 1, kMinionTrap, 0), {nullptr, nullptr});
    EXPECT_TRUE(Mobs().empty());
    EXPECT_FALSE(HasTrap(2, 1));
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap
