/*
 * Checks what a player's buttons start: cards, the leader's attack and the Wyvel's skill. The
 * fixture gives the leader skills, SP and a deck, and the tests drive the skill controller
 * directly, moving its timers with CountTimer instead of running battle steps. A skill that has
 * started is stopped by hand before the next one is tried.
 */
#include "battle/combat/combat_fixture.h"
#include "battle/model/skills/skill_ctrl.h"
#include "battle/model/units/sp.h"

namespace Ostrevan::Ingame::Model {

namespace {

using Setting::SkillData;

// A leader with an attack and a card skill, and three cards at 20 SP: the Wyvel's, a plain one and the skill's.
class Cards : public CombatTest {
protected:
    static constexpr int kPlainCard = 1;
    static constexpr int kSkillCard = 2;

    // The base class adds the leader and calls EditLeader on the way, so the skills exist before
    // the deck refers to them. The fourth slot is left empty. The controller gets a pointer to the
    // deck, which is therefore a member that lasts for the whole test.
    void SetUp() override {
        CombatTest::SetUp();
        Setting::Deck::Card card;
        card.summonSp = 20;
        card.summonCool = 5;
        cards = {card, card, card, std::nullopt};
        cards[kSkillCard]->leaderSkillIndex = 1;

        leader->GetPhy()->ResetRootPos(kZero3);
        leader->GetSp()->Set(100, 0, 0, 100);
        skills = leader->GetSkillCtrl();
        skills->SetCards(&cards);
    }

    // The attack reaches 2 while units are noticed up to 6, which leaves a band where a target is
    // seen but out of reach. The card's skill needs no target, so it can start on an empty field.
    void EditLeader(UnitData& data) override {
        data.detectRange = 6;
        data.skillData.resize(2);
        data.skillData[0].normalAtk = true;
        data.skillData[0].targetingData.distEnd = 2;
        data.skillData[1].withoutTarget = true;
    }

    // Whether a card was played.
    bool Play(std::vector<int> order) {
        // A played card and a started skill are reported apart, since a plain card starts no
        // skill. The check takes the last card of the order for the one played, so callers must
        // put it there.
        bool summoned = false;
        const bool started = skills->TryStartUserCard(order, summoned);
        EXPECT_EQ(started, summoned && order.back() == kSkillCard);
        return summoned;
    }

    int Sp() const { return leader->GetSp()->GetSp(); }

    Setting::Deck::Cards cards;
    ISkillCtrl* skills = nullptr;
};

TEST_F(Cards, CostSpAndCoolDownAndABlockedOneIsPassedOver) {
    // Slot 3 is empty, and 9 and -1 lie outside the deck.
    EXPECT_FALSE(Play({3, 9, -1}));
    skills->SetNoSkillTime(1);
    EXPECT_TRUE(Play({kSkillCard, kPlainCard}));
    EXPECT_FALSE(Play({kSkillCard, kPlainCard}));
    EXPECT_EQ(Sp(), 80);

    // One second ends the block on skills but leaves the plain card 4 s to cool, so now that one
    // is passed over and the skill's card is played.
    skills->CountTimer(1);
    EXPECT_TRUE(Play({kPlainCard, kSkillCard}));
    EXPECT_EQ(GetRunningSkillIndex(*leader), 1);
    skills->StopSkill(false, false);
    EXPECT_FALSE(Play({kSkillCard}));

    skills->CountTimer(5);
    // SP went from 100 to 80 to 60; taking 41 leaves 19, one short of the price.
    leader->GetSp()->AddSp(-41);
    EXPECT_FALSE(Play({kPlainCard}));
}

// The SP left after paying decides: the first play leaves 110, over the maximum of 100, and starts
// no cool-down. The second leaves 90 and does, so the third is refused although it could be paid.
TEST_F(Cards, HaveNoCoolDownWhileSpStandsOverItsMaximum) {
    leader->GetSp()->SetSpAfterRevival(130);
    EXPECT_TRUE(Play({kPlainCard}));
    EXPECT_TRUE(Play({kPlainCard}));
    EXPECT_FALSE(Play({kPlainCard}));
    EXPECT_EQ(Sp(), 90);
}

TEST_F(Cards, TheAttackButtonPrefersTheMarkedUnitAndSwingsAtOneOutOfReach) {
    Unit& near = Enemy({0, 0, 1.5f});
    Unit& marked = Enemy({4, 0, 0});
    const auto attack = [&] {
        leader->GetTargeting()->CountTimer(0);
        EXPECT_TRUE(skills->TryStartUserNormalAtk(false));
        skills->StopSkill(false, false);
        skills->CountTimer(1);
        return leader->GetTarget();
    };
    leader->SetMarkedTarget(&marked, false);
    // The marked unit is noticed at 4 but cannot be reached, so the leader turns to it and strikes
    // without a target. At 9 it is out of notice, and both the attack and the mark pass to the
    // near one.
    EXPECT_EQ(attack(), nullptr);
    EXPECT_EQ(leader->GetPhy()->GetRootForwardXZNorm(), kRight);

    marked.GetPhy()->ResetRootPos({9, 0, 0});
    EXPECT_EQ(attack(), &near);
    EXPECT_EQ(leader->GetMarkedTarget(), &near);
}

TEST_F(Cards, TheWyvelsSkillIsPaidByTheLeaderAndGoesWhereTheLeaderAims) {
    const Edit breath = [](UnitData& data) {
        SkillData& skill = data.skillData.emplace_back();
        skill.wyvelButtonSkill = true;
        skill.cool = 3;
        skill.targetingData.distEnd = 9;
    };
    Unit& wyvel = Add(kPlayers, {-2, 0, 0}, breath, RoleType::Wyvel);
    auto& wyvelSkills = static_cast<SkillCtrl&>(*wyvel.GetSkillCtrl());
    ASSERT_TRUE(wyvelSkills.TryStartWyvelButtonSkill());
    // With nobody to aim at, the skill goes a default distance ahead of the leader, who stands at
    // the origin.
    EXPECT_EQ(wyvel.GetTargetPos(), kForward * shared->wyvelSkillDefaultDist);
    EXPECT_EQ(skills->GetWyvelRespawnCool(), 0);
    wyvelSkills.StopSkill(false, false);

    Unit& enemy = Enemy({3, 0, 0});
    leader->SetMarkedTarget(&enemy, false);
    // Each use takes 20 from the leader's SP, not the Wyvel's. The 3 s counted on the leader's
    // controller match the skill's cool-down.
    for (const int sp : {80, 60}) {
        wyvelSkills.CountTimer(1);
        wyvelSkills.StartWyvelSkill();
        EXPECT_EQ(Sp(), sp);
        skills->CountTimer(3);
    }
    EXPECT_EQ(wyvel.GetTarget(), &enemy);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
