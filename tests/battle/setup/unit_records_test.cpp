/*
 * Covers the setting records that units and runes are built from: picking and numbering models,
 * damage factors by type, merging a rune into a unit's lists, and copying missiles and zones. The
 * tests are independent, but model ids are held statically by UnitModelId, so the test that reads
 * them calls Init first.
 */
#include "battle/setup/records/missile_param.h"
#include "battle/setup/records/rune_skill_data.h"
#include "battle/setup/records/unit_data.h"
#include "battle/setup/records/zone_param.h"
#include "core/go_pool.h"
#include "engine/base/field_types.h"
#include "engine/scene/templates.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::Setting {

namespace {

using UnitRecordsTest = Testing::WorldTest;

// The three lists run side by side: model, count and weight. Slots 2, 3 and 4 each lack one of
// them (model 0, count 0, weight 0), which leaves two slots to spawn from.
TEST_F(UnitRecordsTest, ModelsArePickedByWeightAndNeverFromEmptySlots) {
    UnitModelId models(std::vector<int>{1, 2, 0, 4, 5}, {1, 2, 1, 0, 1}, {1, 3, 1, 1, 0});
    EXPECT_EQ(models.GetSpawnableCount(), 2);
    int heavy = 0;
    // SelectRandom gives a slot index, not a model id. Slot 1 has weight 3 of the 4 that are
    // usable, hence about 750 of 1000 draws; the standard deviation is about 14, so a margin of 50
    // rarely fails by chance.
    for (int draw = 0; draw < 1000; ++draw) heavy += models.SelectRandom() == 1;
    EXPECT_NEAR(heavy, 750, 50);

    std::vector<std::pair<int, int>> picks;
    // The loop has no step of its own: it ends when TrySelectRandom returns false. Each slot must
    // come up once, with its model and its whole count, in any order.
    for (int id = 0, count = 0; models.TrySelectRandom(true, id, count);) picks.emplace_back(id, count);
    EXPECT_THAT(picks, testing::UnorderedElementsAre(std::pair(1, 1), std::pair(2, 2)));
}

// Ids are given out at first sight: the knight gets 1, the archer 2, and the second knight 1
// again, while a null slot stays 0. After DestroyResources the numbering starts over, so the
// archer, now first, gets 1.
TEST_F(UnitRecordsTest, ModelIdsCountFromOneInEachBattle) {
    Node* knight = Templates::Create("Knight");
    Node* archer = Templates::Create("Archer");
    UnitModelId::Init();
    EXPECT_THAT(UnitModelId({knight, nullptr, archer, knight}, {}, {}).GetIds(), testing::ElementsAre(1, 0, 2, 1));
    UnitModelId::DestroyResources();
    EXPECT_EQ(UnitModelId::GetModelId(archer), 1);
}

// Switchable takes the largest factor, 1.6 out of 0.5, 1.6 and 1.2. With only 0.5 and 0.8 listed
// the answer is 1, the same as for Magic, which has no entry in the short list.
TEST_F(UnitRecordsTest, ASwitchableAttackFindsTheWeakestSide) {
    UnitData unit;
    unit.damagePower = {0.5f, 0.8f};
    EXPECT_EQ(unit.GetDamagedPower(DamageType::Switchable), 1);
    EXPECT_EQ(unit.GetDamagedPower(DamageType::Magic), 1);
    unit.damagePower = {0.5f, 1.6f, 1.2f};
    EXPECT_EQ(unit.GetDamagedPower(*ParseEnum<DamageType>("Switchable")), 1.6f);
}

TEST_F(UnitRecordsTest, ARunePointsIntoTheMergedListsHoweverOftenItIsMerged) {
    ModelEventParam own;
    // These sizes are the offsets for the rune's own indices: its deal 0 becomes 3 and its zone 0
    // becomes 2.
    own.dealParams.resize(3);
    own.zoneParams.resize(2);
    auto* rune = Node::Create("Rune")->AddComponent<RuneSkillData>();
    rune->modelEventParam.dealParams.emplace_back().impacts.emplace_back().type = ImpactType::DealOnHit;
    rune->modelEventParam.missileParams.emplace_back().zoneIndex = 0;
    rune->passiveSkillEvents = {{{{AnimEventType::Deal, 0}, {AnimEventType::ActionEnd, 0}}}};
    rune->skillData.emplace_back().passiveSkill = true;

    AnimEventParam anim;
    ModelEventParam model;
    std::vector<PassiveSkillParamSet> sets;
    std::vector<SkillData> skills;
    // The second round merges into the same output lists. Sizes and indices must come out the
    // same, so neither entries nor offsets may pile up.
    for (int life = 0; life < 2; ++life) {
        rune->ClearMergeInfo();
        rune->MergeWithUnitData(nullptr, &own, std::vector<PassiveSkillParamSet>(1), {}, anim, model, sets, skills);
        ASSERT_EQ(model.dealParams.size(), 4u);
        // For DealOnHit the impact's value is itself a deal index, so it moves from 0 to 3.
        EXPECT_EQ(model.dealParams[3].impacts[0].value, 3);
        // -1 means no zone and must not be shifted into a real index.
        EXPECT_EQ(model.dealParams[3].zoneIndex, -1);
        EXPECT_EQ(model.missileParams[0].zoneIndex, 2);
        // The unit brought one passive set, so the rune's set lands at index 1, and its skill must
        // point there.
        EXPECT_EQ(skills[0].passiveSkillEvent, 1);
        EXPECT_EQ(sets[1].events[0].intVal, 3);
        // The number of an ActionEnd event is not an index, so it stays 0 where the Deal event
        // beside it moved to 3.
        EXPECT_EQ(sets[1].events[1].intVal, 0);
    }
    EXPECT_EQ(model.GetDealParam(4), nullptr);
    EXPECT_TRUE(log.Has("Invalid Deal Param: 4"));
}

// A copy takes the source's settings and its own effects, but keeps the pools bound to its own instance: a rune's copy
// of a missile or a zone must never draw on another unit's pools.
TEST_F(UnitRecordsTest, ACopiedMissileOrZoneKeepsItsOwnPools) {
    GoPool* mine = Node::Create("Mine")->AddComponent<GoPool>();
    GoPool* theirs = Node::Create("Theirs")->AddComponent<GoPool>();
    // Generic, because missiles and zones share these fields without a common type being needed
    // here. Each pool is set to the foreign one, so any that leaks through a copy shows up.
    const auto fill = [&](auto& source) {
        source.zoneIndex = 3;
        source.impactArea = {.shape = ImpactAreaShape::TargetCircle, .radiusOrLength = 2};
        ImpactParam& impact = source.impacts.emplace_back();
        impact.type = ImpactType::Stun;
        impact.fxParams.emplace_back().objPool = theirs;
        impact.soundParam.objPool = theirs;
        source.soundParam.objPool = source.objPool = source.alertPool = theirs;
    };
    const auto expectOwn = [&](const auto& copy) {
        EXPECT_EQ(copy.zoneIndex, 3);
        EXPECT_EQ(copy.impactArea.shape, ImpactAreaShape::TargetCircle);
        // A failed ASSERT leaves only this lambda, not the test; it keeps the lines below from
        // indexing an empty list.
        ASSERT_EQ(copy.impacts.size(), 1u);
        EXPECT_EQ(copy.impacts[0].type, ImpactType::Stun);
        // Pools inside effects and sounds end up null, neither the source's nor the copy's, unlike
        // the two bound pools below.
        EXPECT_EQ(copy.impacts[0].fxParams.at(0).objPool.get(), nullptr);
        EXPECT_EQ(copy.impacts[0].soundParam.objPool.get(), nullptr);
        EXPECT_EQ(copy.soundParam.objPool.get(), nullptr);
        EXPECT_EQ(copy.objPool.get(), mine);
        EXPECT_EQ(copy.alertPool.get(), mine);
    };

    MissileParam missile;
    fill(missile);
    missile.speed = 12;
    missile.fxParams.emplace_back().duration = 1.5f;
    missile.fxParams[0].objPool = theirs;
    MissileParam missileCopy;
    // Bound before CopyFrom, since the point is that the copying leaves them alone.
    missileCopy.objPool = missileCopy.alertPool = mine;
    missileCopy.CopyFrom(missile);
    expectOwn(missileCopy);
    EXPECT_EQ(missileCopy.speed, 12);
    EXPECT_EQ(missileCopy.fxParams.at(0).duration, 1.5f);
    EXPECT_EQ(missileCopy.fxParams[0].objPool.get(), nullptr);

    ZoneParam zone;
    fill(zone);
    zone.moves.push_back({.duration = 2, .offset = {0, 0, 4}});
    zone.rotates.push_back({.duration = 1, .angle = 90});
    ZoneParam zoneCopy;
    zoneCopy.objPool = zoneCopy.alertPool = mine;
    zoneCopy.CopyFrom(zone);
    expectOwn(zoneCopy);
    ASSERT_EQ(zoneCopy.moves.size(), 1u);
    EXPECT_EQ(zoneCopy.moves[0].offset, Vec3(0, 0, 4));
    EXPECT_EQ(zoneCopy.rotates.at(0).angle, 90);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Setting
