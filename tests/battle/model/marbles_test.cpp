/*
 * Checks the orbs that pay out hp and sp: how an amount is split into them, who gets it, when they
 * vanish, and when a wounded unit drops them. The fixture fixes the values, the reach and the
 * waiting time, then starts a battle with a leader low on health. Orbs at (2, 0, 0) are within the
 * reach of 4 and get picked up; those at 9 stay where they are.
 */
#include "battle/battle_fixture.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/units/sp.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Ingame::Model {
namespace {

using Testing::UnitKit;

class MarblesTest : public Testing::BattleTest {
protected:
    MarblesTest() {
        Node* orb = Templates::Create("Orb");
        // A denomination without a value must be passed over.
        shared->hpMarblePrefabs = {{orb, 5}, {orb, 0}, {orb, 20}};
        shared->spMarblePrefabs = {{orb, 1}};
        shared->marbleAbsorbDist = 4;
        shared->marbleWaitDuration = 2;
        // Has to follow the lists above, which it works from, and come before the battle starts.
        shared->InitMarbleData();
        Start();
        leader = SpawnLeader(UnitKit("Leader"), {0, 0, 0});
        leader->GetStat()->SetHp(10);
        // No sp is gained from ticks, so whatever the leader gets comes from orbs.
        leader->GetSp()->Set(100, 1, 0, 0);
    }

    int OrbCount() const {
        int count = 0;
        for ([[maybe_unused]] const Marble* marble : model->GetMngrs().marbleMngr.GetMarbles()) ++count;
        return count;
    }
    void RunUntilNoOrbs() {
        ASSERT_TRUE(RunUntil([&] { return OrbCount() == 0; }));
    }

    Unit* leader;
};

TEST_F(MarblesTest, AnAmountIsPaidInTheLargestOrbsAndTheRestIsLost) {
    // 47 is paid as 20, 20 and 5, and the last 2 are lost, so the leader goes from 10 to 55.
    model->MakeMarbles(kWorld, 47, 0, 0, 0, {2, 0, 0});
    EXPECT_EQ(OrbCount(), 3);
    RunUntilNoOrbs();
    EXPECT_EQ(Hp(leader), 55);
}

TEST_F(MarblesTest, SharesOfTheLeadersMaximumAndTheSidesBonusAddUp) {
    model->GetMngrs().marbleMngr.SetMarbleSpUpRatio(0.5f);
    // A quarter of 100 hp takes the leader from 10 to 35, untouched by the sp bonus. For sp, 2 and
    // an eighth of 100, raised by half, are 21.75, which pays 21 orbs of 1.
    model->MakeMarbles(kWorld, 0, 2, 0.25f, 0.125f, {2, 0, 0});
    RunUntilNoOrbs();
    EXPECT_EQ(Hp(leader), 35);
    EXPECT_EQ(leader->GetSp()->GetSp(), 21);
}

TEST_F(MarblesTest, HpOrbsCanHealTheWholeSide) {
    shared->marbleHpUpOnlyForLeader = false;
    // Far out of the orb's reach, so its 20 hp can only come through the leader's side.
    Unit* minion = Spawn(UnitKit("Minion").Dummy(), kPlayers, {-9, 0, 0});
    minion->GetStat()->SetHp(1);
    model->MakeMarbles(kWorld, 20, 0, 0, 0, {2, 0, 0});
    RunUntilNoOrbs();
    EXPECT_EQ(Hp(minion), 21);
}

TEST_F(MarblesTest, AnOrbOutOfReachFadesAndARestartClearsAll) {
    model->MakeMarbles(kWorld, 20, 0, 0, 0, {9, 0, 0});
    // The wait of 2 seconds is over by now, but the orb takes a little longer to go. It pays
    // nothing when it does.
    RunSteps(75);
    EXPECT_EQ(OrbCount(), 1);
    RunSteps(15);
    EXPECT_EQ(OrbCount(), 0);
    EXPECT_EQ(Hp(leader), 10);

    model->MakeMarbles(kWorld, 20, 3, 0, 0, {9, 0, 0});
    model->Restart();
    EXPECT_EQ(OrbCount(), 0);
}

TEST_F(MarblesTest, AWoundDropsOrbsForEachShareLostAndHealingEarnsNoneBack) {
    UnitKit kit("Pinata");
    kit.data().marbleSpGenTick = 0.1f;
    kit.data().marbleSpUpAtTick = 3;
    Unit* pinata = Spawn(kit, kMonsters, {9, 0, 9});
    // A share is 10 of 100 hp and drops 3 orbs, so 35 makes three shares and 9 orbs. The healing
    // and the wound of 4 add none; the last wound of 2 brings one more lot.
    model->ApplyDamage(pinata, -35, false, false, kPlayers, false);
    EXPECT_EQ(OrbCount(), 9);
    model->ApplyHeal(pinata, 30, kMonsters, false, false);
    model->ApplyDamage(pinata, -4, false, false, kPlayers, false);
    EXPECT_EQ(OrbCount(), 9);
    model->ApplyDamage(pinata, -2, false, false, kPlayers, false);
    EXPECT_EQ(OrbCount(), 12);
}

// A share lost to the last bit drops its orbs at once, not with the next wound.
TEST_F(MarblesTest, AWoundOfExactlyAShareDropsItsOrbs) {
    UnitKit kit("Pinata");
    kit.data().marbleSpGenTick = 0.25f;
    kit.data().marbleSpUpAtTick = 3;
    Unit* pinata = Spawn(kit, kMonsters, {9, 0, 9});
    ASSERT_EQ(pinata->GetStat()->GetMaxHp(), 100);
    model->ApplyDamage(pinata, -25, false, false, kPlayers, false);
    EXPECT_EQ(OrbCount(), 3);
    // Two shares lost in one blow drop both lots, 3 + 6 = 9.
    model->ApplyDamage(pinata, -50, false, false, kPlayers, false);
    EXPECT_EQ(OrbCount(), 9);
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
