/*
 * Drives the deck controller against a real view and a real data manager, with the outgame
 * controller replaced by callbacks in the fixture. The tests call the controller's click handlers
 * directly, then compare its mode, the player's deck and items, and what the callbacks recorded.
 * The profile is a new player's, loaded from an empty temporary folder, with two cards, one item
 * and a stack of scrolls added. From a card's detail the mode goes on to a waiting placement or to
 * an item's detail, and the locked flag stands for a request that is still out.
 */
#include "core/tables/db_card.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_item.h"
#include "core/tables/db_lv_item.h"
#include "core/tables/db_scroll.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "engine/services/data_folder.h"
#include "engine/services/preferences.h"
#include "engine/ui/components.h"
#include "outgame/collection/components.h"
#include "outgame/collection/deck/deck_ctrl_v2.h"
#include "outgame/collection/deck/deck_view_v2.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/shell/widgets/components.h"
#include "player/data_mngr.h"
#include "player/user.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

using Mode = DeckCtrlV2::Mode;
using testing::ElementsAre;

// The deck screen as the scene builds it: a Wyvel slot and five minion slots, the list, the card's detail with its
// three item slots, and the item's detail.
constexpr std::string_view kScreen = R"({"name": "Deck",
    "DeckViewV2": {"_cardSet": "$Set", "_cardList": "$List", "_cardDetail": "$Detail", "_itemDetail": "$ItemDetail",
                   "_back": "$Back", "_background": "$Background"},
    "children": [
      {"name": "Background", "Widget": {"size": [1920, 1080]}, "EventTrigger": {}, "ButtonHandler": {}},
      {"name": "Back", "Widget": {}, "Button": {}, "ButtonHandler": {}},
      {"name": "Templates", "active": false, "children": [
        {"name": "Cell", "Widget": {}, "Button": {}, "ButtonHandler": {}, "CardViewV2": {"_buttonHandler": "$Templates/Cell"}},
        {"name": "ItemCell", "Widget": {}, "Button": {}, "ButtonHandler": {},
         "ItemViewV2": {"_buttonHandler": "$Templates/ItemCell"}}]},
      {"name": "Set", "CardSetViewV2": {"_slots": ["$W", "$M1", "$M2", "$M3", "$M4", "$M5"], "_cardTemplate": "$Templates/Cell"},
       "children": [{"name": "W", "CardSlotV2": {"_cardType": "wyvel"}}, {"name": "M1", "CardSlotV2": {"_cardType": "normal"}},
                    {"name": "M2", "CardSlotV2": {"_cardType": "normal"}}, {"name": "M3", "CardSlotV2": {"_cardType": "normal"}},
                    {"name": "M4", "CardSlotV2": {"_cardType": "normal"}}, {"name": "M5", "CardSlotV2": {"_cardType": "normal"}}]},
      {"name": "List", "CardListV2": {"_cardGrid": "$List/Grid", "_cardTemplate": "$Templates/Cell"},
       "children": [{"name": "Grid", "Grid": {}}]},
      {"name": "Detail", "CardDetailViewV2": {"_cardView": "$Detail/Card", "_itemSet": "$Detail/Items", "_deckInOut": "$Detail/InOut"},
       "children": [{"name": "Card", "Widget": {}, "CardViewV2": {}},
                    {"name": "InOut", "Widget": {}, "Button": {}, "ButtonHandler": {}},
                    {"name": "Items", "ItemSetViewV2": {"_itemSlots": ["$Weapon", "$Armour", "$Charm"], "_itemTemplate": "$Templates/ItemCell"},
                     "children": [{"name": "Weapon", "ItemSlotV2": {"_itemType": 1}}, {"name": "Armour", "ItemSlotV2": {"_itemType": 2}},
                                  {"name": "Charm", "ItemSlotV2": {"_itemType": 3}}]}]},
      {"name": "ItemDetail", "ItemDetailViewV2": {"_equipUnequip": "$ItemDetail/Off"},
       "children": [{"name": "Off", "Widget": {}, "Button": {}, "ButtonHandler": {}},
                    {"name": "Up", "Widget": {}, "Button": {}, "ButtonHandler": {}}]}]})";

// Instance ids of the profile's cards: the new player's four, then a minion and a Wyvel outside the deck.
constexpr int kLeader = 1, kFirstMinion = 2, kSecondMinion = 3, kThirdMinion = 4, kSpareMinion = 5, kWyvel = 6;
constexpr int kSword = 1;  // On the first minion.

// Owns the controller, while view and data point at components on nodes. A test changes locked,
// deferAnswer or levelUp to steer the callbacks after the controller has been built.
class DeckScreen : public Testing::WorldTest {
protected:
    DeckScreen() {
        RegisterUiComponents();
        RegisterWidgetComponents();
        RegisterCollectionComponents();
        LoadTables();
        // The data folder and the preferences are pointed at the temporary folder before the data
        // manager loads, so the load starts from a new player and not from a profile on the
        // machine.
        EXPECT_EQ(DataFolder::Open(folder.path()), std::nullopt);
        Preferences::Open(folder.path() / "preferences.json");
        data = Node::Create("Data")->AddComponent<DataMngr>();
        data->LoadDataFromLocal();
        User& user = *data->user();
        for (const int cardId : {209, 1001}) {
            user.cards.push_back(std::make_shared<Card>(cardId));
            // The id is the count after the push. The new player has four cards, so these become 5
            // and 6, matching kSpareMinion and kWyvel; a change to the starting cards would shift
            // both.
            user.cards.back()->id = static_cast<int>(user.cards.size());
        }
        auto sword = std::make_shared<Item>(1);
        sword->id = kSword;
        sword->card_id = kFirstMinion;
        // Counted from 1 here, while the controller and view count item slots from 0: this sword
        // is the one opened by OnCardItemClicked(0).
        sword->card_slot = 1;
        user.items.push_back(sword);
        user.scrolls = {Scroll(1, 10)};

        view = Instantiate(Templates::Build("deck", Json::Parse(kScreen).value()))->GetComponent<DeckViewV2>();
        // The profile has to be complete before Enter below shows it. setDeck and unequipItem only
        // record what they are given, so a changed deck or a freed item in the profile is the work
        // of the controller's side and not of these callbacks.
        ctrl = std::make_unique<DeckCtrlV2>(DeckCtrlV2::Args{
            .view = view,
            .onExit = [this](bool forced) { exits.push_back(forced); },
            .isLocked = [this] { return locked; },
            .setDeck = [this](const Ostrevan::Deck& deck) { stored.push_back(deck.cards); },
            .unequipItem = [this](std::shared_ptr<Item> item) { unequipped.push_back(item ? item->id : -1); },
            .levelUpItem = [this](int itemId) { levelUp(itemId); },
        });
        EXPECT_TRUE(ctrl->Enter(false));
    }
    // The tables live outside the fixture and would otherwise still be loaded for the next test.
    ~DeckScreen() override { ClearTables(); }
    void TearDown() override { EXPECT_THAT(log.problems, testing::IsEmpty()); }

    static void LoadTables() {
        LoadTable<DbCard>(R"(id,type,sp
                             101,0,0
                             201,1,10
                             203,1,10
                             207,1,10
                             209,1,10
                             1001,2,0)");
        LoadTable<DbGrade>("id,weight\n1,1\n2,1");
        LoadTable<DbItem>("id,type,stat,statVal\n1,1,1,0.5");
        // The row of the current level holds the price of the next one: going from level 1 to 2
        // takes 3 scrolls and 70 gold.
        LoadTable<DbLvItem>("id,grade,scroll,cost\n0,1,0,0\n1,1,3,70\n2,1,5,90\n3,0,0,0");
        LoadTable<DbScroll>("id,price\n1,10");
    }

    // The list's cell that shows the card, or none.
    CardViewV2* ListCell(int id) const {
        // The list ends at the first null cell. An inactive cell is passed over even if its id
        // matches, so a card whose cell is hidden counts as not listed.
        for (int index = 0; CardViewV2* cell = view->GetCardViewInList(index); ++index) {
            if (cell->id() == id && cell->node()->IsActive()) return cell;
        }
        return nullptr;
    }
    // Returns a copy, so a deck read before an action can be compared with the one after it.
    std::vector<int> ProfileDeck() const { return data->user()->deck.cards; }
    // The item must exist in the profile, as the result is dereferenced without a check.
    Item& Sword() const { return *data->GetUserItem(kSword); }

    // The item level-up as the outgame controller makes it: it answers at once, or later when asked to wait.
    void LevelUpAsTheOutgameDoes(int itemId) {
        data->LevelUpItem(itemId, [this](bool success) {
            // The answer is wrapped up first and run second, so both timings share one path. The
            // controller keeps refusing input until OnLevelUpItemResponse reaches it, whether the
            // level-up succeeded or not.
            answer = [this, success] { ctrl->OnLevelUpItemResponse(success); };
            // The exchange empties answer before the call, so the same answer cannot be run twice.
            if (!deferAnswer) std::exchange(answer, nullptr)();
        });
    }

    TempFolder folder;
    DataMngr* data = nullptr;
    DeckViewV2* view = nullptr;
    std::unique_ptr<DeckCtrlV2> ctrl;
    bool locked = false;
    bool deferAnswer = false;
    std::function<void()> answer;
    std::function<void(int)> levelUp = [this](int itemId) { LevelUpAsTheOutgameDoes(itemId); };
    std::vector<bool> exits;
    std::vector<std::vector<int>> stored;
    std::vector<int> unequipped;
};

TEST_F(DeckScreen, APlacedCardTakesTheSlotsPlaceAndAnotherComesOut) {
    // A 0 is an empty place. Place 0 is the Wyvel slot and places 1 to 5 are for minions.
    ASSERT_THAT(ProfileDeck(), ElementsAre(0, kFirstMinion, kSecondMinion, kThirdMinion, 0, 0));

    ctrl->OnOutDeckCardClicked(ListCell(kSpareMinion));
    EXPECT_EQ(ctrl->mode(), Mode::CardDetail);
    // For a card outside the deck this click only starts the placement; the deck changes when a
    // slot is clicked next.
    ctrl->OnDeckInOutClicked();
    EXPECT_EQ(ctrl->mode(), Mode::CardToDeck);
    ctrl->OnDeckSlotClicked(1);
    EXPECT_EQ(ctrl->mode(), Mode::None);
    EXPECT_THAT(ProfileDeck(), ElementsAre(0, kSpareMinion, kSecondMinion, kThirdMinion, 0, 0));
    ASSERT_THAT(stored, ElementsAre(ProfileDeck()));
    EXPECT_NE(ListCell(kFirstMinion), nullptr) << "the card that was in the slot is listed again";
    EXPECT_EQ(ListCell(kSpareMinion), nullptr);

    // With no placement waiting, a slot click selects the card in that slot instead of replacing
    // it.
    ctrl->OnDeckSlotClicked(3);
    EXPECT_EQ(ctrl->selectedCardId(), kThirdMinion);
    // The selected card is in the deck, so the same click now takes it out at once. Its place
    // becomes 0 and the other cards keep theirs.
    ctrl->OnDeckInOutClicked();
    EXPECT_EQ(ctrl->mode(), Mode::None);
    EXPECT_THAT(ProfileDeck(), ElementsAre(0, kSpareMinion, kSecondMinion, 0, 0, 0));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.back(), ProfileDeck());
    EXPECT_NE(ListCell(kThirdMinion), nullptr);
}

TEST_F(DeckScreen, APlacementThatDoesNotFitChangesNothing) {
    struct Case {
        const char* what;
        int card, slot;
        bool locked;
        Mode after;
    };
    // The first three clicks are refused and end the placement. Under the lock the click is
    // ignored and the placement goes on waiting, hence the different mode.
    for (const Case& test : {Case{"a minion in the Wyvel slot", kSpareMinion, 0, false, Mode::None},
                             Case{"a Wyvel in a minion slot", kWyvel, 4, false, Mode::None},
                             Case{"a slot beyond the deck", kSpareMinion, 6, false, Mode::None},
                             Case{"while a request is out", kSpareMinion, 4, true, Mode::CardToDeck}}) {
        SCOPED_TRACE(test.what);
        const std::vector<int> before = ProfileDeck();
        // Gives each case the same start, and has to be harmless when no placement is waiting, as
        // in the first case.
        ctrl->StopCardToDeck();
        ctrl->OnOutDeckCardClicked(ListCell(test.card));
        ctrl->OnDeckInOutClicked();
        ASSERT_EQ(ctrl->mode(), Mode::CardToDeck);
        // Set only once the placement is waiting, so that the slot click alone meets the lock.
        locked = test.locked;
        ctrl->OnDeckSlotClicked(test.slot);
        locked = false;
        EXPECT_EQ(ctrl->mode(), test.after);
        EXPECT_EQ(ProfileDeck(), before);
        EXPECT_TRUE(stored.empty());
    }
}

TEST_F(DeckScreen, TheLeaderCannotBePlacedAndBackLeavesAWaitingPlacement) {
    // Called directly, without going through the list and the detail, to show that the placement
    // step itself turns the leader down.
    ctrl->ShowAvailableDeckSlot(data->GetUserCard(kLeader));
    EXPECT_EQ(ctrl->mode(), Mode::None);

    ctrl->OnOutDeckCardClicked(ListCell(kWyvel));
    ctrl->OnDeckInOutClicked();
    // One click on back leaves the whole screen even though a placement is waiting; it does not
    // step back to the card's detail first.
    ctrl->OnBackClicked();
    EXPECT_THAT(exits, ElementsAre(false));
    EXPECT_FALSE(ctrl->IsOn());
    EXPECT_FALSE(view->node()->IsActive());
    // Entering again must start clean: the placement left behind is not resumed.
    EXPECT_TRUE(ctrl->Enter(false));
    EXPECT_EQ(ctrl->mode(), Mode::None);
}

TEST_F(DeckScreen, TakingAnItemOffReturnsToTheCardsDetail) {
    ctrl->OnDeckSlotClicked(1);
    ctrl->OnCardItemClicked(0);
    ASSERT_EQ(ctrl->mode(), Mode::ItemDetail);
    EXPECT_EQ(ctrl->selectedItemId(), kSword);

    // While locked, the click must change neither the mode nor the item, and it must not reach
    // unequipItem: the list checked below holds a single entry, from the second click.
    locked = true;
    ctrl->OnItemUnequipClicked();
    EXPECT_EQ(ctrl->mode(), Mode::ItemDetail);
    EXPECT_EQ(Sword().card_id, kFirstMinion);

    locked = false;
    ctrl->OnItemUnequipClicked();
    EXPECT_EQ(ctrl->mode(), Mode::CardDetail);
    EXPECT_THAT(unequipped, ElementsAre(kSword));
    EXPECT_EQ(Sword().card_id, 0);
    // The slot's view remains after the item has gone; it just has no data, which is why the next
    // click on it opens nothing.
    EXPECT_EQ(view->GetCardItemViewInSlot(0)->GetData(), nullptr);
    ctrl->OnCardItemClicked(0);
    EXPECT_EQ(ctrl->mode(), Mode::CardDetail) << "the empty slot opens nothing";
}

TEST_F(DeckScreen, AnItemLevelUpTakesNoClicksUntilItIsAnswered) {
    ctrl->OnDeckSlotClicked(1);
    ctrl->OnCardItemClicked(0);
    // Kept as a difference, so the test does not depend on how much gold a new player starts with.
    const int gold = data->user()->gold;
    deferAnswer = true;
    ctrl->OnItemLevelUpClicked();
    EXPECT_FALSE(ctrl->CanInput());
    // Back would normally leave the item's detail, so an unchanged mode shows that the click was
    // dropped.
    ctrl->OnBackClicked();
    EXPECT_EQ(ctrl->mode(), Mode::ItemDetail);

    ASSERT_TRUE(answer);
    std::exchange(answer, nullptr)();
    EXPECT_TRUE(ctrl->CanInput());
    EXPECT_EQ(ctrl->mode(), Mode::ItemDetail);
    EXPECT_EQ(Sword().level, 2);
    EXPECT_EQ(data->user()->gold, gold - 70);
    // Of the 10 scrolls in the profile, the level 1 row takes 3.
    EXPECT_EQ(data->user()->FindScroll(1)->stack, 7);
}

TEST_F(DeckScreen, ARefusedLevelUpChangesNothing) {
    ctrl->OnDeckSlotClicked(1);
    ctrl->OnCardItemClicked(0);
    // One less than the 70 the level-up costs, which is the nearest amount that must still be
    // refused.
    data->user()->gold = 69;
    // The whole profile is compared as text, so a scroll, level or card changed by a refused
    // request would show up as well as gold.
    const std::string before = data->user()->ToJsonText();
    ctrl->OnItemLevelUpClicked();
    EXPECT_EQ(data->user()->ToJsonText(), before);
    EXPECT_EQ(ctrl->mode(), Mode::ItemDetail);
    EXPECT_TRUE(ctrl->CanInput()) << "the screen takes clicks again";

    // Refused before the data manager is asked, as the outgame controller does for a shortage it reports itself.
    std::vector<int> asked;
    levelUp = [&](int itemId) {
        asked.push_back(itemId);
        // The answer arrives inside the controller's own call to levelUpItem. The controller
        // therefore has to block input before it makes that call; blocking afterwards would leave
        // the screen stuck, and CanInput below would be false.
        ctrl->OnLevelUpItemResponse(false);
    };
    ctrl->OnItemLevelUpClicked();
    EXPECT_THAT(asked, ElementsAre(kSword));
    EXPECT_EQ(data->user()->ToJsonText(), before);
    EXPECT_TRUE(ctrl->CanInput());
}

}  // namespace
}  // namespace Ostrevan::Outgame
