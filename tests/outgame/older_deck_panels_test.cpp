/*
 * Builds panels from JSON descriptions and drives them through their click handlers against a
 * local player profile, then compares what the cells show with what the profile holds. The fixture
 * sets up tables, a temporary data folder, a DataMngr and a hub that counts locks; a test may
 * alter the profile before it makes its panel. In the deck tests a click on a list cell selects a
 * card and a click on a slot cell places it. The profile keeps the Wyvel in deck entry 0 while the
 * panel shows it in S5, so S0 to S4 stand for entries 1 to 5.
 */
#include "battle/setup/records/shared_system_data.h"
#include "core/tables/db_card.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "engine/services/data_folder.h"
#include "engine/services/preferences.h"
#include "engine/ui/components.h"
#include "engine/ui/label.h"
#include "outgame/collection/components.h"
#include "outgame/collection/deck/character_mode.h"
#include "outgame/collection/deck/deck_mode.h"
#include "outgame/collection/deck/deck_slot.h"
#include "outgame/collection/deck/defense_key_up_fx.h"
#include "outgame/collection/deck/troop_mode.h"
#include "outgame/collection/legacy/card_button.h"
#include "outgame/older_panels.h"
#include "outgame/shell/widgets/components.h"
#include "player/data_mngr.h"
#include "player/user.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

// Instance ids: the new player's leader and three minions in the deck, then a minion and two Wyvels outside it.
constexpr int kLeader = 1, kFirstMinion = 2, kSpareMinion = 5, kWyvel = 6, kOtherWyvel = 7;

class OlderPanels : public Ostrevan::Testing::WorldTest {
protected:
    OlderPanels() {
        RegisterUiComponents();
        RegisterWidgetComponents();
        RegisterCollectionComponents();
        IOutgameHub::instance = &hub;
        LoadTable<DbCard>(R"(id,type,sp
                             101,0,0
                             201,1,10
                             203,1,10
                             207,1,10
                             209,1,10
                             211,1,10
                             1001,2,0
                             2001,3,0)");
        // The tables and the new temporary folder have to be in place before LoadDataFromLocal, so
        // that each test starts from a new player's profile.
        EXPECT_EQ(DataFolder::Open(folder.path()), std::nullopt);
        Preferences::Open(folder.path() / "preferences.json");
        data = Node::Create("Data")->AddComponent<DataMngr>();
        data->LoadDataFromLocal();
        // The push comes before the id is taken from the size, so an id equals the card's position
        // counted from 1. The new profile holds four cards, which gives 5, 6 and 7 for the named
        // constants and 8 for the boss 2001.
        for (const int cardId : {209, 1001, 1001, 2001}) {
            data->user()->cards.push_back(std::make_shared<Card>(cardId));
            data->user()->cards.back()->id = static_cast<int>(data->user()->cards.size());
        }
    }
    ~OlderPanels() override {
        // The static pointer refers to a member of this fixture and would dangle once the fixture
        // is gone.
        IOutgameHub::instance = nullptr;
        ClearTables();
    }

    // A logged problem fails the test even when its own expectations hold.
    void TearDown() override { EXPECT_THAT(log.problems, testing::IsEmpty()); }

    // The component may sit below the root: the deck panel is on the child Deck, while root stays
    // at Panel.
    template <class T>
    T* Make(std::string_view description) {
        root = Instantiate(Templates::Build("made", Json::Parse(description).value()));
        return root->GetComponentInChildren<T>(true);
    }

    // The cell template lies under an inactive node beside the panel, so lookups that start from
    // the panel's node do not meet it. The order of _deckSlots is the order on screen.
    DeckMode* MakeDeckPanel() {
        return Make<DeckMode>(R"({"name": "Panel", "children": [
            {"name": "Templates", "active": false, "children": [
                {"name": "Cell", "Widget": {"size": [120, 160]}, "Button": {}, "CardButton": {"button": "$Templates/Cell"}}]},
            {"name": "Deck", "DeckMode": {"_deckSlots": ["$S0", "$S1", "$S2", "$S3", "$S4", "$S5"], "_cardGrid": "$Cards",
                                           "_cardTemplate": "$Templates/Cell", "_cardInfo": "$Info", "_exitButton": "$Exit"},
             "children": [{"name": "S0", "DeckSlot": {}}, {"name": "S1", "DeckSlot": {}}, {"name": "S2", "DeckSlot": {}},
                          {"name": "S3", "DeckSlot": {}}, {"name": "S4", "DeckSlot": {}}, {"name": "S5", "DeckSlot": {}},
                          {"name": "Cards", "Grid": {}},
                          {"name": "Exit", "Widget": {}, "Button": {}},
                          {"name": "Info", "CardInfo": {}}]}]})");
    }

    // The instance ids that the list's shown cells hold, in order; a card not owned shows as minus its table id.
    static std::vector<int> Listed(const Node* grid) {
        std::vector<int> ids;
        for (const Node* cell : grid->Children()) {
            const auto* button = cell->GetComponent<CardButton>();
            // The sign keeps instance ids and table ids apart: an unowned card 211 gives -211,
            // while owned card 5 gives 5.
            if (button && cell->IsActive()) ids.push_back(button->id() > 0 ? button->id() : -button->card_id());
        }
        return ids;
    }
    // Gives null when no shown cell holds the id, which is also how a test can tell that a card
    // has left the list.
    static CardButton* ListCell(const Node* grid, int id) {
        for (const Node* cell : grid->Children()) {
            auto* button = cell->GetComponent<CardButton>();
            if (button && cell->IsActive() && button->id() == id) return button;
        }
        return nullptr;
    }
    // The description gives the slots no cell, so this works only after the panel has filled in
    // cardButton.
    static CardButton* SlotCell(DeckMode* panel, int slot) {
        return panel->node()->Find(fmt::format("S{}", slot))->GetComponent<DeckSlot>()->cardButton;
    }
    // Entries are in the profile's own order, Wyvel first, and 0 marks an empty one.
    std::vector<int> ProfileDeck() const { return data->user()->deck.cards; }

    Testing::LockingHub hub;
    TempFolder folder;
    DataMngr* data = nullptr;
    Node* root = nullptr;
};

// The new deck is {0, 2, 3, 4, 0, 0}. Entry 0 is empty, so S5 shows -1, and S0 shows card 2 from
// entry 1.
TEST_F(OlderPanels, TheDeckPanelShowsItsWyvelSlotLastAndPutsCardsInByTheirType) {
    DeckMode* panel = MakeDeckPanel();
    const Node* grid = panel->node()->Find("Cards");
    EXPECT_THAT(Listed(grid), ElementsAre(kSpareMinion, kWyvel, kOtherWyvel)) << "without the leader and bosses";
    EXPECT_EQ(SlotCell(panel, 0)->id(), kFirstMinion);
    EXPECT_EQ(SlotCell(panel, 5)->id(), -1) << "the deck has no Wyvel";

    panel->OnClickCard(ListCell(grid, kSpareMinion));
    EXPECT_EQ(panel->selected()->id(), kSpareMinion);
    panel->OnClickCard(SlotCell(panel, 5));
    EXPECT_EQ(panel->selected()->id(), kSpareMinion) << "a minion does not go into the Wyvel slot";
    // S0 is entry 1, so card 5 replaces card 2 there, and card 2 returns to the list.
    panel->OnClickCard(SlotCell(panel, 0));
    EXPECT_EQ(panel->selected(), nullptr);
    EXPECT_THAT(ProfileDeck(), ElementsAre(0, kSpareMinion, 3, 4, 0, 0));
    EXPECT_EQ(SlotCell(panel, 0)->id(), kSpareMinion);
    EXPECT_THAT(Listed(grid), ElementsAre(kFirstMinion, kWyvel, kOtherWyvel));
    // The hub adds one for a lock and takes one off for an unlock, so a lock left behind would
    // show as 1.
    EXPECT_EQ(hub.locked, 0) << "the answer gave the mode change back";

    panel->OnClickCard(ListCell(grid, kWyvel));
    panel->OnClickCard(SlotCell(panel, 5));
    EXPECT_THAT(ProfileDeck(), ElementsAre(kWyvel, kSpareMinion, 3, 4, 0, 0));
}

// False tells the caller that the key was not used; with a card selected, the key clears the
// selection and is used up.
TEST_F(OlderPanels, TheDeckPanelsBackKeyTakesOnlyASelection) {
    DeckMode* panel = MakeDeckPanel();
    EXPECT_FALSE(panel->OnClickBackKey());
    panel->OnClickCard(ListCell(panel->node()->Find("Cards"), kWyvel));
    EXPECT_TRUE(panel->OnClickBackKey());
    EXPECT_EQ(panel->selected(), nullptr);

    int exits = 0;
    panel->SetExitHandler([&] { ++exits; });
    // The handler only counts and does not hide the panel, so it is the panel itself that ignores
    // the second click.
    panel->OnClickExit();
    panel->OnClickExit();
    EXPECT_EQ(exits, 1);
    panel->OnClickCard(ListCell(panel->node()->Find("Cards"), kWyvel));
    EXPECT_EQ(panel->selected(), nullptr) << "clicks wait until the panel is shown again";
}

// With two entries, entry 0 goes to S5 and entry 1 to S0; S1 to S4 would need entries 2 to 5,
// which do not exist.
TEST_F(OlderPanels, AShortDeckShowsItsMissingSlotsEmpty) {
    data->user()->deck.cards = {kWyvel, kFirstMinion};
    DeckMode* panel = MakeDeckPanel();
    EXPECT_EQ(SlotCell(panel, 5)->id(), kWyvel);
    EXPECT_EQ(SlotCell(panel, 0)->id(), kFirstMinion);
    for (int slot = 1; slot < 5; ++slot) EXPECT_EQ(SlotCell(panel, slot)->id(), -1) << slot;

    panel->OnClickCard(ListCell(panel->node()->Find("Cards"), kSpareMinion));
    panel->OnClickCard(SlotCell(panel, 3));
    // S3 stands for entry 4, past the end of this deck, so the deck is neither changed nor
    // lengthened and the card stays in the list.
    EXPECT_THAT(ProfileDeck(), ElementsAre(kWyvel, kFirstMinion));
    EXPECT_EQ(SlotCell(panel, 3)->id(), -1);
    EXPECT_NE(ListCell(panel->node()->Find("Cards"), kSpareMinion), nullptr);
}

// Unlike the deck panel's list, this one includes the leader and the cards in the deck. Card 211
// is the only minion without an instance; the boss, instance 8, is left out.
TEST_F(OlderPanels, TheTroopListShowsWhatIsNotOwnedBeforeTheWyvels) {
    auto* troop = Make<TroopMode>(R"({"name": "Panel", "children": [
        {"name": "Templates", "active": false, "children": [
            {"name": "Cell", "Widget": {}, "Button": {}, "CardButton": {"button": "$Templates/Cell"}}]},
        {"name": "Troop", "TroopMode": {"_cardGrid": "$Cards", "_cardTemplate": "$Templates/Cell"},
         "children": [{"name": "Cards", "Grid": {}}]}]})");
    const Node* grid = troop->node()->Find("Cards");
    EXPECT_THAT(Listed(grid), ElementsAre(kLeader, 2, 3, 4, kSpareMinion, -211, kWyvel, kOtherWyvel));
    troop->UpdateCards(TroopMode::Filter::Wyvel);
    EXPECT_THAT(Listed(grid), ElementsAre(kWyvel, kOtherWyvel));
}

TEST_F(OlderPanels, TheNewCardBadgeFollowsTheCountEverySecond) {
    hub.newCards = 2;
    auto* panel = Make<CharacterMode>(R"({"CharacterMode": {"newUnit": "$New"},
        "children": [{"name": "New", "Label": {}}]})");
    RunFrames();
    const Label* badge = panel->newUnit;
    EXPECT_TRUE(badge->node()->IsActive());
    EXPECT_EQ(badge->text(), "2");
    hub.newCards = 0;
    // Slightly more than one second, so that a refresh is due whatever the frame steps.
    RunSeconds(1.1f);
    EXPECT_FALSE(badge->node()->IsActive());
}

// The two waits add up to 2.1 seconds: the gain is still visible after 1 second and hidden by the
// end.
TEST_F(OlderPanels, TheKeyGainRisesAndIsGoneAfterItsTime) {
    auto* fx = Make<DefenseKeyUpFx>(R"({"DefenseKeyUpFx": {"_widgetRoot": "$Root", "_keyCountLabel": "$Root"},
        "children": [{"name": "Root", "Label": {}}]})");
    const Node* shown = root->Find("Root");
    EXPECT_FALSE(shown->IsActive());
    fx->Show(3);
    EXPECT_EQ(shown->GetComponent<Label>()->text(), "+3");
    RunSeconds(1);
    EXPECT_TRUE(shown->IsActive());
    RunSeconds(1.1f);
    EXPECT_FALSE(shown->IsActive());
    EXPECT_EQ(DefenseKeyUpFx::GetCurveVal(-1, 0.5f), 0);
}

}  // namespace
}  // namespace Ostrevan::Outgame
