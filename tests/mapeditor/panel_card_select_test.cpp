/*
 * Drives the card selector of a wave base through a small panel built from JSON, with a temporary
 * data folder and a player who owns just the cards a test hands out. Own fills the player's cards,
 * Make builds the selector over them with the saved ids and an SP budget, and the tests then tap
 * cards and slots through the OnClick methods. Results are read from the slots, the list, the SP
 * text, the bar and the exit button. Cards have to be owned before Make is called, since the slots
 * and the list are filled from them.
 */
#include "core/tables/db_card.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "engine/services/data_folder.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "mapeditor/components.h"
#include "mapeditor/panel/wave_base_card_select.h"
#include "mapeditor/panel/wave_card_button.h"
#include "mapeditor/panel/wave_deck_slot.h"
#include "outgame/collection/components.h"
#include "outgame/shell/widgets/components.h"
#include "player/data_mngr.h"
#include "player/user.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<int>;

// Instance ids of the player's cards: minions of SP 4, 4, 4, 6, 6 and 3, then two bosses.
constexpr int kFour1 = 11, kFour2 = 12, kFour3 = 13, kSix1 = 14, kSix2 = 15, kThree = 16, kBoss1 = 21, kBoss2 = 22;

class CardSelectTest : public Testing::WorldTest {
protected:
    // The component types are registered before a panel is built, because the JSON in Make names
    // them. The folder member is constructed before this body runs, so its path can be used here.
    CardSelectTest() {
        RegisterUiComponents();
        Outgame::RegisterWidgetComponents();
        Outgame::RegisterCollectionComponents();
        RegisterEditorPanelComponents();
        LoadTable<DbCard>(R"(id,type,sp
                             201,1,4
                             202,1,6
                             203,1,3
                             2001,3,0)");
        EXPECT_EQ(DataFolder::Open(folder.path()), std::nullopt);
        Preferences::Open(folder.path() / "preferences.json");
        data = Node::Create("Data")->AddComponent<DataMngr>();
        data->LoadDataFromLocal();
        // Starts the player with no cards, so that the list shows what a test adds through Own and
        // nothing else.
        data->user()->cards.clear();
    }
    // The tables outlive the fixture object, so they are emptied here to keep these cards out of
    // later tests.
    ~CardSelectTest() override { ClearTables(); }
    // Adds a check to each test of this fixture: a problem logged at any point fails it, even when
    // its own expectations hold.
    void TearDown() override { EXPECT_THAT(log.problems, IsEmpty()); }

    // Each pair is an instance id and a card table id. Several instances may share one table id,
    // as the three cards of SP 4 do, and the order given here is the order the tests expect in the
    // list.
    void Own(std::initializer_list<std::pair<int, int>> cards) {
        for (const auto& [id, cardId] : cards) {
            auto card = std::make_shared<Card>(cardId);
            card->id = id;
            data->user()->cards.push_back(card);
        }
    }
    void OwnAll() {
        Own({{kFour1, 201},
             {kFour2, 201},
             {kFour3, 201},
             {kSix1, 202},
             {kSix2, 202},
             {kThree, 203},
             {kBoss1, 2001},
             {kBoss2, 2001}});
    }

    // A selector of three slots over a list; it wakes hidden, as the panel keeps it.
    WaveBaseCardSelect* Make(const Ids* ids, bool forBoss, int maxSp,
                             std::string_view list = R"({"name": "List", "Grid": {}})") {
        // LIST in the text is swapped for the list argument before parsing. A replacement must
        // still hold a node named List, at whatever depth, because selectorGrid refers to it by
        // that name.
        Node* root = Instantiate(Templates::Build("made", Json::Parse(ReplaceAll(R"({"name": "Panel", "children": [
            {"name": "Templates", "active": false, "children": [
                {"name": "Card", "Widget": {"size": [120, 160]}, "Button": {},
                 "WaveCardButton": {"button": "$Templates/Card", "sp": "$Templates/Card/Sp",
                                    "ejectButton": "$Templates/Card/Eject"},
                 "children": [{"name": "Sp", "Label": {}}, {"name": "Eject", "Widget": {}, "Button": {}}]}]},
            {"name": "Selector", "active": false,
             "WaveBaseCardSelect": {"sp": "$Total", "spBar": "$Bar", "inWaveGrid": "$Slots", "selectorGrid": "$List",
                                    "cardPrefab": "$Templates/Card", "exitButton": "$Exit",
                                    "autoAddButton": "$Auto"},
             "children": [
                {"name": "Slots", "Grid": {}, "children": [{"name": "S0", "WaveDeckSlot": {}},
                                                         {"name": "S1", "WaveDeckSlot": {}},
                                                         {"name": "S2", "WaveDeckSlot": {}}]},
                LIST,
                {"name": "Total", "Label": {}},
                {"name": "Bar", "Widget": {}, "ProgressBar": {}},
                {"name": "Exit", "Widget": {}, "Button": {}},
                {"name": "Auto", "Widget": {}, "Button": {}}]}]})",
                                                                                 "LIST", list))
                                                              .value()));
        // The lookup helpers below search under this node, so after a second Make in one test they
        // read the newer panel.
        selectorNode = root->Find("Selector");
        auto* selector = selectorNode->GetComponent<WaveBaseCardSelect>();
        // The ids, the boss flag and the budget are set while the node is still inactive, so they
        // are in place when the selector is activated. A null ids pointer means that nothing is
        // saved.
        selector->SetWaveCardIds(ids, forBoss, 7, maxSp);
        selectorNode->SetActive(true);
        return selector;
    }

    WaveCardButton* Slot(int index) const {
        return selectorNode->FindDeep(fmt::format("S{}", index))->GetComponent<WaveDeckSlot>()->cardButton;
    }
    Ids SlotIds() const {
        Ids ids;
        // An empty slot is reported as 0, which cannot be mistaken for a card because the instance
        // ids used here start at 11. The count matches the slots S0 to S2 in the JSON.
        for (int index = 0; index < 3; ++index) ids.push_back(Slot(index)->HasCard() ? Slot(index)->cardId : 0);
        return ids;
    }
    // The list's shown cards, in order.
    Ids ListIds(WaveBaseCardSelect* selector) const {
        Ids ids;
        for (WaveCardButton* button : selector->GetSelectorButtons()) {
            // The selector may hold buttons that are hidden or carry no card, so both are left
            // out.
            if (button->node()->IsActive() && button->HasCard()) ids.push_back(button->cardId);
        }
        return ids;
    }
    WaveCardButton* Listed(WaveBaseCardSelect* selector, int id) const {
        for (WaveCardButton* button : selector->GetSelectorButtons()) {
            if (button->node()->IsActive() && button->cardId == id) return button;
        }
        // Null means that the card is not shown, for instance because it sits in a slot; callers
        // ask for cards that are still in the list.
        return nullptr;
    }
    std::string SpText() const { return selectorNode->FindDeep("Total")->GetComponent<Label>()->text(); }
    float BarValue() const { return selectorNode->FindDeep("Bar")->GetComponent<ProgressBar>()->value(); }
    bool ExitEnabled() const { return selectorNode->FindDeep("Exit")->GetComponent<Button>()->IsEnabled(); }

    TempFolder folder;
    DataMngr* data = nullptr;
    Node* selectorNode = nullptr;
};

TEST_F(CardSelectTest, SavedCardsAreKeptWhileOwnedAndWithinTheBudget) {
    OwnAll();
    const Ids saved{kFour1, 999, kFour2, kFour3};
    WaveBaseCardSelect* selector = Make(&saved, false, 10);
    // The first card brings the sum to 4, 999 is skipped, and the next card makes 8. The last
    // would make 12, which is over 10, so the third slot stays empty.
    EXPECT_THAT(SlotIds(), ElementsAre(kFour1, kFour2, 0))
        << "a card not owned is passed over, one past the budget ends";
    EXPECT_EQ(SpText(), "8 / 10");
    EXPECT_FLOAT_EQ(BarValue(), 0.8f);
    EXPECT_THAT(selector->GetWaveCardIds(false).value(), ElementsAre(kFour1, kFour2));
    // The list is not narrowed by the budget: cards of SP 6 and 3 are shown although only 2 SP are
    // left.
    EXPECT_THAT(ListIds(selector), ElementsAre(kFour3, kSix1, kSix2, kThree)) << "minions outside the slots only";
    EXPECT_TRUE(ExitEnabled());
}

TEST_F(CardSelectTest, TheBossSelectorTakesTheFirstBossWhenNoneIsSaved) {
    OwnAll();
    WaveBaseCardSelect* selector = Make(nullptr, true, 0);
    EXPECT_THAT(SlotIds(), ElementsAre(kBoss1, 0, 0));
    EXPECT_THAT(ListIds(selector), ElementsAre(kBoss2));
    EXPECT_FLOAT_EQ(BarValue(), 0) << "no budget shows an empty bar";

    data->user()->cards.clear();
    Own({{kFour1, 201}});
    // From here on SlotIds and ExitEnabled look at this second selector, whose player owns a
    // minion but no boss.
    WaveBaseCardSelect* bossless = Make(nullptr, true, 0);
    EXPECT_THAT(SlotIds(), ElementsAre(0, 0, 0));
    // Accepts either no value or an empty list as the answer for a selector without a boss.
    EXPECT_FALSE(bossless->GetWaveCardIds(true).has_value() && !bossless->GetWaveCardIds(true)->empty());
    EXPECT_FALSE(ExitEnabled()) << "a boss must be chosen before leaving";
}

TEST_F(CardSelectTest, EjectingMovesTheLaterCardsForwardAndBackIntoTheList) {
    OwnAll();
    const Ids saved{kFour1, kThree, kFour2};
    WaveBaseCardSelect* selector = Make(&saved, false, 20);
    // The saved cards cost 4 + 3 + 4 = 11; taking out the first leaves 7, and the other two close
    // the gap.
    selector->OnClickCardEject(Slot(0));
    EXPECT_THAT(SlotIds(), ElementsAre(kThree, kFour2, 0));
    EXPECT_EQ(SpText(), "7 / 20");
    EXPECT_THAT(selector->GetWaveCardIds(false).value(), ElementsAre(kThree, kFour2));
    // The ejected card returns to its place in the order of ownership, ahead of the other cards,
    // and is not appended at the end.
    EXPECT_THAT(ListIds(selector), ElementsAre(kFour1, kFour3, kSix1, kSix2));
}

TEST_F(CardSelectTest, AListCardDroppedOnAFilledSlotSwapsWhenTheBudgetAllows) {
    OwnAll();
    const Ids saved{kFour1, kThree};
    WaveBaseCardSelect* selector = Make(&saved, false, 10);

    // A swap takes two taps: the first on a list card makes it the choice, the second on a slot
    // drops it there.
    selector->OnClickCard(Listed(selector, kSix1));
    selector->OnClickCard(Slot(0));
    EXPECT_THAT(SlotIds(), ElementsAre(kSix1, kThree, 0)) << "6 + 3 fits 10";
    EXPECT_THAT(ListIds(selector), ElementsAre(kFour1, kFour2, kFour3, kSix2)) << "the old card is back in the list";

    // The slots now cost 9. Replacing the 3 with a 6 would give 9 - 3 + 6 = 12, so the drop is
    // refused and the slots stay as they were.
    selector->OnClickCard(Listed(selector, kSix2));
    selector->OnClickCard(Slot(1));
    EXPECT_THAT(SlotIds(), ElementsAre(kSix1, kThree, 0)) << "6 + 6 does not fit 10";
    EXPECT_EQ(selector->_selected.get(), nullptr) << "the drop clears the choice either way";

    // The third slot is empty, so nothing is given back: 9 + 4 = 13 is over the budget of 10.
    selector->OnClickCard(Listed(selector, kFour1));
    selector->OnClickCard(Slot(2));
    EXPECT_THAT(SlotIds(), ElementsAre(kSix1, kThree, 0)) << "13 does not fit either";
}

TEST_F(CardSelectTest, AnEmptySlotTakesTheCardIntoTheFirstFreeSlot) {
    OwnAll();
    const Ids saved{kFour1};
    WaveBaseCardSelect* selector = Make(&saved, false, 20);
    selector->OnClickCard(Listed(selector, kThree));
    // The tap is on the third slot, but the second is also free and is filled first, so the cards
    // stay without a gap.
    selector->OnClickCard(Slot(2));
    EXPECT_THAT(SlotIds(), ElementsAre(kFour1, kThree, 0));
    EXPECT_EQ(SpText(), "7 / 20");
}

TEST_F(CardSelectTest, AutoFillAddsWhatFitsOneCardAtATime) {
    Own({{kSix1, 202}, {kSix2, 202}, {kThree, 203}});
    // An empty list rather than a null pointer; either way a minion selector starts with empty
    // slots, unlike the boss selector, which picks a boss by itself.
    const Ids none;
    WaveBaseCardSelect* selector = Make(&none, false, 10);
    EXPECT_FALSE(ExitEnabled());
    selector->OnClickAutoAdd();
    EXPECT_THAT(SlotIds(), ElementsAre(kSix1, 0, 0)) << "the first card goes at once";
    selector->OnClickCard(Listed(selector, kThree));
    EXPECT_EQ(selector->_selected.get(), nullptr) << "taps wait while the slots fill";
    // Filling goes on over time. The other 6 would make 12 and is skipped, then the 3 makes 9, all
    // within this quarter of a second.
    RunSeconds(0.25f);
    EXPECT_THAT(SlotIds(), ElementsAre(kSix1, kThree, 0)) << "the second 6 is passed over";
    // With 9 of 10 used and no card left that fits, the filling ends by itself although the third
    // slot is still free.
    RunSeconds(0.5f);
    EXPECT_FALSE(selector->IsAutoAdding());
    EXPECT_EQ(SpText(), "9 / 10");
    EXPECT_TRUE(ExitEnabled());
}

TEST_F(CardSelectTest, TheTutorialsFirstCardIsTheOneAtTheWindowsLeftEdge) {
    Own({{kFour1, 201}, {kSix1, 202}, {kThree, 203}});
    // The cards stand at -200, 0 and 200 in a window from -200 to 200 around the list's node.
    WaveBaseCardSelect* selector = Make(nullptr, false, 20, R"({"name": "View", "Widget": {"size": [400, 160]},
        "Panel": {"clips": true, "clipSize": [400, 160]}, "ScrollView": {"movement": "horizontal"},
        "children": [{"name": "List", "Grid": {"cell": [200, 160], "pivot": "center"}}]})");
    // An assertion rather than an expectation, because the next line uses the button that Listed
    // returns and would fail on a null one.
    ASSERT_THAT(ListIds(selector), ElementsAre(kFour1, kSix1, kThree));
    // The first card's centre lies exactly on the window's left edge, at -200, and it still counts
    // as the first one in view.
    EXPECT_EQ(selector->GetFirstCardTr(), Listed(selector, kFour1)->node());
}

TEST_F(CardSelectTest, TheBackKeyFirstDropsTheChoice) {
    OwnAll();
    const Ids saved{kFour1};
    WaveBaseCardSelect* selector = Make(&saved, false, 10);
    // The return value tells whether the key was used: false with nothing chosen, true when a
    // choice was dropped.
    EXPECT_FALSE(selector->OnClickBackKey());
    selector->OnClickCard(Listed(selector, kThree));
    EXPECT_EQ(selector->_selected->cardId, kThree);
    EXPECT_TRUE(selector->OnClickBackKey());
    EXPECT_EQ(selector->_selected.get(), nullptr);
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
