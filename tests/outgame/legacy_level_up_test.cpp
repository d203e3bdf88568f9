/*
 * Covers the parts of the older level-up flow one by one: the pop-up, a stat row, the level-up
 * button and the currency display that switches between gems and rune points. Each test builds its
 * part from JSON, calls it directly and reads the child nodes by name. The currency tests also
 * depend on time. The display counts reservations, shows rune points while one is held, and goes
 * back to gems about a second after the last is given up, so their frames and seconds must run in
 * the order written.
 */
#include "outgame/collection/legacy/card_level_up.h"
#include "outgame/collection/legacy/gem_rpoint_switch.h"
#include "outgame/collection/legacy/level_up_button.h"
#include "outgame/legacy_screens.h"

namespace Ostrevan::Outgame {
namespace {

using Legacy::CardLevelUp;
using Legacy::GemRpointSwitch;
using Legacy::LevelUpButton;
using Legacy::LevelUpStat;

// The text 1527 is loaded before a pop-up is made. The currency tests derive from this class too
// and use its Active helper.
class LegacyLevelUp : public Testing::LegacyScreens {
protected:
    LegacyLevelUp() { LoadTexts("id,english\n1527,leveled up!"); }
    bool Active(std::string_view name) const { return root->FindDeep(name)->IsActive(); }
};

constexpr std::string_view kPopup = R"({"name": "LevelUp", "active": false,
    "CardLevelUp": {"background": "$Bg", "levelUpRoot": "$Show", "icon": "$Show/Icon", "nameLabel": "$Show/Name"},
    "children": [{"name": "Bg"}, {"name": "Show", "children": [{"name": "Icon", "Sprite": {}}, {"name": "Name", "Label": {}}]}]})";

// Set takes the instance id of an owned card, not a table id: 999 belongs to no card and leaves
// the pop-up closed, while 2 is the swordsman of the new profile.
TEST_F(LegacyLevelUp, ThePopupOpensOnlyForAnOwnedCardAndOnlyThenClosesOnTheBackground) {
    CardLevelUp* popup = Make<CardLevelUp>(kPopup);
    popup->Set(999);
    EXPECT_FALSE(popup->node()->IsActive());

    popup->Set(2);
    ASSERT_TRUE(popup->node()->IsActive());
    EXPECT_TRUE(popup->IsPlaying());
    EXPECT_TRUE(Active("Bg") && Active("Show"));
    EXPECT_EQ(Part<Sprite>("Icon")->spriteName(), "portrait_swordsman");
    EXPECT_THAT(Part<Label>("Name")->text(), testing::HasSubstr("Swordsman"));
    popup->ClickBackground();
    EXPECT_FALSE(popup->node()->IsActive());
    EXPECT_FALSE(popup->IsPlaying());

    // Shown empty it only holds the input back; a tap on the background leaves it.
    popup->BlockInput();
    EXPECT_TRUE(popup->node()->IsActive());
    EXPECT_FALSE(Active("Bg") || Active("Show"));
    // IsPlaying was false after the first close, and BlockInput shows no card, so this tap has
    // nothing to end. If it closed the node, the input would be let through too early.
    popup->ClickBackground();
    EXPECT_TRUE(popup->node()->IsActive());
}

TEST_F(LegacyLevelUp, AStatRowTakesTheAttackTypeForAttackAndCopiesItsIcon) {
    LevelUpStat* row = Make<LevelUpStat>(R"({"name": "Row", "active": false,
        "LevelUpStat": {"_fromIcon": "$From", "_toIcon": "$To", "_fromStat": "$A", "_toStat": "$B", "_addedStat": "$C"},
        "children": [{"name": "From", "Sprite": {}}, {"name": "To", "Sprite": {}},
                     {"name": "A", "Label": {}}, {"name": "B", "Label": {}}, {"name": "C", "Label": {}}]})");
    row->Set(201, UnitStatType::Atk, 10, 12);
    // Kept as a copy, because the next Set writes another icon into the same sprite.
    const std::string attack = Part<Sprite>("From")->spriteName();
    row->Set(201, UnitStatType::Hp, 10, 12);
    EXPECT_TRUE(row->node()->IsActive());
    const Sprite* from = Part<Sprite>("From");
    const Sprite* to = Part<Sprite>("To");
    EXPECT_FALSE(attack.empty());
    EXPECT_NE(from->spriteName(), attack) << "other stats show the stat's own icon";
    EXPECT_EQ(to->spriteName(), from->spriteName());
    EXPECT_EQ(Part<Label>("A")->text(), "10");
    EXPECT_EQ(Part<Label>("B")->text(), "12");

    // A level row reuses the two number labels but must leave both icons alike.
    row->SetLevel(3, 4);
    EXPECT_EQ(to->spriteName(), from->spriteName());
    EXPECT_EQ(Part<Label>("B")->text(), "4");

    // Copying from no sprite disables the target instead of leaving the old icon in view.
    LevelUpStat::CopySprite(Part<Sprite>("To"), nullptr);
    EXPECT_FALSE(to->IsEnabled());
    row->Hide();
    EXPECT_FALSE(row->node()->IsActive());
}

// The step up from level 2 costs 200 here: with 200 gold the cost is green, with 199 red. Level 3
// is the top for this card, so the mark replaces the cost and the gold does not matter. The button
// itself stays disabled even when the gold is enough.
TEST_F(LegacyLevelUp, TheLevelUpButtonShowsTheMarkOrTheCostColourAndStaysDisabled) {
    LevelUpButton* button = Make<LevelUpButton>(R"({"name": "LevelUpButton", "Widget": {}, "Button": {},
        "LevelUpButton": {"button": "$", "_max": "$Max", "_cost": "$Cost", "_enoughGold": "#00FF00", "_notEnoughGold": "#FF0000"},
        "children": [{"name": "Max", "Label": {}}, {"name": "Cost", "Label": {}}]})");
    const std::shared_ptr<Card> card = AddCard(201, 1);
    struct Case {
        int level, gold;
        bool max;
        Color cost;
    };
    const Case cases[] = {{3, 0, true, {}}, {2, 200, false, {0, 1, 0, 1}}, {2, 199, false, {1, 0, 0, 1}}};
    for (const Case& test : cases) {
        // Gives each case its own number in a failure message: 3000, 2200 and 2199.
        SCOPED_TRACE(test.level * 1000 + test.gold);
        card->level = test.level;
        user().gold = test.gold;
        // Level and gold are changed first, since the button is expected to show their values as
        // of this call.
        button->Set(card);
        EXPECT_TRUE(button->node()->IsActive());
        EXPECT_FALSE(button->button->IsEnabled());
        EXPECT_EQ(Active("Max"), test.max);
        EXPECT_EQ(Active("Cost"), !test.max);
        if (!test.max) {
            EXPECT_EQ(Part<Label>("Cost")->color(), test.cost);
        }
    }
    button->Set(nullptr);
    EXPECT_FALSE(button->node()->IsActive());
}

// A currency display whose rune points are flown in by two icon particles at most.
class LegacyCurrencySwitch : public LegacyLevelUp {
protected:
    LegacyCurrencySwitch() {
        currency = Make<GemRpointSwitch>(R"({"name": "Currency",
            "GemRpointSwitch": {"_gemObjs": ["$Gem"], "_runePointObjs": ["$Points"], "_particle": "$System", "_particleParam": {}},
            "children": [{"name": "Gem"}, {"name": "Points", "active": false},
                         {"name": "System", "SpriteParticleSystem": {"_template": "$Icon"}},
                         {"name": "Icon", "active": false, "TweenPosition": [{}, {}],
                          "SpriteParticle": {"_spread": "$", "_absorb": "$:TweenPosition[1]"}}]})");
    }
    // Both counters are checked, so a state in which both or neither show does not pass as rune
    // points.
    bool Points() const { return Active("Points") && !Active("Gem"); }
    // Icons in flight are the children of the system's "_alive_" node. A frame has to run after
    // the start before they can be counted.
    int Flying() const { return root->FindDeep("System")->Find("_alive_")->ChildCount(); }

    GemRpointSwitch* currency = nullptr;
};

// With an amount of 0 no icon flies, so both callbacks run inside the call, in the order started,
// finished. No frame is run here, and a caller that waits for the end is not left hanging.
TEST_F(LegacyCurrencySwitch, AGainOfNothingFinishesAtOnceAndLeavesTheCounter) {
    std::vector<std::string> calls;
    currency->ShowRunePointParticle(
        0, root, [&] { calls.push_back("started"); }, [&] { calls.push_back("finished"); });
    EXPECT_THAT(calls, testing::ElementsAre("started", "finished"));
    EXPECT_FALSE(Points());
}

// 25 points fly as two icons. The second reservation is taken at 0.2 seconds, while the first
// flight is out, and still holds the counter after that flight has finished.
TEST_F(LegacyCurrencySwitch, TheRunePointsStayUntilTheLastFlightLandsAndASecondMore) {
    int started = 0;
    int finished = 0;
    currency->ShowRunePointParticle(
        25, root, [&] { ++started; }, [&] { ++finished; });
    EXPECT_TRUE(Points());
    RunFrames(1);
    EXPECT_EQ(Flying(), GemRpointSwitch::GetParticleCount(25));
    RunSeconds(0.2f);
    const GemRpointSwitch::Key second = currency->MakeRunePointResvKey(10);
    RunSeconds(2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Points()) << "the second flight is still out";

    // The delay starts when the last reservation goes: after 0.9 seconds the points still show,
    // after 1.1 they are gone.
    currency->RemoveRunePointResvKey(second);
    RunSeconds(0.9f);
    EXPECT_TRUE(Points());
    RunSeconds(0.2f);
    EXPECT_FALSE(Points());
}

// The first key is never handed back, because switching the node off clears the reservations by
// itself. In the second part the parent is inactive when the key is returned, so the switch to
// gems happens within the call and no time has to run.
TEST_F(LegacyCurrencySwitch, OutOfSightAReservationEndsWithoutTheDelayAndDisablingResetsToGems) {
    const GemRpointSwitch::Key key = currency->MakeRunePointResvKey(5);
    EXPECT_TRUE(Points());
    currency->node()->SetActive(false);
    currency->node()->SetActive(true);
    EXPECT_FALSE(Points()) << "disabling forgets every reservation";

    const GemRpointSwitch::Key again = currency->MakeRunePointResvKey(5);
    root->SetActive(false);
    currency->RemoveRunePointResvKey(again);
    EXPECT_FALSE(Active("Points"));
    EXPECT_TRUE(Active("Gem"));

    root->SetActive(true);
    currency->ShowRunePoint(true);
    EXPECT_TRUE(Points());
    currency->ShowRunePoint(false);
    EXPECT_FALSE(Points());
}

// Up to 10 the count equals the amount. Above that it is the amount divided by ten with the rest
// dropped, so 11 gives 1 icon, fewer than 10 gives, and 25 gives 2.
TEST(LegacyParticleCount, OneIconAPointUpToTenThenOneIconTenPoints) {
    const std::pair<int, int> cases[] = {{1, 1}, {10, 10}, {11, 1}, {25, 2}, {250, 25}};
    for (const auto& [amount, icons] : cases) EXPECT_EQ(GemRpointSwitch::GetParticleCount(amount), icons) << amount;
}

}  // namespace
}  // namespace Ostrevan::Outgame
