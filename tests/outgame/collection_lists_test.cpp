/*
 * Runs the card and item lists and their cells against a player profile held in memory. Each test
 * fills the profile, builds a list or a single cell from a JSON description, drives it by showing,
 * filtering, updating or hiding, and reads the result back from the nodes: cell names, labels,
 * sprites and active flags. The component types have to be registered before a description is
 * built, which the fixture does for each test. Marks for new cards and items depend on a store in
 * the profile, so tests on them first mark what is already owned as seen.
 */
#include "core/tables/sprite_data.h"
#include "engine/base/format.h"
#include "engine/ui/components.h"
#include "outgame/collection/components.h"
#include "outgame/collection/lists/card_list_v2.h"
#include "outgame/collection/lists/item_list_v2.h"
#include "outgame/collection/lists/item_list_view_v2.h"
#include "outgame/shell/widgets/components.h"
#include "player/card.h"
#include "support/collection_profile.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The profile member is built after the WorldTest base and before the constructor body, and it is
// destroyed before that base.
class CollectionLists : public Testing::WorldTest {
protected:
    CollectionLists() {
        RegisterUiComponents();
        RegisterWidgetComponents();
        RegisterListComponents();
    }
    // A problem in the log fails a test whose own checks all held, so a test that provokes one on
    // purpose has to erase it first.
    void TearDown() override { EXPECT_THAT(log.problems, IsEmpty()); }

    // The flags are a piece of JSON without braces that is put behind the label entry. The comma
    // is written only when there are flags, since with an empty string it would be left dangling.
    CardListV2* MakeCardList(std::string_view flags) {
        Node* list = Testing::MakeList(
            "Card", fmt::format(R"("_cardCountLabel": "$Count"{}{})", flags.empty() ? "" : ", ", flags));
        return list->GetComponent<CardListV2>();
    }
    // By default worn items are listed too; a test that wants them left out passes its own flag.
    ItemListV2* MakeItemList(std::string_view flags = R"("_showCardItems": true)") {
        Node* list =
            Testing::MakeList("Item", fmt::format(R"("_countLabel": "$Count"{}{})", flags.empty() ? "" : ", ", flags));
        return list->GetComponent<ItemListV2>();
    }
    template <class Cell>
    static Cell* MakeCell(const Json& description) {
        return Instantiate(Templates::Build("cell", description))->GetComponent<Cell>();
    }

    // The names of the shown cells, in order.
    static std::vector<std::string> Shown(const GridListV2* list) {
        std::vector<std::string> names;
        for (const Node* cell : list->node()->Find("View/Grid")->Children()) {
            // A child that is switched off is skipped, so a cell the grid keeps without showing it
            // does not count.
            if (cell->IsActive()) names.push_back(cell->Name());
        }
        return names;
    }
    // The instance ids of the shown cells that carry the new mark.
    static std::vector<int> MarkedNew(const GridListV2* list) {
        std::vector<int> ids;
        for (const Node* cell : list->node()->Find("View/Grid")->Children()) {
            if (!cell->IsActive() || !cell->Find("New")->IsActive()) continue;
            // Card and item cells go through the same helper; a null card component means the cell
            // belongs to an item list.
            const CardViewV2* card = cell->GetComponent<CardViewV2>();
            ids.push_back(card ? card->id() : cell->GetComponent<ItemViewV2>()->id());
        }
        return ids;
    }
    static Base_Item MakeItem(int item_id, int grade, int level) {
        Base_Item item;
        item.item_id = item_id;
        item.grade = grade;
        item.level = level;
        return item;
    }
    static std::string CountText(const GridListV2* list) {
        return list->node()->Find("Count")->GetComponent<Label>()->text();
    }

    Testing::CollectionProfile profile;
};

// The leader is 1, the minions 2 to 4 in the deck; 209 is owned twice and 1001 once.
TEST_F(CollectionLists, TheCardListOrdersOwnedCardsAndThenTheMissingOnesByItsFlagsAndFilter) {
    profile.AddCard(209, 1);  // 5
    profile.AddCard(209, 2);  // 6
    profile.AddCard(1001);    // 7
    struct Case {
        const char* flags;
        int filter;
        std::vector<std::string> shown;
    };
    // A name ends in the instance id, and -1 stands for a card that is not owned. Filter 0 keeps
    // both kinds, 1 the Normal cards and 2 the Wyvel ones. The leader disappears under filter 2
    // although its flag is set, and in the last case the flag for Wyvels overrides both filter 1
    // and the leader flag.
    const Case cases[] = {
        {R"("_showLeader": true, "_showGrayMinions": true)",
         0,
         {"Leader 101 1", "Normal 209 6", "Normal 209 5", "Wyvel 1001 7", "Normal 211 -1", "Wyvel 1002 -1",
          "Wyvel 1003 -1"}},
        {R"("_showLeader": true)", 1, {"Leader 101 1", "Normal 209 6", "Normal 209 5"}},
        {R"("_showLeader": true, "_showGrayMinions": true)", 2, {"Wyvel 1001 7", "Wyvel 1002 -1", "Wyvel 1003 -1"}},
        {R"("_showDeckCards": true, "_showGrayMinions": true)",
         1,
         {"Normal 201 2", "Normal 203 3", "Normal 207 4", "Normal 209 6", "Normal 209 5", "Normal 211 -1"}},
        {R"("_showWyvelsOnly": true, "_showLeader": true, "_showGrayMinions": true)",
         1,
         {"Wyvel 1001 7", "Wyvel 1002 -1", "Wyvel 1003 -1"}},
    };
    for (const Case& test : cases) {
        CardListV2* list = MakeCardList(test.flags);
        list->ShowList();
        list->OnFilterClicked(test.filter);
        EXPECT_THAT(Shown(list), ElementsAreArray(test.shown)) << test.flags << " filter " << test.filter;
        // Each case needs a list of its own, because the flags are fixed in the description it is
        // built from.
        Destroy(list->node());
    }
}

TEST_F(CollectionLists, AFilterClickTellsWhetherTheFilterChanged) {
    CardListV2* list = MakeCardList(R"("_showLeader": true)");
    std::vector<bool> changed;
    // Only the second handler is set. It is called for each filter click, also when the same
    // filter is clicked again, and its argument tells the two apart: 2, 2, 0 gives true, false,
    // true.
    list->SetClickHandlers(
        nullptr, [&](bool change) { changed.push_back(change); }, nullptr, nullptr, nullptr, nullptr);
    list->ShowList();
    list->OnFilterClicked(2);
    list->OnFilterClicked(2);
    list->OnFilterClicked(0);
    EXPECT_THAT(changed, ElementsAre(true, false, true));
}

TEST_F(CollectionLists, ACardKeepsItsNewMarkWhileTheListIsShownAndTheStoreIsWrittenOnce) {
    // This has to come before the new card is added; otherwise the starting cards would carry the
    // mark as well.
    profile.SeeAll();
    const int fresh = profile.AddCard(209);
    CardListV2* list = MakeCardList(R"("_showLeader": true)");
    list->ShowList();
    EXPECT_THAT(MarkedNew(list), ElementsAre(fresh));
    // The store already lists the card as seen while its cell still shows the mark, so the list
    // must remember the mark by itself and not ask the store again on a rebuild. Not being dirty
    // means that the change was already written.
    EXPECT_FALSE(profile.data->cachedCards->IsDirty());
    EXPECT_TRUE(profile.data->cachedCards->Contains(fresh)) << "seen at its first showing";

    // Both calls rebuild the shown cells, and neither may drop the mark.
    list->UpdateList(false);
    list->OnFilterClicked(1);
    EXPECT_THAT(MarkedNew(list), ElementsAre(fresh));

    // Hiding ends the showing: the next one goes by the store, which has known the card since the
    // first.
    list->HideList();
    list->ShowList();
    EXPECT_THAT(MarkedNew(list), IsEmpty());
}

TEST_F(CollectionLists, TheCardCountTurnsRedAtTheLimit) {
    CardListV2* list = MakeCardList("");
    const Label* count = list->node()->Find("Count")->GetComponent<Label>();
    // The starting profile holds 4 cards. With a limit of 5 the label reads 4 / 5 in the default
    // colour, with 4 it reads 4 / 4 in another one. The second pass shows the same list again
    // without hiding it, so the limit has to be read at each showing.
    for (const int limit : {5, 4}) {
        LoadTable<DbIngameRule>(fmt::format("id,value\n5,{}", limit));
        list->ShowList();
        EXPECT_EQ(count->text(), fmt::format("4 / {}", limit));
        EXPECT_EQ(count->color() == Color(), limit == 5) << "white below the limit, red at it";
    }
}

// A card that a mix or a cloud load took out of the profile is no longer read through its cell.
TEST_F(CollectionLists, ACardCellLetsGoOfACardThatLeftTheProfile) {
    const int wyvel = profile.AddCard(1001);
    const int mate = profile.AddCard(1001);
    CardViewV2* cell = MakeCell<CardViewV2>(Testing::CardCell());
    cell->Set(wyvel, nullptr, false);
    ASSERT_EQ(cell->GetData(), profile.data->GetUserCard(wyvel));
    // Equip is seen active before the mix, so its being off afterwards is a real change and not
    // just the state the cell started in.
    cell->ShowButtons();
    EXPECT_TRUE(cell->node()->Find("Buttons/Equip")->IsActive());

    profile.data->MixCards(wyvel, mate, nullptr);
    EXPECT_EQ(cell->GetData(), nullptr);
    // Both calls run on a cell whose card is gone and must cope with GetData returning null.
    cell->UpdateItems();
    cell->ShowButtons();
    EXPECT_FALSE(cell->node()->Find("Buttons/Equip")->IsActive()) << "the cell offers nothing for a card it lacks";
    EXPECT_FALSE(cell->node()->Find("Buttons/Unequip")->IsActive());
}

// Cells keep the pictures they drew while what they show stays the same; every change of content redraws them.
TEST_F(CollectionLists, ACellRedrawsItsPicturesWhenWhatItShowsChanges) {
    SpriteData::instance()->cardAtlas = SpriteData::instance()->itemAtlas = std::make_shared<Atlas>();
    // A disabled sprite is reported as hidden whatever name it still holds, so a leftover name
    // does not pass for a drawn picture.
    const auto shown = [](const Component* cell, const char* name) {
        const Sprite* sprite = cell->node()->Find(name)->GetComponent<Sprite>();
        return sprite->IsEnabled() ? sprite->spriteName() : "(hidden)";
    };
    const int wyvel = profile.AddCard(1001);
    CardViewV2* card = MakeCell<CardViewV2>(Testing::CardCell());
    // The cell first shows card 1001 as not owned, then an owned copy of the same card. The card
    // id is equal in both, so it cannot alone decide whether a redraw is needed.
    card->SetCardId(1001, true);
    EXPECT_EQ(shown(card, "Frame"), "item_frame_off");
    card->Set(wyvel, nullptr, false);
    EXPECT_EQ(shown(card, "Frame"), "item_frame");
    // An id of -1 empties the cell. It must also forget what it drew, or the next call would take
    // the card for unchanged and leave the frame hidden.
    card->Set(-1, nullptr, false);
    EXPECT_EQ(shown(card, "Frame"), "(hidden)");
    card->Set(wyvel, nullptr, false);
    EXPECT_EQ(shown(card, "Frame"), "item_frame") << "a cell that was empty draws the same card again";

    const int sword = profile.AddItem(1, 1);
    ItemViewV2* item = MakeCell<ItemViewV2>(Testing::ItemCell());
    item->Set(sword, nullptr);
    const std::string firstGrade = shown(item, "IconBg");
    // The grade is changed in the record itself, so the second Set gets the same id and the same
    // item. A cell that compared only those would keep the old background.
    profile.data->GetUserItem(sword)->grade = 2;
    item->Set(sword, nullptr);
    EXPECT_NE(shown(item, "IconBg"), firstGrade);
    item->ShowEmpty();
    const std::string empty = shown(item, "IconBg");
    item->Set(sword, nullptr);
    EXPECT_NE(shown(item, "IconBg"), empty);
    EXPECT_NE(shown(item, "IconBg"), "(hidden)");
    // Just this exact message is dropped, so TearDown still fails on any other problem.
    std::erase(log.problems, R"(No sprite "_off")");  // The table here gives the cards no icon.
}

// The game server may name an item that the table lacks; its type is 0 and it has no slot.
TEST_F(CollectionLists, AnotherPlayersCardShowsItsItemsByTypeAndSkipsUnknownOnes) {
    CardViewV2* cell = MakeCell<CardViewV2>(Testing::CardCell());
    std::vector<Handle<ItemViewV2>> views;
    // The index in this vector is the slot: the views are handed to the card cell, which fills
    // them from the items of the card.
    for (int slot = 0; slot < 3; ++slot) views.emplace_back(MakeCell<ItemViewV2>(Testing::ItemCell()));
    cell->SetItemViews(views);

    Multiplay_Card card(Card(201, 2));
    card.level = 7;
    // Item 2 comes first in the list but lands in the second view, so the place follows from its
    // type and not from its position. Item 99 must leave all the views alone.
    card.items = {MakeItem(2, 3, 4), MakeItem(99, 1, 1)};
    cell->Set(&card);
    // The card is passed by pointer and not by an id from the profile, so the name ends in -1 as
    // for a card that is not owned.
    EXPECT_EQ(cell->node()->Name(), "Normal 201 -1");
    EXPECT_EQ(cell->node()->Find("Level")->GetComponent<Label>()->text(), "Lv  7");
    EXPECT_FALSE(views[0]->IsIconBgOn());
    EXPECT_EQ(views[1]->node()->Find("Level")->GetComponent<Label>()->text(), "Lv 4/30");
    EXPECT_FALSE(views[2]->IsIconBgOn());
}

TEST_F(CollectionLists, TheItemListFiltersByTypeAndLeavesOutTheTopGradeWithoutChangingTheCount) {
    profile.SeeAll();
    const int sword = profile.AddItem(1, 1, 5);
    const int shield = profile.AddItem(2, 2);
    const int topSword = profile.AddItem(1, 3);
    const int ring = profile.AddItem(3);
    // Written straight into the first record, which is the sword because it was added first.
    profile.user().items.front()->card_id = 2;  // The sword is worn.
    // The first call ran before these four items existed, so they have to be marked as seen
    // separately.
    profile.SeeAll();

    ItemListV2* list = MakeItemList(R"("_showCardItems": false)");
    list->ShowList(false);
    // Three of four items are shown, yet the count stays at 4, because it tells what is owned and
    // not what is listed.
    EXPECT_THAT(Shown(list).size(), 3) << "the worn sword is left out";
    EXPECT_EQ(CountText(list), "4/200");

    Destroy(list->node());
    list = MakeItemList();
    // True leaves out the sword of grade 3. The worn one is back, since this list shows worn
    // items, and the shield of grade 2 stands before it.
    list->ShowList(true);
    std::vector<int> ids;
    // The loop relies on GetItemView returning null past the last shown cell.
    for (int index = 0; ItemViewV2* cell = list->GetItemView(index); ++index) ids.push_back(cell->id());
    EXPECT_THAT(ids, ElementsAre(shield, sword, ring));
    EXPECT_EQ(CountText(list), "4/200");

    list->OnFilterClicked(1);
    // Both swords pass filter 1, so a single cell proves that the choice made in ShowList still
    // holds after a filter click.
    EXPECT_THAT(Shown(list).size(), 1);
    EXPECT_EQ(list->GetItemView(0)->id(), sword);
    EXPECT_NE(sword, topSword);
}

TEST_F(CollectionLists, AnItemKeepsItsNewMarkWhileTheListIsOpen) {
    profile.SeeAll();
    const int fresh = profile.AddItem(2);
    ItemListV2* list = MakeItemList();
    list->ShowList(false);
    EXPECT_THAT(MarkedNew(list), ElementsAre(fresh));
    // The rebuild comes after the item was stored as seen and must still keep the mark, as in the
    // card list.
    list->UpdateList(false);
    EXPECT_THAT(MarkedNew(list), ElementsAre(fresh));
    EXPECT_TRUE(profile.data->cachedItems->Contains(fresh));
    list->HideList();
    list->ShowList(false);
    EXPECT_THAT(MarkedNew(list), IsEmpty());
}

// Breaking an item up, using it in a compose or loading another profile takes the record away from its cell.
TEST_F(CollectionLists, AnItemCellLetsGoOfAnItemThatLeftTheProfile) {
    const int item = profile.AddItem(1);
    // Item records name the card that wears them; this is what switches the badge on.
    profile.data->GetUserItem(item)->card_id = 2;
    ItemViewV2* cell = MakeCell<ItemViewV2>(Testing::ItemCell());
    cell->Set(item, nullptr);
    EXPECT_TRUE(cell->node()->Find("Badge")->IsActive());

    profile.data->RemoveItem({profile.data->GetUserItem(item)});
    EXPECT_EQ(cell->GetData(), nullptr);
    // With no record left the badge has to be switched off actively, because it was on from the
    // earlier Set.
    cell->ShowEquippedCard();
    EXPECT_FALSE(cell->node()->Find("Badge")->IsActive());
}

TEST_F(CollectionLists, AnItemCellWritesItsLevelInItsFormat) {
    const struct {
        const char* format;
        int grade;
        const char* text;
    } cases[] = {{"lvCurMax", 2, "Lv 3/20"}, {"lvCurMax", 4, "Lv 3"}, {"lvCur", 2, "Lv 3"}, {"cur", 2, "3"}};
    for (const auto& test : cases) {
        Json description = Testing::ItemCell();
        // The format is part of the cell description, so it is swapped in the JSON text before the
        // cell is built. The quotes belong to the searched text, so only the whole word is
        // replaced.
        ItemViewV2* cell = MakeCell<ItemViewV2>(
            *Json::Parse(ReplaceAll(description.Dump(), R"("lvCurMax")", fmt::format(R"("{}")", test.format))));
        const Base_Item item = MakeItem(1, test.grade, 3);
        cell->Set(&item);
        EXPECT_EQ(cell->node()->Find("Level")->GetComponent<Label>()->text(), test.text) << test.format;
    }
}

TEST_F(CollectionLists, APurchasedItemListSortsTheCallersItemsAndKeepsSpareCellsEmpty) {
    // Doubled braces come out as single ones in the formatted text; the one plain pair takes the
    // cell description, which becomes the child that the template entry refers to.
    ItemListViewV2* view = Instantiate(Templates::Build("bought", *Json::Parse(fmt::format(
                                                                      R"({{"ItemListViewV2": {{"_grid": "$Grid",
        "_itemTemplate": "$Cell"}}, "children": [{{"name": "Grid", "Grid": {{}}}}, {}]}})",
                                                                      Testing::ItemCell().Dump()))))
                               ->GetComponent<ItemListViewV2>();
    std::vector<int> asked;
    view->SetClickHandlers(nullptr, nullptr, [&](int id) { asked.push_back(id); });
    std::vector<Item> five;
    // The grades arrive as 1, 3, 2, 3, 1, and the ids follow them as 11, 13, 12, 13, 11.
    for (const int grade : {1, 3, 2, 3, 1}) five.emplace_back(grade == 3 ? 2 : 1, grade).id = 10 + grade;
    view->Set(five);
    // Set sorts the vector it is given, so the caller sees its own items in the new order, highest
    // grade first.
    EXPECT_EQ(five.front().grade, 3);
    EXPECT_EQ(five.back().grade, 1);

    std::vector<Item> three(3, Item(3, 1));
    // Three items after five: the grid keeps its five cells, and the last two are emptied instead
    // of removed.
    view->Set(three);
    const Node* grid = view->node()->Find("Grid");
    ASSERT_EQ(grid->ChildCount(), 5);
    EXPECT_TRUE(grid->Child(4)->IsActive()) << "an empty cell stays visible";
    EXPECT_FALSE(grid->Child(4)->GetComponent<ItemViewV2>()->IsIconBgOn());
    // A click on an empty cell is passed on with the id -1. Index 9 has no cell, and the handler
    // is not called for it.
    view->OnItemClicked(4);
    view->OnItemClicked(9);
    EXPECT_THAT(asked, ElementsAre(-1));
}

// A hundred cards and a hundred items, as a player late in the game holds.
TEST_F(CollectionLists, BigListsScrollAndRebuildThroughTheSameCells) {
    // With the 4 cards of the starting profile this makes 100, so 99 is the last index in both
    // lists.
    for (int index = 0; index < 96; ++index) profile.AddCard(index % 2 ? 209 : 1001, 1 + index % 3);
    for (int index = 0; index < 100; ++index) profile.AddItem(1 + index % 3, 1 + index % 3, index);
    profile.SeeAll();
    CardListV2* cards = MakeCardList(R"("_showLeader": true, "_showDeckCards": true)");
    ItemListV2* items = MakeItemList();
    cards->ShowList();
    items->ShowList(false);
    RunFrames(2);

    for (GridListV2* list : std::initializer_list<GridListV2*>{cards, items}) {
        std::vector<Node*> cells;
        for (int index = 0; Node* cell = list->GetItem(index); ++index) cells.push_back(cell);
        ASSERT_GE(cells.size(), 100u);
        const Node* grid = list->node()->Find("View/Grid");
        // Counted after the first fill, so an equal count later means that no nodes were added on
        // balance.
        const int nodes = world.NodeCount();

        list->MoveTo(99);
        RunSeconds(1);
        const float scrolled = grid->Parent()->LocalPosition().y;
        EXPECT_GT(scrolled, 1000) << "the view moved down to the last cells";
        // The calls go through the concrete lists because ShowList takes an argument in one and
        // none in the other.
        if (list == cards)
            cards->UpdateList(false);
        else
            items->UpdateList(false);
        RunSeconds(1);
        // Compared exactly: a rebuild may not move the view even by a fraction.
        EXPECT_EQ(grid->Parent()->LocalPosition().y, scrolled) << "a rebuild keeps the place";
        EXPECT_EQ(world.NodeCount(), nodes) << "no cell was made";
        // Equal counts could also come from cells destroyed and made anew; comparing the pointers
        // shows that each index kept its own node.
        for (int index = 0; index < static_cast<int>(cells.size()); ++index)
            EXPECT_EQ(list->GetItem(index), cells[index]);

        // Hiding and showing again must end at the same node count, so a list that made fresh
        // cells on top of its old ones would fail here.
        if (list == cards) {
            cards->HideList();
            cards->ShowList();
        } else {
            items->HideList();
            items->ShowList(false);
        }
        EXPECT_EQ(world.NodeCount(), nodes) << "the pool gave the cells back";
    }
}

}  // namespace
}  // namespace Ostrevan::Outgame
