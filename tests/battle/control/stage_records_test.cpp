/*
 * Checks the stage records that a battle is set up from: their byte form, the shuffling of field
 * mobs and the lookup of defence cards. Encoding turns references into ids through the four pools
 * of the fixture, and decoding resolves those ids against arrays taken from the same pools, so a
 * record has to be encoded before it can be read back. Round trips are judged by encoding the
 * decoded record again and comparing the bytes.
 */
#include "battle/setup/records/components.h"
#include "battle/setup/records/defense_deck.h"
#include "battle/setup/records/field_mob_shuffler.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "engine/scene/templates.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::Setting {

namespace {

using testing::ElementsAre;

class StageRecordsTest : public Testing::WorldTest {
protected:
    // Members are initialised before this body runs, so a member that needs a registered record
    // component cannot be created in its initialiser; the plain wall node can.
    StageRecordsTest() { RegisterRecordComponents(); }

    template <class T>
    static T* Make() {
        return Node::Create("Object")->AddComponent<T>();
    }
    FromToByte Encode(const TriggerData& trigger) { return trigger.Encode(mobs, portals, units, objs); }
    // The arrays are taken from the pools at the moment of the call. An object that enters a pool
    // later has no place in them, and its id would not resolve.
    TriggerData* DecodeTrigger(FromToByte* blob) {
        auto* read = Make<TriggerData>();
        read->Decode(blob, mobs.ToArray<Handle<FieldMob>>(), portals.ToArray<Handle<PortalData>>(),
                     units.ToArray<Handle<Node>>(), objs.ToArray<Handle<Node>>());
        return read;
    }
    TriggerData* MakeFullTrigger() {
        auto* trigger = Make<TriggerData>();
        FieldMob* mob = Make<FieldMob>();
        trigger->fieldMob = trigger->switchOff = mob;
        trigger->portal = Make<PortalData>();
        trigger->messageLocalId = 77;
        trigger->events = {{MapEventType::BossGaugeOn, 3, 1.5f, -2, wall, true}};
        trigger->tileUpDowns = {
            {{0.5f, TileUpDownData::UpDownType::HighWall, true, false, true, {nullptr, wall}, {wall}}}, true, 1, 2.5f};
        trigger->oneFieldHit = {mob};
        // The null entry checks that an empty slot in a list does not make the encoding fail.
        trigger->allFieldDead = {nullptr, mob};
        trigger->allPrefabDead.prefabs = {Templates::Create("Goblin")};
        trigger->triggerArea = {{1, 2, 3}, 4, 5};
        trigger->killFieldMobs = {mob};
        trigger->killFieldMobDelays = {0.25f};
        trigger->hasMessage = trigger->hasStartDelay = trigger->touchByWyvel = trigger->triggerAgain = true;
        return trigger;
    }

    ClassToId<FieldMob> mobs{true};
    ClassToId<PortalData> portals{true};
    ClassToId<Node> units{true};
    ClassToId<Node> objs{true};
    Node* wall = Node::Create("Wall");
};

TEST_F(StageRecordsTest, ATriggerSurvivesItsByteForm) {
    EXPECT_EQ(Encode(*Make<TriggerData>()).buffer().size(), 103u);

    FromToByte blob = Encode(*MakeFullTrigger());
    EXPECT_FALSE(blob.failed());
    EXPECT_EQ(blob.bytesLeft(), 0);
    // The flags sit at the very end. 0x81 and 0x90 have four bits set between them, one for each
    // of the four flags that MakeFullTrigger() raises.
    EXPECT_THAT(std::vector(blob.buffer().end() - 2, blob.buffer().end()), ElementsAre(0x81, 0x90));

    const TriggerData* read = DecodeTrigger(&blob);
    // The bytes can match only if the same objects get the same ids again, which is why both
    // encodings use the fixture's pools.
    EXPECT_EQ(Encode(*read).buffer(), blob.buffer());
    EXPECT_EQ(read->GetBossRoomWallFx(), wall);
    EXPECT_THAT(log.problems, ElementsAre());
}

TEST_F(StageRecordsTest, ADamagedTriggerIsReadWithoutHarm) {
    const std::vector<uint8_t> sound = Encode(*MakeFullTrigger()).buffer();
    for (size_t at = 0; at < sound.size(); ++at) {
        // Each cut keeps the first `at` bytes, from none up to one short of the whole. The last
        // flag byte is therefore missing every time, and triggerAgain has to stay false.
        FromToByte cut(std::vector(sound.begin(), sound.begin() + at));
        EXPECT_FALSE(DecodeTrigger(&cut)->triggerAgain);

        std::vector<uint8_t> bytes = sound;
        bytes[at] = 0x7F;
        FromToByte changed(bytes);
        // A changed byte may hit a list's count, so the list read must stay shorter than the data
        // itself.
        EXPECT_LT(DecodeTrigger(&changed)->events.size(), sound.size());
    }
    EXPECT_TRUE(log.Has("id < 0 || pool.Length <= id"));
    EXPECT_EQ(DecodeTrigger(nullptr)->messageTime, -1);
    EXPECT_TRUE(log.Has("encoded == null"));
}

TEST_F(StageRecordsTest, AFieldMobSurvivesItsByteForm) {
    auto* mob = Make<FieldMob>();
    mob->unitPrefab.prefabs = {Templates::Create("Goblin")};
    mob->waypoints = {wall};
    mob->waypointTurns = {{2, 90}};
    mob->boss = mob->multiWaveBase = true;
    FromToByte blob = mob->Encode(units, objs);
    // Just two bytes follow the first 28, with one bit set in each: one for boss, one for
    // multiWaveBase.
    EXPECT_THAT(std::vector(blob.buffer().begin() + 28, blob.buffer().end()), ElementsAre(0x01, 0x02));

    auto* read = Make<FieldMob>();
    read->Decode(&blob, units.ToArray<Handle<Node>>(), objs.ToArray<Handle<Node>>());
    EXPECT_EQ(read->Encode(units, objs).buffer(), blob.buffer());
}

TEST_F(StageRecordsTest, ALoadedPortalWearsTheSharedLook) {
    auto* look = Templates::Create("PortalView")->AddComponent<PortalViewData>();
    look->onRoot = Node::Create("On", look->node());
    look->offRoot = Node::Create("Off", look->node());
    auto* portal = Make<PortalData>();
    portal->destination = portal->offRoot = wall;
    portal->coolingPortals = {portal};
    FromToByte blob = portal->Encode(objs, portals);

    auto* read = Make<PortalData>();
    read->Decode(&blob, objs.ToArray<Handle<Node>>(), portals.ToArray<Handle<PortalData>>(), look);
    // The bytes match although offRoot is now another node than the wall: they tell whether a root
    // is there, not which one it is.
    EXPECT_EQ(read->Encode(objs, portals).buffer(), blob.buffer());
    EXPECT_EQ(read->offRoot.get(), read->node()->Find("PortalView/Off"));
    // The look has an "On" node, but the encoded portal had no onRoot, so the decoded one gets
    // none either.
    EXPECT_FALSE(read->onRoot);
}

TEST_F(StageRecordsTest, ShufflingMovesSettingsButNotRoutes) {
    FieldMob* a = Make<FieldMob>();
    FieldMob* b = Make<FieldMob>();
    a->boss = true;
    a->SetUseMapSpawnData({wall}, 7);
    a->waypoints = {wall};
    auto* shuffler = Make<FieldMobShuffler>();
    shuffler->_fieldMobs = {a, nullptr, b};

    int timesMoved = 0;
    for (int round = 0; round < 20; ++round) {
        shuffler->Shuffle();
        ASSERT_NE(a->boss, b->boss);
        EXPECT_EQ(a->HasUseMapSpawnData(), a->boss);
        EXPECT_EQ(b->GetUseMapSpawnPrefabs().empty(), a->boss);
        // Counts the rounds that end with the boss on b, not the swaps. If both orders are equally
        // likely, 20 rounds with the same outcome have a chance of about two in a million.
        timesMoved += b->boss;
    }
    EXPECT_TRUE(timesMoved > 0 && timesMoved < 20);
    EXPECT_TRUE(b->waypoints.empty());
}

TEST_F(StageRecordsTest, TheDefenceDeckFindsItsCardsByUnit) {
    auto* deck = Make<DefenseDeck>();
    auto* tower = Make<DefenseCard>();
    auto* barracks = Make<DefenseCard>();
    tower->prefab = barracks->prefab = Templates::Create("Keep")->AddComponent<UnitViewData>();
    tower->prefab->unitData.id = 42;
    deck->towers = {tower, nullptr};
    deck->longRangeUnitFactories = {barracks};

    // Both cards share the prefab with id 42, so this also fixes the order of the search: a
    // long-range factory is found before a tower.
    EXPECT_EQ(deck->GetDefenseCard(42), barracks);
    EXPECT_EQ(deck->GetDefenseCard(43), nullptr);
    EXPECT_EQ(tower->GetCardType(), DefenseCard::CardType::Tower);
    // Below the range, the null slot and beyond the range: none of them may lock the tower at
    // index 0.
    for (int index : {-1, 1, 99}) deck->LockTower(index, true);
    EXPECT_FALSE(tower->locked);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Setting
