/*
 * Tests the collection's card widgets against a small profile and hand-written tables. Each test
 * builds a node tree from a JSON description with Make, changes the profile, calls the view under
 * test and reads labels, colours and active flags back by node name. The views read the profile
 * and tables through shared game data, so a change to either shows only after the view is set or
 * updated again. Expected numbers come from the tables loaded in the fixture's constructor.
 */
#include "core/components.h"
#include "core/tables/db_ability.h"
#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_item.h"
#include "core/tables/db_lv_ability.h"
#include "core/tables/db_lv_unit.h"
#include "core/tables/db_stat.h"
#include "core/tables/db_unit.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "engine/services/data_folder.h"
#include "engine/ui/components.h"
#include "engine/ui/toggle.h"
#include "outgame/collection/cards/abil_level_up_view_v2.h"
#include "outgame/collection/cards/card_compose_view_v2.h"
#include "outgame/collection/cards/card_detail_view_v2.h"
#include "outgame/collection/cards/card_level_up_view_v2.h"
#include "outgame/collection/cards/card_set_view_v2.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/cards/card_stat_list_v2.h"
#include "outgame/collection/cards/token_bar_v2.h"
#include "outgame/collection/cards/token_list_view_v2.h"
#include "outgame/collection/components.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/shell/widgets/components.h"
#include "player/card_stat_calc.h"
#include "player/data_mngr.h"
#include "player/sprint.h"
#include "player/user.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

// A fresh profile with one minion card (201) of instance id 50, whose unit 2 has two skills with icons.
class CardViews : public Testing::WorldTest {
protected:
    // The id of the owned card, not its row in the card table, which is 201.
    static constexpr int kCard = 50;

    // Components are registered before any description that names them is built, and the data
    // folder is opened before the profile is loaded from it. Gold and the card are added last
    // because user() needs a loaded profile.
    CardViews() {
        RegisterUiComponents();
        RegisterCoreComponents();
        RegisterWidgetComponents();
        RegisterCardComponents();
        RegisterListComponents();
        LoadTable<DbCard>(R"(id,type,sp,uIds,ability1_id,ability2_id
                             201,1,10,2,11,12
                             1001,2,0,3,11,12)");
        LoadTable<DbUnit>("id,hp,atk,hp_up,atk_up,skill_1,skill_2\n2,100,20,0.1,0.1,31,32\n3,300,5,0,0,0,0");
        LoadTable<DbCardSkill>("id,showInfo,level\n31,1,1\n32,1,2");
        // A row holds the price of leaving its level, so going from 2 to 3 costs 20 tokens and
        // 12,000 gold. The last row costs nothing and marks level 3 as the top; the ability table
        // below follows the same pattern.
        LoadTable<DbLvUnit>("id,token,gold\n1,10,100\n2,20,12000\n3,0,0");
        LoadTable<DbLvAbility>("id,token,gold\n1,5,50\n2,8,70\n3,0,0");
        LoadTable<DbAbility>("id,stat,basicValue,addValue,name,description\n11,0,0,0,901,902\n12,0,0,0,901,902");
        // On the card used here, item 1 takes attack from 20 to 15, a quarter less, and item 2
        // takes the summon cost from 10 to 7.
        LoadTable<DbItem>("id,type,stat,statVal\n1,1,2,-0.25\n2,2,14,3");
        LoadTable<DbStat>("id,name\n1,903\n2,904");
        LoadTexts("id,english\n901,Fury\n902,Attack {0:P0}\n903,HP\n904,Attack");
        EXPECT_EQ(DataFolder::Open(folder.path()), std::nullopt);
        data = Node::Create("Data")->AddComponent<DataMngr>();
        data->LoadDataFromLocal();
        user().gold = 1000;
        auto card = std::make_shared<Card>(201);
        card->id = kCard;
        user().cards.push_back(card);
    }
    ~CardViews() override { ClearTables(); }
    // Each test also fails if a problem was logged while it ran, even when its own checks pass.
    void TearDown() override { EXPECT_THAT(log.problems, testing::IsEmpty()); }

    template <class T>
    T* Make(std::string_view description) {
        // Each call replaces root, which LabelOf and On search, so they see only the tree built
        // last. The component is looked for in inactive nodes too, since several views start
        // closed.
        root = Instantiate(Templates::Build("made", Json::Parse(description).value()));
        return root->GetComponentInChildren<T>(true);
    }
    User& user() { return *data->user(); }
    // Valid only while the profile still holds the card, because the result of the lookup is
    // dereferenced at once.
    Card& card() { return *data->GetUserCard(kCard); }
    void SetTokens(int count) {
        // The old stacks are cleared first, so the count is set and not added to.
        user().tokens.clear();
        user().tokens.emplace_back(201, count);
    }
    // The returned pointer shares the card with the profile, so a test can change it and see what
    // the views do to it.
    std::shared_ptr<Card> Own(int id, int cardId, int grade = 1, int level = 1) {
        auto owned = std::make_shared<Card>(cardId, grade);
        owned->id = id;
        owned->level = level;
        user().cards.push_back(owned);
        return owned;
    }
    // Puts the item straight into the profile without looking at what already sits in that slot.
    // Zero for both the card and the slot means that nobody wears it.
    std::shared_ptr<Item> OwnItem(int id, int itemId, int onCard, int slot) {
        auto item = std::make_shared<Item>(itemId);
        item->id = id;
        item->card_id = onCard;
        item->card_slot = slot;
        user().items.push_back(item);
        return item;
    }
    const Label* LabelOf(std::string_view name) const { return root->Find(name)->GetComponent<Label>(); }
    bool On(std::string_view name) const { return root->Find(name)->IsActive(); }

    TempFolder folder;
    DataMngr* data = nullptr;
    Node* root = nullptr;
};

constexpr std::string_view kTokenBar = R"({"TokenBarV2": {"_countLabel": "$Count", "_countMax": "$Max", "_bar": "$Bar"},
    "children": [{"name": "Count", "Label": {}}, {"name": "Max"}, {"name": "Bar", "ProgressBar": {}}]})";

TEST_F(CardViews, TheTokenBarCountsAgainstTheNeedAndMarksTheTop) {
    TokenBarV2* bar = Make<TokenBarV2>(kTokenBar);
    struct Case {
        int tokens, need;
        const char* text;
        float fill;
        bool max;
    };
    // 15 of 10 keeps its real count in the text while the bar stops at 1, and 1200 of 2000 fills
    // it to 0.6. A need of 0 stands for the top level: the count gives way to the Max node and the
    // bar is full.
    for (const Case& c : {Case{0, 10, "0/10", 0, false}, Case{15, 10, "15/10", 1, false},
                          Case{1200, 2000, "1,200/2,000", 0.6f, false}, Case{3, 0, "", 1, true}}) {
        SetTokens(c.tokens);
        bar->Show(c.need, &card());
        EXPECT_EQ(On("Max"), c.max) << c.need;
        EXPECT_EQ(On("Count"), !c.max) << c.need;
        // The label is hidden at the top level, so its text is not checked there.
        if (!c.max) {
            EXPECT_EQ(LabelOf("Count")->text(), c.text);
        }
        EXPECT_NEAR(root->Find("Bar")->GetComponent<ProgressBar>()->value(), c.fill, 1e-4f);
    }
    // Without a card the whole bar is hidden, not only its text.
    bar->Show(nullptr);
    EXPECT_FALSE(root->IsActive());
}

TEST_F(CardViews, TheTokenListSortsTheCallersListAndHidesWhatIsLeftOver) {
    TokenListViewV2* list =
        Make<TokenListViewV2>(R"({"Grid": {}, "TokenListViewV2": {"_grid": "$", "_tokenPrefab": "$Row"},
        "children": [{"name": "Row", "active": false, "TokenViewV2": {"_count": "$"}, "Label": {}}]})");
    std::vector<Token> bought{Token(12, 4), Token(3, 1), Token(7, 0)};
    // The list gets a pointer to the caller's vector and sorts it in place by card type, so 12, 3,
    // 7 becomes 3, 7, 12.
    list->Set(&bought);
    // Compares only each token's type with the expected number at the same place.
    EXPECT_THAT(
        bought,
        testing::Pointwise(testing::Truly([](const auto& pair) { return std::get<0>(pair).type == std::get<1>(pair); }),
                           std::vector{3, 7, 12}));
    // Collects the texts of the rows in use. Inactive rows are not returned by the search, and the
    // row that serves as the template is left out explicitly.
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const TokenViewV2* row : root->GetComponentsInChildren<TokenViewV2>()) {
            if (row != root->Find("Row")->GetComponent<TokenViewV2>())
                texts.push_back(row->node()->GetComponent<Label>()->text());
        }
        return texts;
    };
    EXPECT_THAT(shown(), ElementsAre("1", "4"));  // The empty stack of card 7 is hidden.

    std::vector<Token> second{Token(5, 9)};
    list->Set(&second);
    // The first list needed more rows than this one, so the rows left over must be hidden and not
    // keep their old counts.
    EXPECT_THAT(shown(), ElementsAre("9"));
    list->Set(nullptr);
    EXPECT_FALSE(root->IsActive());
}

TEST_F(CardViews, StatsAreWrittenInTheNotationOfTheirKind) {
    struct Case {
        DbStatType type;
        float value;
        bool leader;
        const char* text;
    };
    // Whole numbers round halves to the even side, so 2.5 reads "2" and 3.5 reads "4". An attack
    // speed of 1.25 reads "50.0" for a leader and "12.5" for others. Critical damage is written on
    // top of the normal 100%, so 0.5 gives "150%", while critical chance is a plain percentage.
    for (const Case& c :
         {Case{DbStatType::Hp, 2.5f, false, "2"}, Case{DbStatType::Hp, 3.5f, false, "4"},
          Case{DbStatType::Sp, 10.4f, false, "10"}, Case{DbStatType::AtkSpd, 1.25f, true, "50.0"},
          Case{DbStatType::AtkSpd, 1.25f, false, "12.5"}, Case{DbStatType::CriDamage, 0.5f, false, "150%"},
          Case{DbStatType::CriProb, 0.125f, false, "12.5%"}, Case{DbStatType::MoveSpd, 2, false, "2.0"}}) {
        EXPECT_EQ(CardStatViewV2::FormatValue(static_cast<int>(c.type), c.value, c.leader), c.text);
    }
}

// The labels A, B and C take attack, HP and summon cost in that order. Their own colour is white,
// so it cannot be confused with the green for a rise or the red for a fall.
constexpr std::string_view kStatList =
    R"({"CardStatListV2": {"_stats": ["$A", "$B", "$C"], "_statOrder": ["Atk", "Hp", "Sp"],
    "_colorUp": [0, 1, 0, 1], "_colorDown": [1, 0, 0, 1]},
    "children": [{"name": "A", "CardStatViewV2": {"_label": "$"}, "Label": {"color": [1, 1, 1, 1]}},
                 {"name": "B", "CardStatViewV2": {"_label": "$"}, "Label": {"color": [1, 1, 1, 1]}},
                 {"name": "C", "CardStatViewV2": {"_label": "$"}, "Label": {"color": [1, 1, 1, 1]}}]})";

TEST_F(CardViews, AnItemColoursTheStatsThatRoseAndFellForAWhile) {
    CardStatListV2* list = Make<CardStatListV2>(kStatList);
    // Names each label's present colour; whatever is neither the up nor the down colour counts as
    // the label's own.
    const auto colours = [&] {
        std::vector<std::string> seen;
        for (const char* name : {"A", "B", "C"}) {
            const Color color = LabelOf(name)->color();
            seen.push_back(color == Color{1, 0, 0, 1} ? "down" : color == Color{0, 1, 0, 1} ? "up" : "own");
        }
        return seen;
    };
    // This first call gives the list the figures that the next one is compared with.
    list->Set(CardStatCalc(&card(), &user()), &card(), false);
    EXPECT_EQ(LabelOf("A")->text(), "20");
    EXPECT_EQ(LabelOf("C")->text(), "10");

    // Less attack and a cheaper summon.
    for (int itemId : {1, 2}) OwnItem(itemId, itemId, kCard, itemId);
    list->Set(CardStatCalc(&card(), &user()), &card(), true);
    EXPECT_EQ(LabelOf("A")->text(), "15");
    EXPECT_EQ(LabelOf("C")->text(), "7");
    // The colour tells better from worse, not higher from lower: the cost fell from 10 to 7 and is
    // shown as "up". HP did not change and keeps its own colour.
    EXPECT_THAT(colours(), ElementsAre("down", "own", "up"));
    // Long enough for the colouring to run out.
    RunSeconds(3.1f);
    EXPECT_THAT(colours(), ElementsAre("own", "own", "own"));

    // Another card starts afresh, item change or not.
    user().items.clear();
    list->Set(CardStatCalc(&card(), &user()), &card(), true);
    // With the items gone attack climbs from 15 to 20 and the cost from 7 to 10, so the colours
    // are the reverse of those before.
    EXPECT_THAT(colours(), ElementsAre("up", "own", "down"));
    const std::shared_ptr<Card> other = Own(51, 201);
    list->Set(CardStatCalc(other.get(), &user()), other.get(), true);
    // The new card has the same 20 and 10 as the one just shown, so this checks that the colours
    // still running are dropped when the card changes.
    EXPECT_THAT(colours(), ElementsAre("own", "own", "own"));
}

constexpr std::string_view kSkillView =
    R"({"CardSkillViewV2": {"_level": "$Level", "_lock": "$Lock", "_name": "$Name", "_levelUpButtonHandler": "$Up",
        "_maxLevelTextColor": [1, 0.8, 0, 1]},
    "children": [{"name": "Level", "Label": {"color": [1, 1, 1, 1]}}, {"name": "Lock", "Sprite": {}}, {"name": "Name", "Label": {}},
                 {"name": "Up", "Button": {}, "ButtonHandler": {}}]})";

TEST_F(CardViews, AnAbilityReadsClosedOpenOrAtItsTop) {
    CardSkillViewV2* view = Make<CardSkillViewV2>(kSkillView);
    struct Case {
        int abilNumber, level;
        const char* levelText;
        const char* name;
        bool locked, canLevelUp;
    };
    // Level 0 is a closed slot: it tells the level at which it opens and names the ability as if
    // at level 1. Level 2 of the table's three can be raised; level 3 is the top and cannot.
    for (const Case& c :
         {Case{1, 0, "Lv  10\r\nOPEN", "Fury  Lv  1", true, false}, Case{0, 2, "2/3", "Fury  Lv  2", false, true},
          Case{0, 3, "MAX\r\nLEVEL", "Fury  Lv  3", false, false}}) {
        view->Set(c.abilNumber, 11, c.level, false, false);
        EXPECT_EQ(LabelOf("Level")->text(), c.levelText);
        EXPECT_EQ(LabelOf("Name")->text(), c.name);
        EXPECT_EQ(On("Lock"), c.locked);
        EXPECT_EQ(root->Find("Up")->GetComponent<Button>()->IsEnabled(), c.canLevelUp) << c.level;
    }
    // The last case of the loop was at the top level, so its special colour is still on the label
    // here.
    EXPECT_EQ(LabelOf("Level")->color(), (Color{1, 0.8f, 0, 1}));
    view->Set(0, 11, 1, false, false);
    // One view is set again and again, so the label's own colour has to come back once the level
    // is below the top.
    EXPECT_EQ(LabelOf("Level")->color(), (Color{1, 1, 1, 1}));
}

constexpr std::string_view kAbilLevelUp = R"({"active": false,
    "AbilLevelUpViewV2": {"_tokenBar": "$Tokens", "_levelFromLabel": "$From", "_titleFromLabel": "$TitleFrom",
        "_nextLevelRoot": "$Next", "_levelToLabel": "$Next/To", "_titleToLabel": "$Next/TitleTo", "_levelUpButtonView": "$Buy"},
    "children": [
        {"name": "Tokens", "TokenBarV2": {"_countLabel": "$Count"}, "children": [{"name": "Count", "Label": {}}]},
        {"name": "From", "Label": {}}, {"name": "TitleFrom", "Label": {}},
        {"name": "Next", "children": [{"name": "To", "Label": {}}, {"name": "TitleTo", "Label": {}}]},
        {"name": "Buy", "Button": {}, "ButtonHandler": {},
         "BuyButtonViewV2": {"_button": "$", "_costLabel": "$Cost", "_canNotClickWidgets": ["$Cost"],
                             "_canNotClickColor": [0.5, 0.5, 0.5, 1], "_notEnoughMoneyWidgets": ["$Tint"], "_notEnoughMoneyColor": [1, 0, 0, 1]},
         "children": [{"name": "Cost", "Label": {}}, {"name": "Tint", "Sprite": {}}]}]})";

// Follows one panel through a closed slot, an open one short of gold, the top level, and a card
// that has left the profile. After the first Set, most steps change the profile and call only
// UpdateView.
TEST_F(CardViews, TheAbilityPanelShowsTheNextLevelItsTokensAndItsPrice) {
    AbilLevelUpViewV2* view = Make<AbilLevelUpViewV2>(kAbilLevelUp);
    const auto buyable = [&] { return root->Find("Buy")->GetComponent<Button>()->IsEnabled(); };
    // True while the widget for too little money has its red colour.
    const auto short_ = [&] { return root->Find("Buy/Tint")->GetComponent<Sprite>()->color() == Color{1, 0, 0, 1}; };
    // Keeps the card alive after it is erased from the profile below, so the panel has to notice
    // the loss by looking in the profile.
    const std::shared_ptr<Card> shown = data->GetUserCard(kCard);

    // Slot 1 opens at level 10: both levels read as 1 and 2, with the price and need of level 1.
    view->UpdateView();
    EXPECT_FALSE(root->IsActive());
    SetTokens(7);
    view->Set(shown, 1, false);
    EXPECT_TRUE(root->IsActive());
    EXPECT_EQ(LabelOf("From")->text(), "Lv  1");
    EXPECT_EQ(LabelOf("Next/To")->text(), "Lv  2");
    // The titles follow the last argument of Set: hidden for false here and shown for true further
    // down.
    EXPECT_FALSE(On("TitleFrom"));
    EXPECT_FALSE(On("Next/TitleTo"));
    EXPECT_EQ(LabelOf("Tokens/Count")->text(), "7/5");
    EXPECT_EQ(LabelOf("Buy/Cost")->text(), "50");
    // 7 tokens cover the need of 5 and the gold covers the price of 50; the button is off because
    // the slot is still closed.
    EXPECT_FALSE(buyable());

    // Open, with tokens but too little gold: clickable and tinted.
    user().gold = 10;
    view->Set(shown, 0, true);
    EXPECT_TRUE(On("TitleFrom"));
    // Too little gold only tints the button and does not turn it off.
    EXPECT_TRUE(buyable());
    EXPECT_TRUE(short_());
    user().gold = 1000;
    view->UpdateView();
    EXPECT_FALSE(short_());

    // At its top: no next level and nothing to buy.
    card().SetAbilLevel(0, 3);
    view->UpdateView();
    EXPECT_FALSE(On("Next"));
    EXPECT_FALSE(buyable());

    // Gone from the profile: the panel closes.
    std::erase_if(user().cards, [](const auto& owned) { return owned->id == kCard; });
    view->UpdateView();
    EXPECT_FALSE(root->IsActive());
    EXPECT_EQ(view->GetAbilNumber(), 0);
}

TEST_F(CardViews, SkillIconsPackedAtTheEndFillTheRowFromItsLastIcon) {
    CardSkillSet* set = Make<CardSkillSet>(R"({"CardSkillSet": {"_alignTheEndFirst": true}, "children": [
        {"name": "I0", "CardSkill": {"icon": "$"}, "Sprite": {}}, {"name": "I1", "CardSkill": {"icon": "$"}, "Sprite": {}},
        {"name": "I2", "CardSkill": {"icon": "$"}, "Sprite": {}}, {"name": "I3", "CardSkill": {"icon": "$"}, "Sprite": {}}]})");
    // Hidden icons are included and written as 0, so the list shows the place of each icon in the
    // row as well as its skill.
    const auto ids = [&] {
        std::vector<int> shown;
        for (const CardSkill* icon : root->GetComponentsInChildren<CardSkill>(true))
            shown.push_back(icon->node()->IsActive() ? icon->GetSkillId() : 0);
        return shown;
    };
    // With no card object the skills are found through the card's table row: 201 leads to unit 2
    // and its skills 31 and 32. Four icons for two skills leave the first two hidden.
    EXPECT_TRUE(set->SetCard(nullptr, 201));
    EXPECT_THAT(ids(), ElementsAre(0, 0, 31, 32));
    // An id of 0 names no card, so the result is false and the icons of the last call are cleared.
    EXPECT_FALSE(set->SetCard(nullptr, 0));
    EXPECT_THAT(ids(), ElementsAre(0, 0, 0, 0));
}

// Slot 0 takes a Wyvel and the other five are left at the default type. The template cell sits
// under an inactive node, so it is not shown itself.
constexpr std::string_view kDeckSet = R"({"CardSetViewV2": {"_slots": ["$W", "$M1", "$M2", "$M3", "$M4", "$M5"],
        "_cardTemplate": "$Templates/Card"},
    "children": [{"name": "Templates", "active": false, "children": [{"name": "Card", "CardViewV2": {}}]},
                 {"name": "W", "CardSlotV2": {"_cardType": "wyvel"}}, {"name": "M1", "CardSlotV2": {}},
                 {"name": "M2", "CardSlotV2": {}}, {"name": "M3", "CardSlotV2": {}}, {"name": "M4", "CardSlotV2": {}},
                 {"name": "M5", "CardSlotV2": {}}]})";

TEST_F(CardViews, ADeckEditWritesTheProfileAtOnceAndHandsOutACopy) {
    CardSetViewV2* set = Make<CardSetViewV2>(kDeckSet);
    set->ShowDeck();
    EXPECT_EQ(set->GetCardViewInSlot(1)->id(), 2);

    // Takes the slot first and the id of the owned card second. The result is empty when the
    // change is refused.
    std::optional<Deck> deck = set->EquipCard(2, kCard);
    ASSERT_TRUE(deck);
    EXPECT_THAT(user().deck.cards, ElementsAre(0, 2, kCard, 4, 0, 0));
    EXPECT_EQ(deck->cards, user().deck.cards);
    EXPECT_EQ(set->GetCardViewInSlot(2)->id(), kCard);
    // Writing into the returned deck must not reach the profile, so this shows that it is a copy.
    deck->cards[0] = 99;
    EXPECT_EQ(user().deck.cards[0], 0);

    ASSERT_TRUE(set->UnequipCard(kCard));
    EXPECT_THAT(user().deck.cards, ElementsAre(0, 2, 0, 4, 0, 0));
    // An emptied slot keeps its cell, whose id is then -1, although the deck itself stores 0 for
    // the same place.
    EXPECT_EQ(set->GetCardViewInSlot(2)->id(), -1);
    // The card has already left the deck, so there is nothing to take out.
    EXPECT_FALSE(set->UnequipCard(kCard));
    // The six slots run from 0 to 5, so 6 is refused.
    EXPECT_FALSE(set->EquipCard(6, kCard));
}

TEST_F(CardViews, AnotherPlayersDeckFillsTheMinionSlotsInOrderAndTheWyvelSlotLast) {
    CardSetViewV2* set = Make<CardSetViewV2>(kDeckSet);
    // Leader, minion, Wyvel, minion, as the game server sends them.
    Sprint_User player;
    for (int cardId : {101, 201, 1001, 201}) player.cards.emplace_back(Card(cardId));
    set->ShowDeck(&player);
    std::vector<int> shown;
    for (int slot = 0; slot < 6; ++slot) shown.push_back(set->GetCardViewInSlot(slot)->card_id());
    // The leader, 101, gets no slot. The Wyvel goes to slot 0 though it came third, the two
    // minions fill slots 1 and 2 in order, and the rest read -1.
    EXPECT_THAT(shown, ElementsAre(1001, 201, 201, -1, -1, -1));
}

TEST_F(CardViews, ASavedDeckShorterThanTheRowShowsItsMissingPlacesEmptyAndTakesNoCardThere) {
    // Three places for a row of six slots, so slots 3 to 5 have nothing behind them in the
    // profile.
    user().deck.cards = {0, 2, 3};
    CardSetViewV2* set = Make<CardSetViewV2>(kDeckSet);
    set->ShowDeck();
    std::vector<int> shown;
    for (int slot = 0; slot < 6; ++slot) shown.push_back(set->GetCardViewInSlot(slot)->id());
    EXPECT_THAT(shown, ElementsAre(-1, 2, 3, -1, -1, -1));

    // Slot 4 exists on screen but not in the saved deck. The card is refused, and the deck is
    // neither lengthened nor changed.
    EXPECT_FALSE(set->EquipCard(4, kCard));
    EXPECT_THAT(user().deck.cards, ElementsAre(0, 2, 3));
    EXPECT_EQ(set->GetCardViewInSlot(4)->id(), -1);
    // Slot 1 does have a place in the deck, so the card replaces the 2 that was there.
    ASSERT_TRUE(set->EquipCard(1, kCard));
    EXPECT_THAT(user().deck.cards, ElementsAre(0, kCard, 3));
}

TEST_F(CardViews, TheComposePairTakesTwoCardsOfOneGradeAndRefillsItsFirstGap) {
    CardSetViewV2* set =
        Make<CardSetViewV2>(R"({"CardSetViewV2": {"_slots": ["$A", "$B"], "_cardTemplate": "$Templates/Card"},
        "children": [{"name": "Templates", "active": false, "children": [{"name": "Card", "CardViewV2": {}}]},
                     {"name": "A", "CardSlotV2": {"_cardType": "wyvel"}}, {"name": "B", "CardSlotV2": {"_cardType": "wyvel"}},
                     {"name": "List", "children": [
                         {"name": "C60", "CardViewV2": {"_fx_selected": "$Chosen", "_fx_selectable": "$Free"}, "children": [{"name": "Chosen"}, {"name": "Free"}]},
                         {"name": "C61", "CardViewV2": {"_fx_selected": "$Chosen", "_fx_selectable": "$Free"}, "children": [{"name": "Chosen"}, {"name": "Free"}]},
                         {"name": "C62", "CardViewV2": {"_fx_selected": "$Chosen", "_fx_selectable": "$Free"}, "children": [{"name": "Chosen"}, {"name": "Free"}]},
                         {"name": "C63", "CardViewV2": {"_fx_selected": "$Chosen", "_fx_selectable": "$Free"}, "children": [{"name": "Chosen"}, {"name": "Free"}]}]}]})");
    // Three cards share grade 3 and the last has grade 2, so it can never be paired with one of
    // the others.
    const std::array cards{Own(60, 1001, 3), Own(61, 1001, 3), Own(62, 1001, 3), Own(63, 1001, 2)};
    // Each list cell as chosen (C), free to choose (F) or not (-). A cell renames its node after its card.
    std::vector<CardViewV2*> cells;
    // The cells are found once, before looks() sets them, because the names used here stop working
    // after that.
    for (const auto& card : cards)
        cells.push_back(root->Find("List/C" + std::to_string(card->id))->GetComponent<CardViewV2>());
    // Sets each cell again before asking for its state, so every call reflects the present choice.
    // The letters follow the order of the cards array.
    const auto looks = [&] {
        std::string seen;
        for (size_t i = 0; i < cards.size(); ++i) {
            cells[i]->Set(cards[i].get(), nullptr, false);
            set->UpdateCardSelectable(cells[i]);
            const Node* cell = cells[i]->node();
            seen += cell->Find("Chosen")->IsActive() ? 'C' : cell->Find("Free")->IsActive() ? 'F' : '-';
        }
        return seen;
    };
    // Starts at a value that is no slot, so the 0 checked below must have been written by
    // AddToSelection.
    int slot = -1;
    set->ClearSelection();
    // With nothing chosen there is no grade to match yet, so even the grade 2 card is free.
    EXPECT_EQ(looks(), "FFFF");
    ASSERT_TRUE(set->AddToSelection(cards[0], slot));
    EXPECT_EQ(slot, 0);
    // The first pick fixes the grade at 3, which rules out the last card.
    EXPECT_EQ(looks(), "CFF-");
    EXPECT_FALSE(set->AddToSelection(cards[3], slot));
    ASSERT_TRUE(set->AddToSelection(cards[1], slot));
    EXPECT_EQ(slot, 1);
    EXPECT_TRUE(set->IsSelectedAll());
    // Both slots are taken, so the third card is no longer free although its grade fits.
    EXPECT_EQ(looks(), "CC--");

    // Chosen again, the first card leaves slot 0, and the next pick fills that gap, not slot 1.
    ASSERT_TRUE(set->AddToSelection(cards[0], slot));
    EXPECT_EQ(set->GetCardInSlot(0), nullptr);
    EXPECT_EQ(looks(), "FCF-");
    ASSERT_TRUE(set->AddToSelection(cards[2], slot));
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(set->GetCardInSlot(0)->id, 62);
    EXPECT_EQ(set->GetCardInSlot(1)->id, 61);
}

constexpr std::string_view kDetail = R"({"CardDetailViewV2": {"_cardView": "$Cell", "_stats": ["$Atk", "$Hp", "$Sp"],
        "_cardLevelDetailButton": "$LevelDetail", "_cardLevelDetailText": "$LevelDetail", "_deckInOutLabel": "$InOut"},
    "children": [{"name": "Cell", "CardViewV2": {}},
                 {"name": "Atk", "CardStatViewV2": {"_label": "$"}, "Label": {}},
                 {"name": "Hp", "CardStatViewV2": {"_label": "$"}, "Label": {}},
                 {"name": "Sp", "CardStatViewV2": {"_label": "$"}, "Label": {}},
                 {"name": "LevelDetail", "Button": {}, "ButtonHandler": {}, "Label": {}, "QelLocalization": {}},
                 {"name": "InOut", "Label": {}, "QelLocalization": {}}]})";

TEST_F(CardViews, TheDetailShowsWhatTheCardStatCalculationGives) {
    CardDetailViewV2* detail = Make<CardDetailViewV2>(kDetail);
    card().level = 2;
    SetTokens(20);
    detail->Set(kCard, nullptr, false, false, 0);
    const CardStatCalc calc(&card(), &user());
    // Compared with the calculation first and then with a literal: the first check ties the view
    // to the calculator, the second ties both to the table. At level 2, attack is 20 plus 10%,
    // which is 22, and HP 100 becomes 110.
    EXPECT_EQ(LabelOf("Atk")->text(), std::to_string(RoundToInt(calc.GetStat(DbStatType::Atk))));
    EXPECT_EQ(LabelOf("Atk")->text(), "22");
    EXPECT_EQ(LabelOf("Hp")->text(), "110");
    EXPECT_EQ(LabelOf("Sp")->text(), "10");
    const auto textOf = [&](const char* name) {
        return root->Find(name)->GetComponent<QelLocalization>()->GetLocalId();
    };
    // 20 tokens are exactly what level 2 needs, and that is enough for this text; one fewer gives
    // the other text below.
    EXPECT_EQ(textOf("LevelDetail"), 1006);
    EXPECT_EQ(textOf("InOut"), 1022);

    SetTokens(19);
    // Puts the card into the deck directly in the profile, so the update that follows has to
    // switch the text for adding and removing.
    user().deck.cards[3] = kCard;
    detail->UpdateView(false, false, -1);
    EXPECT_EQ(textOf("LevelDetail"), 2008);
    EXPECT_EQ(textOf("InOut"), 1023);
    card().level = 3;
    detail->UpdateView(false, false, -1);
    // Level 3 is the top, so the button for the next level is gone.
    EXPECT_FALSE(On("LevelDetail"));

    // A Wyvel has no summon cost.
    detail->Set(Own(60, 1001), nullptr, true, false, 0);
    EXPECT_EQ(LabelOf("Hp")->text(), "300");
    EXPECT_FALSE(On("Sp"));
}

TEST_F(CardViews, EquippingIntoATakenSlotTakesTheOldItemOffTheCard) {
    CardDetailViewV2* detail = Make<CardDetailViewV2>(kDetail);
    EXPECT_EQ(detail->EquipItem(0, 1), nullptr);  // No card is shown.
    // Both items come from the same table row, but only the first is on the card, in slot 1.
    const std::shared_ptr<Item> worn = OwnItem(1, 1, kCard, 1);
    const std::shared_ptr<Item> spare = OwnItem(3, 1, 0, 0);
    detail->Set(kCard, nullptr, false, false, 0);
    EXPECT_EQ(LabelOf("Atk")->text(), "15");

    // The slot argument counts from 0 while the stored card_slot counts from 1, so slot 0 here is
    // the place the worn item holds.
    EXPECT_EQ(detail->EquipItem(0, 3), spare);
    EXPECT_EQ(worn->card_id, 0);
    EXPECT_EQ(worn->card_slot, 0);
    EXPECT_EQ(spare->card_id, kCard);
    EXPECT_EQ(spare->card_slot, 1);

    // Takes the id of the item, not a slot. Attack then returns from 15 to 20.
    EXPECT_EQ(detail->UnequipItem(3), spare);
    EXPECT_EQ(spare->card_id, 0);
    EXPECT_EQ(spare->card_slot, 0);
    EXPECT_EQ(LabelOf("Atk")->text(), "20");
    // An id that the profile does not hold gives null from both calls.
    EXPECT_EQ(detail->UnequipItem(99), nullptr);
    EXPECT_EQ(detail->EquipItem(0, 99), nullptr);
}

TEST_F(CardViews, TheLevelUpViewShowsTheNextLevelTheSlotItOpensAndThePrice) {
    CardLevelUpViewV2* view = Make<CardLevelUpViewV2>(R"({"active": false,
        "CardLevelUpViewV2": {"_cardView": "$Cell", "_statsFrom": ["$L0", "$A0", "$H0"], "_statsTo": ["$L1", "$A1", "$H1"],
            "_skillOpenLabel": "$Opens", "_skill": "$Skill", "_levelUpButtonView": "$Buy"},
        "children": [{"name": "Cell", "CardViewV2": {}},
            {"name": "L0", "CardStatViewV2": {"_label": "$"}, "Label": {}}, {"name": "A0", "CardStatViewV2": {"_label": "$"}, "Label": {}},
            {"name": "H0", "CardStatViewV2": {"_label": "$"}, "Label": {}}, {"name": "L1", "CardStatViewV2": {"_label": "$"}, "Label": {}},
            {"name": "A1", "CardStatViewV2": {"_label": "$"}, "Label": {}}, {"name": "H1", "CardStatViewV2": {"_label": "$"}, "Label": {}},
            {"name": "Opens", "Label": {}}, {"name": "Skill", "CardSkillViewV2": {"_name": "$"}, "Label": {}},
            {"name": "Buy", "Button": {}, "ButtonHandler": {},
             "BuyButtonViewV2": {"_button": "$", "_costLabel": "$Cost", "_notEnoughMoneyWidgets": ["$Cost"], "_notEnoughMoneyColor": [1, 0, 0, 1]},
             "children": [{"name": "Cost", "Label": {}}]}]})");
    // Joins the present and the next value of one stat, for example "22>24".
    const auto row = [&](const char* from, const char* to) {
        return LabelOf(from)->text() + ">" + LabelOf(to)->text();
    };
    const auto buyable = [&] { return root->Find("Buy")->GetComponent<Button>()->IsEnabled(); };

    // Level 2 of three: a price with grouping, tokens short, and gold short too.
    card().level = 2;
    SetTokens(5);
    view->Set(data->GetUserCard(kCard), false);
    EXPECT_EQ(row("L0", "L1"), "2>3");
    // The growth of 0.1 counts from the base: 20 becomes 22 at level 2 and 24 at level 3, and not
    // 24.2.
    EXPECT_EQ(row("A0", "A1"), "22>24");
    EXPECT_EQ(row("H0", "H1"), "110>120");
    EXPECT_EQ(LabelOf("Buy/Cost")->text(), "12,000");
    // 5 tokens against a need of 20 turn the button off, while the 1,000 gold against 12,000 only
    // colours the price.
    EXPECT_FALSE(buyable());
    EXPECT_EQ(LabelOf("Buy/Cost")->color(), (Color{1, 0, 0, 1}));
    // Level 3 opens no ability slot, so both parts that announce one stay hidden.
    EXPECT_FALSE(On("Opens"));
    EXPECT_FALSE(On("Skill"));

    // Enough tokens: the button works even while the gold falls short; the data manager refuses then.
    SetTokens(20);
    view->UpdateView();
    EXPECT_TRUE(buyable());

    // At the top level both sides agree and there is nothing to buy.
    card().level = 3;
    view->UpdateView();
    EXPECT_EQ(row("A0", "A1"), "24>24");
    EXPECT_EQ(row("L0", "L1"), "3>3");
    EXPECT_FALSE(On("Buy"));
}

TEST_F(CardViews, TheLevelThatOpensAnAbilitySlotShowsItAtLevelOne) {
    // The usual table ends at level 3, but the second ability slot opens at level 10, so this one
    // reaches past it.
    LoadTable<DbLvUnit>("id,token,gold\n3,1,1\n9,1,1\n10,1,1\n11,0,0");
    CardLevelUpViewV2* view = Make<CardLevelUpViewV2>(R"({"active": false,
        "CardLevelUpViewV2": {"_skillOpenLabel": "$Opens", "_skill": "$Skill"},
        "children": [{"name": "Opens", "Label": {}}, {"name": "Skill", "CardSkillViewV2": {"_name": "$"}, "Label": {}}]})");
    card().level = 9;
    view->Set(data->GetUserCard(kCard), false);
    // The card is still at 9; what is announced belongs to level 10, the next one.
    EXPECT_TRUE(On("Opens"));
    EXPECT_EQ(LabelOf("Skill")->text(), "Fury  Lv  1");
    card().level = 10;
    view->Set(data->GetUserCard(kCard), true);
    // The slot is open by now and going to 11 opens no other, so the announcement is gone.
    EXPECT_FALSE(On("Opens"));
    EXPECT_FALSE(On("Skill"));
}

// Walks the mixing panel from its guide through one and two chosen cards to a failed and a
// finished mix, checking which parts are shown at each step.
TEST_F(CardViews, TheComposeFaceOffersTheMixOnceBothSlotsHoldACard) {
    CardComposeViewV2* face = Make<CardComposeViewV2>(R"({"active": false,
        "CardComposeViewV2": {"_cardSet": "$Pair", "_composeGuide": "$Guide", "_skillRoot": "$Skill", "_selected": ["$MarkA", "$MarkB"],
            "_selectNext": "$Next", "_compose": "$Compose"},
        "children": [
            {"name": "Pair", "CardSetViewV2": {"_slots": ["$A", "$B"], "_cardTemplate": "$Templates/Card"}, "children": [
                {"name": "Templates", "active": false, "children": [{"name": "Card", "CardViewV2": {}}]},
                {"name": "A", "CardSlotV2": {"_cardType": "wyvel"}}, {"name": "B", "CardSlotV2": {"_cardType": "wyvel"}}]},
            {"name": "Guide"}, {"name": "Skill"}, {"name": "MarkA"}, {"name": "MarkB"}, {"name": "Next"},
            {"name": "Compose", "Button": {}, "ButtonHandler": {}},
            {"name": "Pick", "CardViewV2": {}}]})");
    CardViewV2* pick = root->Find("Pick")->GetComponent<CardViewV2>();
    // One cell is used for every pick and set to another card each time, so the panel has to keep
    // the cards themselves and not the cell.
    const auto choose = [&](int id) {
        pick->Set(id, nullptr, false);
        face->Select(pick);
    };
    // Both cards have grade 3, as a pair must share its grade.
    Own(60, 1001, 3);
    Own(61, 1001, 3);
    face->Show();
    EXPECT_TRUE(On("Guide"));
    EXPECT_FALSE(On("Compose"));

    choose(60);
    EXPECT_TRUE(On("Next"));
    EXPECT_TRUE(On("Skill"));
    EXPECT_TRUE(On("MarkA"));
    EXPECT_FALSE(On("Guide"));
    choose(61);
    EXPECT_TRUE(On("Compose"));
    EXPECT_FALSE(On("Next"));
    EXPECT_EQ(face->GetSelectedCard(0)->id, 60);
    EXPECT_EQ(face->GetSelectedCard(1)->id, 61);

    // Taking the first back shows the second's skill; a failed mix keeps the pair, a done one clears it.
    face->Deselect(0);
    EXPECT_FALSE(On("Compose"));
    // The second card stays in its own slot and does not move up into the gap, so the next pick of
    // card 60 completes the pair again.
    EXPECT_TRUE(On("MarkB"));
    EXPECT_FALSE(On("MarkA"));
    choose(60);
    face->OnComposeCardResponse(false);
    EXPECT_TRUE(On("Compose"));
    face->OnComposeCardResponse(true);
    EXPECT_FALSE(On("Compose"));
    EXPECT_EQ(face->GetSelectedCard(0), nullptr);
    EXPECT_TRUE(On("Guide"));
}

// An ability icon is a button that also carries the selection toggle: each tap clicks once, also on the icon already
// chosen, and the ring follows the last one tapped.
TEST_F(CardViews, EachTapOnAnAbilityIconOpensItOnceAndRingsIt) {
    // Both toggles are in group 5, which is why turning one ring on turns the other off.
    constexpr std::string_view kIcons = R"({"children": [
        {"name": "A", "Button": {}, "Toggle": {"group": 5, "whenOn": ["$A/Ring"]}, "ButtonHandler": {"toggle": "$"},
         "CardSkillViewV2": {"_buttonHandler": "$"}, "children": [{"name": "Ring", "active": false}]},
        {"name": "B", "Button": {}, "Toggle": {"group": 5, "whenOn": ["$B/Ring"]}, "ButtonHandler": {"toggle": "$"},
         "CardSkillViewV2": {"_buttonHandler": "$"}, "children": [{"name": "Ring", "active": false}]}]})";
    // The returned view is not needed; the call is made for the tree it leaves in root.
    Make<CardSkillViewV2>(kIcons);
    std::vector<int> opened;
    for (const char* name : {"A", "B"}) {
        CardSkillViewV2* view = root->Find(name)->GetComponent<CardSkillViewV2>();
        // Turns the node name into the ability number: A is 0 and B is 1.
        const int index = name[0] - 'A';
        view->SetClickHandler(
            index, [&](int abil) { opened.push_back(abil); }, nullptr);
    }
    RunFrames();
    // Sends the click to every touch receiver on the node, as the button and the toggle share it.
    // One tap must still add only one entry to opened.
    const auto tap = [&](std::string_view name) {
        for (TouchReceiver* receiver : root->Find(name)->GetComponents<TouchReceiver>()) receiver->OnClick();
    };
    tap("A");
    tap("A");
    EXPECT_THAT(opened, testing::ElementsAre(0, 0));
    EXPECT_TRUE(On("A/Ring"));
    tap("B");
    EXPECT_THAT(opened, testing::ElementsAre(0, 0, 1));
    EXPECT_FALSE(On("A/Ring"));
    EXPECT_TRUE(On("B/Ring"));
    // Puts the ring out without counting as a tap, so the number of openings stays at 3.
    root->Find("B")->GetComponent<CardSkillViewV2>()->ResetToggle();
    EXPECT_FALSE(On("B/Ring"));
    EXPECT_THAT(opened, testing::SizeIs(3));
}

}  // namespace
}  // namespace Ostrevan::Outgame
