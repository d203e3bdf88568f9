/*
 * Steps whole battles by hand and checks who is in a squad and where its people stand. A barracks
 * trains soldiers of one kit into a squad, which is then sent about the map, led into a fight,
 * robbed of a member or restarted. The hero tests share that fixture, but fill a deck with two
 * heroes and start the battle before the test body runs, so a body there must not start it again.
 * Both find their units by asking who on the players' side belongs to a squad.
 */
#include "battle/battle_fixture.h"
#include "battle/model/squads/squad_column.h"
#include "battle/model/units/i_hero_spawner.h"
#include "battle/model/units/i_squad.h"
#include "battle/setup/records/defense_deck.h"
#include "battle/setup/records/defense_setting.h"
#include "battle/view/hud/defense_hud.h"

namespace Ostrevan::Ingame::Model {
namespace {

using Testing::UnitKit;

class SquadsTest : public Testing::BattleTest {
protected:
    SquadsTest() {
        // The walls and the map's edge close off columns 6 and 7 of the two middle rows, so block
        // (7, 2) is open ground that no path from outside reaches. The march test needs such a
        // place for an order that must be dropped.
        SetMap({"........", ".....###", ".....#..", ".....#..", ".....###", "........"});
        defenseSetting = root->AddComponent<Setting::DefenseSetting>();
        defenseDeck = Node::Create("DefenseDeck")->AddComponent<Setting::DefenseDeck>();
        soldier.data().bodyRadius = soldier.data().navRadius = 0.15f;
        soldier.data().detectRange = 3;
        barracks.data().mapObject = true;
        barracks.data().hasSquadSpawner = true;
        barracks.data().squadSpawnData = {.unitPrefab = {{soldier.node()}}, .spawnCount = 3, .spawnTime = 1};
        barracks.data().squadSpawnData.spawnPosDir.center = {0, 0, 2};
    }

    // The barracks stands on the same side but has no squad, which is what sifts it out here. A
    // hero does have one and is counted.
    std::vector<Unit*> Soldiers() const {
        std::vector<Unit*> units = Living(kPlayers);
        std::erase_if(units, [](const Unit* unit) { return !unit->GetSquad(); });
        return units;
    }

    // Waits for exactly three soldiers on the whole side, so a second squad in the same battle
    // would upset the count; restart the battle before calling it again.
    ISquad* TrainSquad() {
        Spawn(barracks, kPlayers, BlockCenter(0, 5));
        EXPECT_TRUE(RunUntil([&] { return Soldiers().size() == 3; }));
        return Soldiers().at(0)->GetSquad();
    }

    // The facing is read from the squad's first member, so the check holds whichever way the squad
    // came to rest. The column is picked by the number of all soldiers, which is right only while
    // they form a single squad.
    void ExpectFormationIn(const Vec3& blockCenter) {
        const std::vector<Unit*> soldiers = Soldiers();
        const SquadColumn* column = SquadColumn::GetColumn(static_cast<int>(soldiers.size()));
        const Unit* pivot = model->GetUnit(soldiers.at(0)->GetSquad()->GetFirstMemberId());
        const Vec3 facing = pivot->GetPhy()->GetRootForwardXZNorm();
        for (const Unit* unit : soldiers) {
            const int index = unit->GetSquadMember()->GetMemberIndex();
            const Vec3 place = column->GetPivotInBlock(blockCenter, facing) + column->GetOffsetFromPivot(index, facing);
            EXPECT_LT(Distance(Pos(unit), place), 0.01f) << "member " << index;
        }
    }

    Setting::DefenseDeck* defenseDeck;
    UnitKit soldier = UnitKit("Soldier").Melee();
    UnitKit barracks = UnitKit("Barracks").Dummy();
};

TEST_F(SquadsTest, ABarracksTrainsOneAtATimeAndReplacesTheFallen) {
    Start();
    Spawn(barracks, kPlayers, BlockCenter(0, 5));
    RunSteps(45);
    EXPECT_EQ(Soldiers().size(), 1u);
    RunSteps(150);
    ASSERT_EQ(Soldiers().size(), 3u);

    ISquad* squad = Soldiers()[0]->GetSquad();
    // Taken before the kill, since the list is made anew on each call and its places shift once
    // someone falls.
    UnitId* second = Soldiers()[1]->GetId();
    Soldiers()[0]->Kill();
    RunSteps(2);
    EXPECT_EQ(squad->GetFirstMemberId(), second);
    EXPECT_EQ(squad->GetUnitCount(), 2);
    RunSteps(40);
    EXPECT_EQ(squad->GetUnitCount(), 3);
}

TEST_F(SquadsTest, ASquadMarchesInFormationAndDropsAnOrderItCannotFollow) {
    Start();
    ISquad* squad = TrainSquad();
    squad->MoveTo(BlockCenter(3, 1));
    RunSteps(240);
    ExpectFormationIn(BlockCenter(3, 1));

    squad->MoveTo(BlockCenter(7, 2));
    RunSteps(90);
    EXPECT_EQ(squad->GetMoveTargetPos(), BlockCenter(3, 1));
    ExpectFormationIn(BlockCenter(3, 1));
}

TEST_F(SquadsTest, ASquadFightsAndThenFormsUpAgain) {
    Start();
    ISquad* squad = TrainSquad();
    squad->MoveTo(BlockCenter(2, 2));
    RunSteps(180);
    SpawnIdleLeader();
    Spawn(UnitKit("Post").Dummy(), kMonsters, BlockCenter(7, 0));  // Keeps the battle from being won.
    UnitKit goblin = UnitKit("Goblin").Dummy();
    goblin.data().hp = 100;
    Spawn(goblin, kMonsters, BlockCenter(3, 2));
    // The post is a monster too, so one left alive means that the goblin has fallen.
    ASSERT_TRUE(RunUntil([&] { return Living(kMonsters).size() == 1; }));
    RunSteps(120);
    ExpectFormationIn(BlockCenter(2, 2));
}

TEST_F(SquadsTest, ABarracksTrainsAFullSquadAgainAfterARestart) {
    Start();
    TrainSquad();
    model->Restart();
    RunSteps();
    ISquad* squad = TrainSquad();
    EXPECT_EQ(squad->GetUnitCount(), 3);
}

class HeroTest : public SquadsTest {
protected:
    HeroTest() {
        knight.data().respawnCool = 2;
        // The archer's card goes in first, yet the tests expect the knight to open the battle: the
        // first hero is not simply the first card of this list.
        for (const UnitKit* hero : {&archer, &knight}) {
            Setting::DefenseCard* card =
                Node::Create("Card", defenseDeck->node())->AddComponent<Setting::DefenseCard>();
            card->prefab = &hero->viewData();
            defenseDeck->heros.push_back(card);
        }
        defenseDeck->heroChangeCool = 1;
        defenseSetting->heroPos = Marker(BlockCenter(1, 1));
        defenseSetting->castlePos = Marker(BlockCenter(1, 1));
        Start();
        RunSteps(2);
    }

    // Two heroes at once also read as "nobody", so a replacement that left the old hero standing
    // would fail the name checks.
    std::string HeroName() const { return Soldiers().size() == 1 ? Soldiers()[0]->GetUnitData()->name : "nobody"; }

    Setting::UnitModelId* ModelIdOf(const UnitKit& kit) {
        const Setting::UnitPrefab prefab{{kit.node()}};
        return model->RegisterUnitPrefabs(kPlayers, &prefab, {}, {}, 0);
    }

    void Choose(Setting::UnitModelId* hero) {
        players->GetHeroSpawner()->Spawn(BlockCenter(3, 3), kForward, hero, nullptr, /*dontStartCool=*/false);
        RunSteps(5);
    }

    UnitKit knight{"Knight"};
    UnitKit archer{"Archer"};
};

TEST_F(HeroTest, AChoiceReplacesTheHeroButNotDuringTheCoolDown) {
    ASSERT_EQ(HeroName(), "Knight");
    Choose(ModelIdOf(archer));
    EXPECT_EQ(HeroName(), "Archer");
    Choose(ModelIdOf(knight));
    EXPECT_EQ(HeroName(), "Archer");
    RunSteps(30);
    Choose(ModelIdOf(knight));
    EXPECT_EQ(HeroName(), "Knight");
}

TEST_F(HeroTest, AFallenHeroComesBackAtTheRevivalPoint) {
    // Sends him away from (1, 1) first, so that coming back there differs from rising where he
    // fell.
    Soldiers().at(0)->GetSquad()->MoveTo(BlockCenter(3, 4));
    RunSteps(90);
    Soldiers().at(0)->Kill();
    RunSteps(45);
    Choose(ModelIdOf(archer));
    EXPECT_EQ(HeroName(), "nobody");
    ASSERT_TRUE(RunUntil([&] { return HeroName() == "Knight"; }, 0.5f));
    EXPECT_LT(Distance(Pos(Soldiers()[0]), BlockCenter(1, 1)), kBlockLen);
}

TEST_F(HeroTest, ARestartBringsTheFirstHeroWhateverWasGoingOn) {
    for (bool heroIsDead : {false, true}) {
        if (heroIsDead) Soldiers().at(0)->Kill();
        model->Restart();
        RunSteps(5);
        EXPECT_EQ(HeroName(), "Knight");
    }
    // Time enough for the revival of the hero killed above to come due, had the restart not
    // dropped it; a second knight would turn the name into "nobody".
    RunSteps(90);
    EXPECT_EQ(HeroName(), "Knight");
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
