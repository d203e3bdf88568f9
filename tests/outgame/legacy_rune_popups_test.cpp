/*
 * Takes the four pop-ups of the older rune screen through their requests and answers. The fixture
 * fills a profile, opens the screen and puts one rune into the card's second slot. Requests get no
 * answer in these tests, so each test calls the response method itself to play the second half. An
 * answer runs the pop-up's callback, and through it the screen refreshes and tells its handler,
 * counted in cardRuneChanges. Sales and equips also start animations, so frames must run before
 * their end can be checked.
 */
#include "outgame/legacy_rune_fixture.h"

namespace Ostrevan::Outgame {
namespace {

using Legacy::RuneButton;
using Legacy::RuneEquip;
using Legacy::RuneSell;
using Legacy::RuneUnequip;
using Legacy::RuneUpgrade;

class LegacyRunePopups : public Testing::RuneScreens {
protected:
    // The order matters: the runes have to be in the profile before Open builds the list, and the
    // handlers and the slot need the screen that Open creates. The profile then holds 102, 101,
    // 201 and 301 in this order, which a later test relies on when it erases by index.
    LegacyRunePopups() {
        worn = AddRune(102, 2);
        AddRune(101);
        AddRune(201);
        AddRune(301);
        Open();
        screen->SetHandlers([this] { ++cardRuneChanges; }, nullptr);
        Slot(1)->Set(worn);
    }
    // Gives null when no shown button has this id, and the callers use the result unchecked. Look
    // a button up again after the screen has rebuilt its list.
    RuneButton* Listed(std::string_view runeId) const {
        for (RuneButton* button : Shown()) {
            if (button->node()->Name() == runeId) return button;
        }
        return nullptr;
    }

    int worn = 0;
    int cardRuneChanges = 0;
};

TEST_F(LegacyRunePopups, EachRequestChecksItsInputsAndStopsThereInThisBuild) {
    RuneEquip* equip = Part<RuneEquip>("Equip");
    RuneSell* sell = Part<RuneSell>("Sell");
    RuneUpgrade* upgrade = Part<RuneUpgrade>("Upgrade");
    RuneUnequip* unequip = Part<RuneUnequip>("Unequip");
    RuneButton* rune = Listed("101");
    const std::shared_ptr<Card> card = data->GetUserCard(2);
    int finished = 0;
    // One counter serves three pop-ups. Assigning here replaces any callback set before, so a
    // finish in this test reaches the counter only.
    equip->_onFinished = sell->_onFinished = unequip->_onFinished = [&] { ++finished; };

    // Missing inputs, or a rune that has left the profile, end a request silently; so does a sound one, since
    // nothing answers in this build.
    equip->EquipRune(nullptr, 0, Slot(0), rune, false);
    equip->EquipRune(card, 0, nullptr, rune, false);
    equip->EquipRune(card, 0, Slot(0), nullptr, false);
    equip->EquipRune(card, 0, Slot(0), rune, false);
    sell->SellRune(nullptr);
    sell->SellRune(rune);
    unequip->UnequipRune();
    // Index 1 is rune 101, added right after the worn 102. The button in rune still stands for it,
    // which makes the next two calls requests for a rune the profile no longer has.
    user().runes.erase(user().runes.begin() + 1);
    equip->EquipRune(card, 0, Slot(0), rune, false);
    sell->SellRune(rune);
    EXPECT_FALSE(Slot(0)->HasRune());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(cardRuneChanges, 0);
    // No request may leave the input locked, since no answer would come to release it.
    EXPECT_EQ(hub.locked, 0);

    // The upgrade sends one request until the pop-up opens again or is answered.
    upgrade->node()->SetActive(true);
    EXPECT_FALSE(upgrade->IsClicked());
    upgrade->Upgrade();
    EXPECT_TRUE(upgrade->IsClicked()) << "the request was sent";
    upgrade->UpgradeResponse(false);
    EXPECT_FALSE(upgrade->IsClicked()) << "an answer lets the next request through";
    upgrade->Upgrade();
    // Closing and opening again clears the sent mark without any answer, so a lost one cannot
    // block the pop-up for good.
    upgrade->node()->SetActive(false);
    upgrade->node()->SetActive(true);
    EXPECT_FALSE(upgrade->IsClicked());
    EXPECT_EQ(user().runes.size(), 3u);
}

TEST_F(LegacyRunePopups, EquippingIntoAnEmptySlotAsksNothingAndTheAnswerFliesTheRuneIn) {
    RuneButton* rune = Listed("201");
    Click(rune);
    Click(Slot(0));
    EXPECT_FALSE(Active("Warning"));
    EXPECT_EQ(screen->selectedRune(), rune) << "nothing answers in this build";

    // The answer is played by hand with the worn rune's id, so slot 0 gets that rune and not the
    // one clicked above.
    Part<RuneEquip>("Equip")->EquipRuneResponse(true, Slot(0), worn, false);
    EXPECT_TRUE(Slot(0)->HasRune());
    EXPECT_TRUE(Active("Flying"));
    EXPECT_EQ(root->FindDeep("Flying")->Position(), Slot(0)->node()->Position());
    EXPECT_EQ(cardRuneChanges, 1);
    EXPECT_EQ(screen->selectedRune(), nullptr) << "the screen rebuilt its inventory";
    // The flight scales for 0.3 seconds, so half a second is past its end.
    RunSeconds(0.5f);
    EXPECT_FALSE(Active("Flying"));

    // A refused equip leaves the slot empty but still tells the handler, hence the count of 2.
    Part<RuneEquip>("Equip")->EquipRuneResponse(false, Slot(2), worn, false);
    EXPECT_FALSE(Slot(2)->HasRune());
    EXPECT_EQ(cardRuneChanges, 2);
}

TEST_F(LegacyRunePopups, ASaleAnswerFinishesWhenItsPointsStartToLand) {
    RuneSell* sell = Part<RuneSell>("Sell");
    int finished = 0;
    sell->_onFinished = [&] { ++finished; };
    sell->SellRuneResponse(true, 0);
    EXPECT_EQ(finished, 1) << "no points: the sale ends at once";
    sell->SellRuneResponse(false, 25);
    EXPECT_EQ(finished, 2) << "a failed sale only tells the screen";

    Click(Listed("201"));
    EXPECT_TRUE(Active("RunePoints")) << "the bin shows the rune-point counter";
    // 25 points fly as two icons. The callback waits for the flight, unlike in the two calls
    // above, which had nothing to fly and finished within the call.
    sell->SellRuneResponse(true, 25);
    RunFrames(1);
    EXPECT_EQ(finished, 2) << "the points are still flying";
    EXPECT_EQ(root->FindDeep("System")->Find("_alive_")->ChildCount(), 2);
    RunSeconds(1.6f);
    EXPECT_EQ(finished, 3);
}

TEST_F(LegacyRunePopups, TheUpgradeShowsTheCostAgainstNoBalanceAndTheTopGradeAsDone) {
    RuneUpgrade* upgrade = Part<RuneUpgrade>("Upgrade");
    struct Case {
        std::string runeId;
        float gauge;
        std::string points;
    };
    // Rune 101 needs 50 points and the balance counts as 0. Rune 301 has no next grade: its cost
    // is 0, and the gauge is full instead of showing 0 of 0 as empty.
    const Case cases[] = {{"101", 0, "0/50"}, {"301", 1, "0/0"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.runeId);
        // Closed first, so that the assertion after the click proves that this click opened it.
        upgrade->node()->SetActive(false);
        Click(Listed(test.runeId)->upgradeButton);
        ASSERT_TRUE(upgrade->node()->IsActive());
        EXPECT_EQ(Part<Label>("Title")->text(), "Upgrade rune");
        EXPECT_FLOAT_EQ(Part<ProgressBar>("Gauge")->value(), test.gauge);
        EXPECT_EQ(Part<Label>("Points")->text(), test.points);
        EXPECT_FALSE(Part<Button>("Do")->IsEnabled()) << "the profile keeps no rune points";
        EXPECT_FALSE(Active("Can"));
    }
    EXPECT_FALSE(Listed("301")->upgradeButton->IsEnabled()) << "the top grade has no upgrade";
    EXPECT_TRUE(Listed("101")->upgradeButton->IsEnabled());

    int upgraded = 0;
    upgrade->_onUpgraded = [&] { ++upgraded; };
    upgrade->Upgrade();
    upgrade->UpgradeResponse(true);
    EXPECT_EQ(Part<Label>("Title")->text(), "Upgraded!");
    EXPECT_TRUE(Active("Done"));
    EXPECT_EQ(upgraded, 1);
    EXPECT_FALSE(upgrade->IsClicked());

    // A bare nullptr does not say which kind of pointer is meant; the cast picks the Rune overload
    // of Set.
    upgrade->Set(static_cast<const Rune*>(nullptr));
    EXPECT_FALSE(upgrade->node()->IsActive());
}

// Taking the rune off costs 250 here, so 250 gold is just enough and 249 is not. The pop-up opens
// in both cases and only its yes button differs.
TEST_F(LegacyRunePopups, UnequippingIsOfferedForTheGoldThatTheRuneCosts) {
    RuneUnequip* unequip = Part<RuneUnequip>("Unequip");
    const std::pair<int, bool> cases[] = {{250, true}, {249, false}};
    for (const auto& [gold, yes] : cases) {
        SCOPED_TRACE(gold);
        user().gold = gold;
        unequip->node()->SetActive(false);
        Click(Slot(1));
        ASSERT_EQ(screen->selectedRuneOfCard(), Slot(1));
        Click(Part<Button>("SlotUnequip"));
        EXPECT_TRUE(unequip->node()->IsActive());
        EXPECT_EQ(Part<Button>("Yes")->IsEnabled(), yes);
        // Without this click the slot would stay selected, and the first click of the next round
        // would release it instead of selecting it.
        Click(Slot(1));  // Lets the slot go.
    }
    unequip->Set(Slot(0));
    EXPECT_FALSE(unequip->node()->IsActive()) << "an empty slot has nothing to take off";

    unequip->UnequipRuneResponse(true);
    EXPECT_EQ(cardRuneChanges, 1);
    EXPECT_FALSE(Slot(1)->HasRune()) << "the screen shows the card's slots again, empty in this build";
}

}  // namespace
}  // namespace Ostrevan::Outgame
