/*
 * Checks trap numbers worked out from small hand-written tables, which kinds of trap the shop
 * offers, and how the trap popup hides. The table tests load their own rows and clear them at the
 * end, since they have no fixture to do it.
 */
#include "core/tables/trap_stat_calc.h"
#include "engine/ui/tween.h"
#include "outgame/shell/widgets/trap_popup.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {

namespace {

// Unit 30 has attack but neither health nor a skill, so those come from unit 31, while the 7
// attack of unit 31 must not show up.
TEST(TrapStats, ComeFromTheTrapsUnitOrElseItsStandIn) {
    LoadTable<DbTrap>("id,type1_uIds,sameUnit\n1,30,31");
    LoadTable<DbUnit>("id,hp,hp_up,atk,atk_up,skill_1\n30,0,0,100,0.1,0\n31,200,0.05,7,0,100010");
    // The one skill row is 100011, which is 100010 plus one for level 2. Level 3 finds no row, so
    // the skill's stats read 0 after the level-up.
    LoadTable<DbTrapSkill>(
        "id,cool,changeTrapType0,changeTrapType0_value,changeTrapType1,changeTrapType1_value\n100011,6,4,2.5,13,3");
    using enum TrapStatType;
    // Growth compounds: 100 attack at 0.1 gives 110 at level 2 and 121 at level 3. WhirlSpeed is
    // 360 / 2.5 = 144.
    const struct {
        TrapStatType type;
        float before;
        float after;
    } cases[] = {{Atk, 110, 121},      {Hp, 210, 220.5f}, {Cool, 6, 0}, {RailSpeed, 3, 0},
                 {WhirlSpeed, 144, 0}, {Lv, 2, 3},        {Sp, 0, 0},   {None, 0, 0}};
    for (const auto& stat : cases) {
        // No case expects -1, so a stat that is left unwritten fails, even where 0 is expected.
        float before = -1;
        float after = -1;
        TrapStatCalc(1, 2, 3).GetLevelUpInfo(stat.type, before, after);
        EXPECT_NEAR(before, stat.before, 0.01f) << static_cast<int>(stat.type);
        EXPECT_NEAR(after, stat.after, 0.01f) << static_cast<int>(stat.type);
    }
    ClearTables();
}

// The shop offers the four building traps and the death fall, and no other kind.
TEST(TrapStats, TheShopOffersItsOwnKindsOfTrapAlone) {
    LoadTable<DbTrap>("id,type\n1,4\n2,5\n3,6\n4,7\n5,8\n6,9\n7,9999\n8,9998\n9,0");
    std::vector<int> offered;
    // Runs one past the last row, so an id without a trap must be refused too.
    for (int id = 1; id <= 10; ++id) {
        if (DbTrap::instance()->IsTrapInShop(id)) offered.push_back(id);
    }
    EXPECT_EQ(offered, (std::vector<int>{2, 3, 4, 5, 7}));
    ClearTables();
}

using TrapPopupTest = WorldTest;

TEST_F(TrapPopupTest, HidesAfterItsTweenUnlessShownAgain) {
    Node* node = Node::Create("Popup");
    node->SetActive(false);
    node->AddComponent<TweenScale>()->duration = 0.2f;
    auto* popup = node->AddComponent<Outgame::TrapPopup>();
    for (bool showAgain : {true, false}) {
        popup->Show(true, true, false);
        RunSeconds(0.3f);
        popup->Hide();
        // Half of the 0.2 second tween: the popup is still active, and a Show now must cancel the
        // pending hide.
        RunSeconds(0.1f);
        EXPECT_TRUE(node->IsActive());
        if (showAgain) popup->Show(true, true, false);
        RunSeconds(0.3f);
        EXPECT_EQ(node->IsActive(), showAgain);
    }
}

}  // namespace

}  // namespace Ostrevan::Testing
