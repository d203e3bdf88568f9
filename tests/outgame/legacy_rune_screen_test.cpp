/*
 * Drives the older rune screen through its inventory list, the choice of a rune or of a card's
 * slot, the count label and a sale. The tests fill the profile before they call Open, then compare
 * the screen's own data list with the buttons that show. A change made to the profile after Open
 * has to be followed by an update method before the list is read again. Choosing a rune and
 * choosing a slot share one state, in which one choice ends the other.
 */
#include "outgame/legacy_rune_fixture.h"

namespace Ostrevan::Outgame {
namespace {

using Legacy::RuneButton;
using Legacy::RuneButtonGroup;
using testing::ElementsAre;

class LegacyRuneScreen : public Testing::RuneScreens {};

TEST_F(LegacyRuneScreen, TheInventoryListsTheFreeRunesByTableIdKeepingTheOrderOfEqualOnes) {
    const int first = AddRune(301);
    const int second = AddRune(101);
    // A rune that sits on a card is not free, so 202 must be missing from both lists below.
    AddRune(202, 2);  // On the swordsman.
    const int third = AddRune(201);
    const int fourth = AddRune(101);
    Open();
    std::vector<int> listed;
    for (const RuneButtonGroup::RuneData& entry : screen->runeDatas()) listed.push_back(entry.id);
    // Table ids 101, 101, 201, 301 give this order; the two equal ones stay as they were added,
    // second before fourth, which an unstable sort could swap.
    EXPECT_THAT(listed, ElementsAre(second, fourth, third, first));
    EXPECT_THAT(ShownNames(), ElementsAre("101", "101", "201", "301"));
}

TEST_F(LegacyRuneScreen, NineRunesFillTwoRowsAndOneButtonOfAThird) {
    for (int rune = 0; rune < 9; ++rune) AddRune(101);
    Open();
    const std::vector<RuneButtonGroup*> rows = Parts<RuneButtonGroup>("List");
    ASSERT_EQ(rows.size(), 3u);
    std::vector<int> shownInRow;
    for (const RuneButtonGroup* row : rows) {
        int shown = 0;
        // The argument true brings in hidden buttons too; adding IsActive as 0 or 1 then counts
        // those that show.
        for (const RuneButton* button : row->node()->GetComponentsInChildren<RuneButton>(true))
            shown += button->node()->IsActive();
        shownInRow.push_back(shown);
        // This is the number of buttons a row holds, not the number in use, so the last row also
        // answers 4 while it shows one.
        EXPECT_EQ(row->GetRuneButtonCount(), 4);
    }
    EXPECT_THAT(shownInRow, ElementsAre(4, 4, 1));

    // Rows are kept when the inventory shrinks; the spare ones hide.
    user().runes.resize(3);
    screen->UpdateRuneInven();
    // Three runes need one row of four, yet Parts still finds three rows because it counts hidden
    // ones as well.
    EXPECT_EQ(Parts<RuneButtonGroup>("List").size(), 3u);
    EXPECT_EQ(Shown().size(), 3u);
}

// A row without buttons would keep the walk on the same start for ever.
TEST_F(LegacyRuneScreen, ARowTemplateThatMakesNoButtonsEndsTheWalk) {
    Templates::Build(
        "older/empty_group",
        Json::Parse(R"({"name": "Group", "Grid": {}, "RuneButtonGroup": {"_grid": "$", "RuneButtonCount": 0}})")
            .value());
    // This template has neither a grid nor a button count, the other way for a row to end up with
    // no buttons.
    Templates::Build("older/gridless_group", Json::Parse(R"({"name": "Group", "RuneButtonGroup": {}})").value());
    for (int rune = 0; rune < 6; ++rune) AddRune(201);
    for (const char* group : {"older/empty_group", "older/gridless_group"}) {
        SCOPED_TRACE(group);
        Open(group);
        // The first row is made before the walk can tell that it holds nothing, so one row
        // remains; the data list is still filled with the six runes.
        EXPECT_EQ(Parts<RuneButtonGroup>("List").size(), 1u);
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(screen->runeDatas().size(), 6u);
    }
}

TEST_F(LegacyRuneScreen, ARuneIsNewTheFirstTimeItIsListedAndAgainWhenItComesBack) {
    const int kept = AddRune(101);
    const int leaving = AddRune(201);
    const auto isNew = [&] {
        std::vector<bool> marks;
        for (const RuneButtonGroup::RuneData& entry : screen->runeDatas()) marks.push_back(entry.isNew);
        return marks;
    };
    Open();
    EXPECT_THAT(isNew(), ElementsAre(true, true));
    EXPECT_TRUE(Shown().front()->newFx->IsActive());
    screen->UpdateRuneInven();
    EXPECT_THAT(isNew(), ElementsAre(false, false));

    // Index 1 is the rune called leaving. The update in between matters: the screen has to list
    // the inventory once without the rune, or it would still count as seen when it returns.
    user().runes[1].card_id = 2;
    screen->UpdateRuneInven();
    user().runes[1].card_id = 0;
    const int added = AddRune(102);
    screen->UpdateRuneInven();
    std::vector<std::pair<int, bool>> listed;
    for (const RuneButtonGroup::RuneData& entry : screen->runeDatas()) listed.emplace_back(entry.id, entry.isNew);
    // The added 102 sorts between 101 and 201, so the marks are checked together with the ids.
    EXPECT_THAT(listed, ElementsAre(std::pair(kept, false), std::pair(added, true), std::pair(leaving, true)));
}

TEST_F(LegacyRuneScreen, ChoosingARuneShowsTheBinAndRocksTheSlotsAndASecondTapLetsItGo) {
    AddRune(101);
    AddRune(201);
    Open();
    RuneButton* attack = Shown()[1];
    Click(attack);
    EXPECT_EQ(screen->selectedRune(), attack);
    EXPECT_TRUE(attack->selected->IsActive());
    EXPECT_TRUE(Active("Bin") && Active("Delete"));
    // The price is the sell_point of table row 201, 1500, written with a thousands separator.
    EXPECT_EQ(Part<Label>("Price")->text(), "1,500");
    for (const auto& slot : screen->GetCardRunes()) {
        EXPECT_EQ(slot->iconGrade->spriteName(), "ico_rune_equipbox2");
        EXPECT_TRUE(slot->rocking->IsEnabled());
    }

    Click(attack);
    EXPECT_EQ(screen->selectedRune(), nullptr);
    EXPECT_FALSE(attack->selected->IsActive());
    EXPECT_FALSE(Active("Bin") || Active("Delete"));
    for (const auto& slot : screen->GetCardRunes()) {
        EXPECT_EQ(slot->iconGrade->spriteName(), "ico_rune_equipbox");
        EXPECT_FALSE(slot->rocking->IsEnabled());
    }
}

TEST_F(LegacyRuneScreen, TheBackKeyClearsAChoiceAndOtherwiseGoesOn) {
    AddRune(101);
    Open();
    // The result says whether the key was used up: false with nothing chosen, true when a choice
    // was cleared.
    EXPECT_FALSE(screen->OnClickBackKey());
    Click(Shown().front());
    EXPECT_TRUE(screen->OnClickBackKey());
    EXPECT_EQ(screen->selectedRune(), nullptr);
    EXPECT_FALSE(Active("Delete"));
    EXPECT_FALSE(screen->OnClickBackKey());
}

TEST_F(LegacyRuneScreen, ASlotWithARuneIsChosenUnderTheCursorAndATapOutsideTheSlotsClearsBoth) {
    const int worn = AddRune(102, 2);
    AddRune(101);
    Open();
    screen->SetCard(data->GetUserCard(2));
    EXPECT_FALSE(Slot(0)->HasRune()) << "a card's slots are always empty in this build";
    // The rune is put into the slot by hand, because SetCard leaves the slots empty even for a
    // card that wears one.
    Slot(1)->Set(worn);

    Click(Slot(0));
    EXPECT_EQ(screen->selectedRuneOfCard(), nullptr) << "an empty slot is not chosen";
    Click(Slot(1));
    EXPECT_EQ(screen->selectedRuneOfCard(), Slot(1));
    EXPECT_TRUE(Active("Cursor"));
    EXPECT_EQ(root->FindDeep("Cursor")->Position(), Slot(1)->node()->Position());

    Click(Shown().front());
    EXPECT_EQ(screen->selectedRuneOfCard(), nullptr) << "choosing a rune lets the slot go";
    // Index 7 names no slot, which counts as a tap beside them and clears the rune just chosen.
    screen->OnClickCardRune(7);
    EXPECT_EQ(screen->selectedRune(), nullptr);
    EXPECT_FALSE(Active("Cursor") || Active("Delete"));
}

TEST_F(LegacyRuneScreen, TheCountTurnsRedAtTheItemLimit) {
    // Row 6 of the rules holds the limit, here 100 against 120 items; the second load raises it to
    // 200.
    LoadTable<DbIngameRule>("id,value\n6,100");
    for (int item = 0; item < 120; ++item) data->AddItem(Item(1, 1), false);
    Open();
    EXPECT_EQ(Part<Label>("Count")->text(), "120 / 100");
    EXPECT_EQ(Part<Label>("Count")->color(), (Color{1, 0, 0, 1}));
    LoadTable<DbIngameRule>("id,value\n6,200");
    // Loading a table does not redraw the label, so the count is updated by hand.
    screen->UpdateRuneCount();
    EXPECT_EQ(Part<Label>("Count")->text(), "120 / 200");
    EXPECT_EQ(Part<Label>("Count")->color(), (Color{1, 1, 1, 1}));
}

TEST_F(LegacyRuneScreen, ASaleStartedTakesTheRuneOutAndTheFollowingOnesMoveUp) {
    AddRune(101);
    AddRune(201);
    AddRune(301);
    Open();
    RuneButton* middle = Shown()[1];
    Click(middle);
    // The two halves of a sale are called directly and the profile is left alone. The start drops
    // 201 from the list at once, and the finish lists the profile again, which brings 201 back.
    screen->OnSellStarted(middle);
    EXPECT_THAT(ShownNames(), ElementsAre("101", "301"));
    EXPECT_TRUE(Active("Delete")) << "the bin stays for the sale's effect";
    EXPECT_EQ(screen->selectedRune(), nullptr);
    screen->OnSellFinished();
    EXPECT_FALSE(Active("Delete"));
    EXPECT_THAT(ShownNames(), ElementsAre("101", "201", "301")) << "no rune left the profile";
}

}  // namespace
}  // namespace Ostrevan::Outgame
