/*
 * Checks how the numbers of a spawned unit are put together from small tables, the player's cards,
 * items and traps, and the stage or tower. The fixture loads the tables and gives the user one
 * card of level 3; a test may add to them, then starts the battle, hands the sides their profile,
 * stage or tower, and spawns. That order matters, as the expected values are those found on units
 * spawned after the side was set up. The last test needs no battle and calls the range spec
 * directly.
 */
#include "battle/battle_fixture.h"
#include "battle/model/stats/attack_range_spec.h"
#include "battle/model/units/sp.h"
#include "battle/setup/builder/side_profile_reader.h"
#include "battle/setup/records/rune_skill_data.h"
#include "battle/setup/records/tutorial_data.h"
#include "core/tables/db_ability.h"
#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_item.h"
#include "core/tables/db_lv_leader.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_trap.h"
#include "core/tables/db_trap_skill.h"
#include "core/tables/db_unit.h"
#include "player/user.h"
#include "support/tables.h"

namespace Ostrevan::Ingame::Model {
namespace {

using namespace Setting;
using Testing::UnitKit;

class UnitDataTest : public Testing::BattleTest {
protected:
    static constexpr int kKnight = 10;
    static constexpr int kOrc = 20;
    static constexpr int kSpikes = 30;

    UnitDataTest() {
        // Growth counts the levels above the first: at level 3 the knight has 100 * (1 + 0.5 * 2)
        // = 200 health and 10 * (1 + 0.1 * 2) = 12 attack. His skill_3 is 0 although skill_4 is
        // filled, which shows where the reading of skills stops.
        LoadTable<DbUnit>(R"(id,hp,hp_up,atk,atk_up,moveSpd,detectRange,respawnCool,air,skill_1,skill_2,skill_3,skill_4
                             10,100,0.5,10,0.1,4,6,10,0,5001,6001,0,7001
                             20,200,0.1,20,0,2,5,0,1,6001,0,0,0
                             30,50,1,5,0,0,0,0,0,100001,0,0,0)");
        LoadTable<DbCard>(R"(id,type,uIds,ability1_id,ability2_id,ability3_id
                             1,1,10,1,15,20)");
        // A skill with haveSkillLevel set takes the row of its level, so 5001 at level 3 reads row
        // 5003 and its cool of 3. Skill 6001 has it at 0 and stays on its own row at any level.
        LoadTable<DbCardSkill>(
            R"(id,haveSkillLevel,cool,distEnd,changeSkillType0,changeSkillType0_value,changeSkillType1,changeSkillType1_value,changeSkillType2,changeSkillType2_value
               5001,1,1,2,0,0,0,0,0,0
               5003,1,3,2,20,9,10,1.5,0,0
               6001,0,6,5,22,2,0,0,23,7
               7001,0,7,1,0,0,0,0,0,0)");
        LoadTable<DbAbility>(R"(id,stat,changeSkillType,basicValue
                                1,11,0,1.5
                                15,0,0,0.25
                                20,0,8,0.5)");
        LoadTable<DbTrap>("id,type1_uIds\n1,30");
        LoadTable<DbTrapSkill>("id,cool\n100001,1\n100004,4\n100005,5");

        std::shared_ptr<Card> card = user.cards.emplace_back(std::make_shared<Card>());
        // The id is that of the user's own copy and card_id the row in the table. They differ, so
        // mixing them up shows; an item names its card by the former.
        card->id = 7;
        card->card_id = 1;
        card->level = 3;
    }

    // Each skill spans ten ids, so that 5001 covers 5001 to 5010 and takes in the rows of its
    // higher levels. The skills start out with zeros, and what the tests read back comes from the
    // tables.
    static UnitKit Kit(int unitId, std::initializer_list<int> skillIds = {}) {
        UnitKit kit("Unit");
        kit.data().id = unitId;
        for (int skillId : skillIds) {
            SkillData& skill = kit.AddSkill(0, 0, {});
            skill.dbSkillIdMin = skillId;
            skill.dbSkillIdMax = skillId + 9;
        }
        return kit;
    }

    const UnitData& SpawnData(const UnitKit& kit, int teamId, RoleType role = RoleType::None) {
        return *Spawn(kit, teamId, kZero3, role)->GetUnitData();
    }

    User user;
};

TEST_F(UnitDataTest, ACardsUnitSpawnsAtTheCardsLevelWithTheSkillsOfItsRow) {
    UnitKit knight = Kit(kKnight, {5001, 6001, 7001});
    knight.AddDeal(UnitKit::Impact(ImpactType::TrueDamage, 1));
    Start();
    players->SetProfile(MakeSideProfile(&user));
    Unit* unit = Spawn(knight, kPlayers, kZero3);

    EXPECT_EQ(unit->GetUnitData()->level, 3);
    EXPECT_EQ(Hp(unit), 200);
    EXPECT_EQ(unit->GetStat()->GetCurrent(StatType::Atk), 12);
    const std::vector<SkillData>& skills = *unit->GetSkillData();
    EXPECT_EQ(skills[0].cool, 3) << "the row of level 3";
    EXPECT_EQ(unit->GetModelEventParam()->dealParams[0].impacts[0].value, 1.5f) << "past a change that has no target";
    EXPECT_EQ(skills[1].castingSpeed, 2);
    EXPECT_EQ(skills[1].actionSpeed, 1) << "the changes end at the first empty type";
    EXPECT_FALSE(skills[1].countOn);
    EXPECT_TRUE(skills[2].countOn && skills[2].count == 0) << "the skills end at the first 0";
}

TEST_F(UnitDataTest, AbilitiesApplyOnceHoweverOftenTheObjectLives) {
    user.cards[0]->abilLevels = {1, 1, 1, 0, 0};
    UnitKit knight = Kit(kKnight, {6001});
    for (bool marked : {true, false}) {
        const int deal = knight.AddDeal(UnitKit::Impact(ImpactType::TrueDamage, 1));
        knight.params().dealParams[deal].impactArea = {.radiusOrLength = 3, .runeToRadiusOrLength = marked};
    }
    Start();
    players->SetProfile(MakeSideProfile(&user));

    // Both lives expect the same numbers: the marked radius 3 + 1.5 = 4.5, the skill's distance 5
    // + 1.5 = 6.5, the detect range 6 + 1.5 = 7.5 and the respawn time 10 * (1 - 0.25) = 7.5. Were
    // the abilities laid over the last life's result, the second radius would be 6.
    for (int life = 0; life < 2; ++life) {
        Unit* unit = Spawn(knight, kPlayers, kZero3);
        const std::vector<DealParam>& deals = unit->GetModelEventParam()->dealParams;
        EXPECT_EQ(deals[0].impactArea.radiusOrLength, 4.5f);
        EXPECT_EQ(deals[1].impactArea.radiusOrLength, 3);
        EXPECT_EQ(deals[1].impacts[0].value, -0.5f);
        EXPECT_EQ(unit->GetSkillData()->at(0).targetingData.distEnd, 6.5f);
        EXPECT_EQ(unit->GetUnitData()->detectRange, 7.5f);
        EXPECT_EQ(unit->GetUnitData()->respawnCool, 7.5f);
        model->DestroyUnit(unit);
        // A unit is not handed out again in the frame it was pooled in, so without this step the
        // second life would get a fresh object and prove nothing.
        RunSteps();
    }
}

TEST_F(UnitDataTest, AnItemUnlocksItsRuneSkillAfterTheUnitsOwn) {
    LoadTable<DbItem>("id,cardskill_id\n1,7001");
    std::shared_ptr<Item> item = user.items.emplace_back(std::make_shared<Item>());
    item->item_id = 1;
    item->card_id = user.cards[0]->id;
    UnitKit knight = Kit(kKnight, {6001});
    knight.viewData().runeSkillData = knight.node()->AddComponent<RuneSkillData>();
    knight.viewData().runeSkillData->skillData = Kit(kKnight, {7001, 8001}).data().skillData;
    Start();
    players->SetProfile(MakeSideProfile(&user));

    const std::vector<SkillData>& skills = *Spawn(knight, kPlayers, kZero3)->GetSkillData();
    // One skill of the unit's own, then the two rune skills in their order. The item names 7001,
    // which is therefore open, while 8001 stays locked by its count.
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[1].cool, 7);
    EXPECT_TRUE(skills[2].countOn);
}

TEST_F(UnitDataTest, TheStageGivesMonstersTheirLevelsAndTheBossItsSkillsAndGrowth) {
    LoadTable<DbStage>(
        R"(id,level_boss,hp_ratio,atk_ratio,boss_skill1,buff_startTime,buff_cool,buff1_type,buff1_value,buff1_max
                          1,11,2,0.5,7001,1,1,1,0.5,1)");
    const UnitKit orc = Kit(kOrc, {6001, 7001});
    Start();
    monsters->SetStageId(1, 6);

    const UnitData& minion = SpawnData(orc, kMonsters);
    // Level 6 gives 200 * (1 + 0.1 * 5) = 300 health, doubled by hp_ratio to 600; the attack has
    // no growth and is halved from 20 to 10. The boss below is of level 11, so 200 * 2 * 2 = 800.
    EXPECT_EQ(std::tuple(minion.level, minion.hp, minion.atk, minion.airUnit), std::tuple(6, 600, 10, true));
    EXPECT_TRUE(minion.skillData[1].countOn);
    Unit* boss = SpawnBoss(orc, {3, 0, 0});
    EXPECT_EQ(Hp(boss), 800);
    EXPECT_EQ(boss->GetSkillData()->at(1).cool, 7);
    RunSteps(35);
    EXPECT_EQ(boss->GetStat()->GetCurrent(StatType::Atk), 15);

    // The level passed in replaces the stage's 6, but the stage's ratio still holds: 200 * 2 *
    // 0.25 = 100.
    const Unit* summoned =
        model->MakeUnit(Register(orc, kMonsters), kMonsters, false, false, /*level=*/1, /*maxHpRatio=*/0.25f);
    EXPECT_EQ(Hp(summoned), 100);
}

TEST_F(UnitDataTest, ALimitBindsOnlyRegisteredUnitsAndOwnedTrapsKeepTheirLevel) {
    LoadTable<DbStageTower>("id,level_trap\n1,2");
    user.traps = {{.trap_id = 1, .level = 4}};
    const UnitKit spikes = Kit(kSpikes, {100001});
    Start();
    monsters->SetTowerId(1, 2, /*levelAdd=*/3);
    players->SetProfile(MakeSideProfile(&user));
    players->SetTowerId(1, 2, /*levelAdd=*/3);
    // The tower's trap level 2 and the added 3 make level 5, hence row 100005. The players' side
    // has the same tower, but the user owns this trap at level 4, and that level wins.
    EXPECT_EQ(SpawnData(spikes, kMonsters).skillData[0].cool, 5);
    EXPECT_EQ(SpawnData(spikes, kPlayers).skillData[0].cool, 4);

    players->SetUnitLvLimit(2);
    // The knight has a card of level 3 and is held down to 2. The orc has no card, so the limit
    // passes him by and he keeps the tower's 2 + 3 = 5.
    EXPECT_EQ(SpawnData(Kit(kKnight), kPlayers).level, 2);
    EXPECT_EQ(SpawnData(Kit(kOrc), kPlayers).level, 5);
}

TEST_F(UnitDataTest, TheLeadersSpComesFromItsLevel) {
    LoadTable<DbLvLeader>("id,spMax,spTick,spRecovery\n3,140,1,2");
    Start();
    // Without a profile the leader's maximum is 100, whatever the table holds. With it, the card's
    // level 3 picks the row of 140, and he starts with all of it.
    EXPECT_EQ(SpawnLeader(Kit(kOrc), kZero3)->GetSp()->GetMaxSp(), 100);
    players->SetProfile(MakeSideProfile(&user));
    EXPECT_EQ(SpawnLeader(Kit(kKnight), kZero3)->GetSp()->GetSp(), 140);
}

TEST_F(UnitDataTest, ATutorialSetsTheLeadersSp) {
    tutorialData = root->AddComponent<TutorialData>();
    tutorialData->maxSp = 60;
    tutorialData->initSp = 15;
    Start();
    const Sp* sp = SpawnLeader(Kit(kKnight), kZero3)->GetSp();
    EXPECT_EQ(std::pair(sp->GetSp(), sp->GetMaxSp()), std::pair(15, 60));
}

TEST(AttackRangeSpecTest, LeavesAloneWhatTheFirstInstanceDidNotHave) {
    ModelEventParam first;
    first.rushParams.resize(1);
    first.rushParams[0].duration = 2;
    ModelEventParam longer;
    longer.rushParams.resize(3);
    longer.rushParams[2].duration = 9;

    // The spec knows one rush and the other instance has three. The first is overwritten with 2,
    // and the third must keep its 9, as there is nothing at that index to copy from.
    AttackRangeSpec(&first).InitParam(&longer);
    EXPECT_EQ(longer.rushParams[0].duration, 2);
    EXPECT_EQ(longer.rushParams[2].duration, 9);
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
