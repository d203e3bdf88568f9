/*
 * Runs the compose controller on its two faces, one for items and one for cards. On the item face
 * a tap goes from the list cell to the controller, on to the data manager's upgrade, and back
 * through OnComposeItemResponse within the same call, so tests read the outcome right after the
 * tap. The card face has no such loop: its request is only recorded and the test hands in the
 * answer. Both fixtures build their scene from inline JSON and compare the controller's mode, the
 * picked slots and the parts in view.
 */
#include "core/tables/db_card.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_item.h"
#include "core/tables/db_lv_item.h"
#include "core/tables/db_stat.h"
#include "core/tables/db_unit.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/collection/cards/card_compose_view_v2.h"
#include "outgame/collection/items/compose_ctrl_v2.h"
#include "outgame/collection/items/item_compose_view_v2.h"
#include "outgame/collection/items/item_detail_view_v2.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/collection/lists/item_list_v2.h"
#include "outgame/outgame_data_test.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

using Mode = ComposeCtrlV2::Mode;

// The item face of the compose screen on a real data manager, with a controller that hands its requests straight to
// the data manager's compose, as the outgame controller does once its own checks pass.
class ItemCompose : public OutgameDataTest {
protected:
    ItemCompose() {
        // Composing three items of grade 1 costs 300, the price behind the 1000 to 700 and the 299
        // gold cases below.
        LoadTable<DbGrade>("id,composeCost,maxLevel_item\n1,300,10\n2,600,20\n3,0,30");
        LoadTable<DbItem>("id,type,stat,statVal\n1,1,2,10\n2,2,1,40");
        LoadTable<DbLvItem>("id,grade,scroll,cost\n0,1,0,0\n1,1,3,70\n2,1,5,90\n3,0,0,0");
        LoadTable<DbStat>("id,expression\n1,{0}\n2,{0}");
        LoadTable<DbIngameRule>("id,value\n6,100");
        StartData();
        // Item counts and items[0] are compared exactly, so nothing from the starting profile may
        // remain.
        user().items.clear();

        view = Instantiate(Templates::Build("compose", Json::Parse(kView).value()))->GetComponent<ItemComposeViewV2>();
        // Only an item view is passed, which is why this controller refuses the card face.
        ctrl = std::make_unique<ComposeCtrlV2>(ComposeCtrlV2::Args{
            .viewForItem = view,
            .onExit = [this](bool) { ++exits; },
            .composeItem =
                [this](int main, int first, int second) {
                    // Counted before the data manager decides, so a refused compose counts as
                    // well.
                    ++requests;
                    // The main item keeps its id through the compose, so that id is enough for the
                    // response to find the result.
                    data->UpgradeItem(main, first, second,
                                      [this, main](bool success) { ctrl->OnComposeItemResponse(success, main); });
                },
        });
    }

    // An owned item of the item table's id.
    int Own(int itemId, int grade = 1, int level = 1, int cardId = 0) {
        // The defaults give an unworn item of grade 1 and level 1, the plainest material. A cardId
        // above 0 makes it worn by that card, in the slot that its own type names; otherwise card
        // and slot are both 0.
        auto item = std::make_shared<Item>(itemId, grade);
        item->id = user().GetNewItemId();
        item->level = level;
        item->card_id = cardId;
        item->card_slot = cardId > 0 ? item->typeInt() : 0;
        // Appended, so the item a test owns first is items[0], which the tests use as the main
        // one.
        user().items.push_back(item);
        return item->id;
    }
    Node* Part(std::string_view path) const { return view->node()->Find(path); }
    // Does not look whether the part is shown, so a refusal seen after a tap is not this helper's
    // doing. The path must name a node with a button.
    void Tap(std::string_view path) { Part(path)->GetComponent<Button>()->OnClick(); }
    // Taps the list's cell of that item.
    void Pick(int id) {
        // A picked item has a second cell with the same id in its slot, so only cells under List
        // count; otherwise the tap could land on the slot instead.
        for (ItemViewV2* cell : view->node()->GetComponentsInChildren<ItemViewV2>()) {
            if (cell->id() == id && cell->node()->IsUnder(Part("List")))
                return cell->node()->GetComponent<Button>()->OnClick();
        }
        // An unlisted id fails the test here, so a pick that changes nothing cannot be mistaken
        // for one that was refused.
        ADD_FAILURE() << "item " << id << " is not listed";
    }
    // Reads the Blocked mark of the listed cell. An item that is not in the list counts as not
    // selectable too.
    bool Selectable(int id) const {
        for (const ItemViewV2* cell : view->node()->GetComponentsInChildren<ItemViewV2>()) {
            if (cell->id() == id && cell->node()->IsUnder(Part("List")))
                return !cell->node()->Find("Blocked")->IsActive();
        }
        return false;
    }
    // Slot 0 is the main item, slots 1 and 2 the materials, and -1 an empty slot, so one
    // comparison covers both who was picked and where.
    std::vector<int> Picks() const {
        return {view->GetSelectedItem(0) ? view->GetSelectedItem(0)->id : -1,
                view->GetSelectedItem(1) ? view->GetSelectedItem(1)->id : -1,
                view->GetSelectedItem(2) ? view->GetSelectedItem(2)->id : -1};
    }
    // Counts a part as hidden when a parent is closed, as with the marks inside the slots.
    bool Shown(std::string_view path) const { return Part(path)->IsActiveInTree(); }

    // Cell is the one template for both the slots and the list, which is why a slot's item is
    // reached as "Slots/S0/Cell". The _selected marks follow the slot order. The root, Ask and
    // Result start inactive, so a test sees them open only if the screen opened them.
    // _showCardItems is set, as one test picks an item that a card wears.
    static constexpr std::string_view kView = R"({"name": "Compose", "active": false,
        "ItemComposeViewV2": {"_itemSet": "$Slots", "_itemList": "$List", "_composeGuide": "$Guide", "_itemOptRoot": "$Stats",
            "_selected": ["$Slots/S0/Mark", "$Slots/S1/Mark", "$Slots/S2/Mark"], "_itemOpts": ["$Stats/Main", "$Stats/Sub"],
            "_selectNext": "$Next", "_compose": "$Compose", "_composeCost": "$Cost", "_back": "$Back", "_background": "$Background",
            "_itemAskRoot": "$Ask", "_itemAskYes": "$Ask/Yes", "_itemAskNo": "$Ask/No", "_itemAskBackground": "$Ask/Dim",
            "_itemDetail": "$Result", "_itemDetailOk": "$Result/Ok"},
        "children": [
            {"name": "Cell", "active": false, "Widget": {"size": [100, 100]}, "Button": {}, "ButtonHandler": {},
             "ItemViewV2": {"_buttonHandler": "$Cell", "_levelLabel": "$Cell/Level", "_fx_selected": "$Cell/Picked",
                            "_fx_selectable": "$Cell/Free", "_fx_gray": "$Cell/Grey", "_blocked": "$Cell/Blocked", "_fx_new": "$Cell/New"},
             "children": [{"name": "Level", "Label": {}}, {"name": "Picked"}, {"name": "Free"}, {"name": "Grey"}, {"name": "Blocked"}, {"name": "New"}]},
            {"name": "Slots", "ItemSetViewV2": {"_itemSlots": ["$Slots/S0", "$Slots/S1", "$Slots/S2"], "_itemTemplate": "$Cell"},
             "children": [{"name": "S0", "ItemSlotV2": {}, "children": [{"name": "Mark"}]},
                          {"name": "S1", "ItemSlotV2": {}, "children": [{"name": "Mark"}]},
                          {"name": "S2", "ItemSlotV2": {}, "children": [{"name": "Mark"}]}]},
            {"name": "List", "Widget": {"size": [800, 600]}, "ItemListV2": {"_showCardItems": true, "_itemGrid": "$List/Grid", "_itemTemplate": "$Cell"},
             "children": [{"name": "Grid", "Grid": {"cell": [100, 100]}}]},
            {"name": "Guide"}, {"name": "Stats", "children": [{"name": "Main", "Label": {}}, {"name": "Sub", "Label": {}}]},
            {"name": "Next"}, {"name": "Cost", "Label": {}},
            {"name": "Compose", "Button": {}, "ButtonHandler": {}}, {"name": "Back", "Button": {}, "ButtonHandler": {}},
            {"name": "Background", "Button": {}, "ButtonHandler": {}},
            {"name": "Ask", "active": false, "children": [{"name": "Dim", "Button": {}, "ButtonHandler": {}},
                {"name": "Yes", "Button": {}, "ButtonHandler": {}}, {"name": "No", "Button": {}, "ButtonHandler": {}}]},
            {"name": "Result", "active": false, "ItemDetailViewV2": {"_itemView": "$Result/Cell", "_nameLabel": "$Result/Name"},
             "children": [{"name": "Cell", "Widget": {}, "ItemViewV2": {}}, {"name": "Name", "Label": {}},
                          {"name": "Ok", "Button": {}, "ButtonHandler": {}}]}]})";

    ItemComposeViewV2* view = nullptr;
    std::unique_ptr<ComposeCtrlV2> ctrl;
    // Composes asked for, whether or not they succeeded.
    int requests = 0;
    int exits = 0;
};

TEST_F(ItemCompose, ThreeItemsOfOneGradeBecomeOneOfTheNext) {
    user().gold = 1000;
    const int main = Own(1), first = Own(1), second = Own(1);
    ASSERT_TRUE(ctrl->Enter(false));
    // The first pick fills the main slot and the later ones the material slots in order.
    Pick(main);
    Pick(first);
    // With two of three slots filled the face still prompts for the next item; Compose takes its
    // place only once the third is in.
    EXPECT_TRUE(Shown("Next"));
    EXPECT_FALSE(Shown("Compose"));
    Pick(second);
    EXPECT_EQ(Picks(), (std::vector{main, first, second}));
    EXPECT_TRUE(Shown("Compose"));
    EXPECT_FALSE(Shown("Next"));
    EXPECT_TRUE(Shown("Slots/S2/Mark"));
    EXPECT_EQ(Part("Cost")->GetComponent<Label>()->text(), "300");
    // 1000 gold covers the 300, so the label keeps its default colour.
    EXPECT_EQ(Part("Cost")->GetComponent<Label>()->color(), Color{});

    // Unlevelled materials are used up without a question.
    Tap("Compose");
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(user().gold, 700);
    // The two materials are gone and the main item stays under its own id, one grade higher.
    ASSERT_EQ(user().items.size(), 1u);
    EXPECT_EQ(user().items[0]->id, main);
    EXPECT_EQ(user().items[0]->grade, 2);
    EXPECT_EQ(ctrl->mode(), Mode::ItemResult);
    EXPECT_TRUE(Shown("Result"));
    EXPECT_EQ(view->node()->Find("Result")->GetComponent<ItemDetailViewV2>()->id(), main);
    // The list marks the result as new although its id was there before.
    EXPECT_TRUE(view->node()->Find("List")->GetComponent<ItemListV2>()->GetNewItemSet().contains(main));

    Tap("Result/Ok");
    EXPECT_EQ(ctrl->mode(), Mode::Item);
    EXPECT_FALSE(Shown("Result"));
    // The slots are emptied, so the next compose starts from a fresh main item.
    EXPECT_EQ(Picks(), (std::vector{-1, -1, -1}));
}

TEST_F(ItemCompose, ALevelledMaterialIsUsedUpOnlyWhenThePlayerSaysYes) {
    user().gold = 1000;
    // The last one has level 2, which is enough to bring up the question.
    const int main = Own(1), first = Own(1), second = Own(1, 1, 2);
    ASSERT_TRUE(ctrl->Enter(false));
    for (int id : {main, first, second}) Pick(id);

    // The question comes before any request, so requests is still 0 while it is open.
    Tap("Compose");
    EXPECT_EQ(ctrl->mode(), Mode::ItemAsk);
    EXPECT_TRUE(Shown("Ask"));
    EXPECT_EQ(requests, 0);
    Tap("Ask/No");
    EXPECT_EQ(ctrl->mode(), Mode::Item);
    EXPECT_FALSE(Shown("Ask"));
    // Saying no keeps all three picks, and the player can compose again without choosing anew.
    EXPECT_EQ(Picks(), (std::vector{main, first, second}));

    Tap("Compose");
    // Tapping beside the question counts as no.
    Tap("Ask/Dim");
    EXPECT_EQ(ctrl->mode(), Mode::Item);
    EXPECT_EQ(requests, 0);

    // An earlier no is not remembered: the question opens again each time.
    Tap("Compose");
    Tap("Ask/Yes");
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(user().items.size(), 1u);
    EXPECT_EQ(ctrl->mode(), Mode::ItemResult);
}

TEST_F(ItemCompose, TooLittleGoldShowsThePriceInRedAndChangesNothing) {
    // One gold short of the price of 300.
    user().gold = 299;
    const int main = Own(1), first = Own(1), second = Own(1, 1, 2);
    ASSERT_TRUE(ctrl->Enter(false));
    for (int id : {main, first, second}) Pick(id);
    // The price already stands out before anything is asked.
    EXPECT_NE(Part("Cost")->GetComponent<Label>()->color(), Color{});

    // The levelled material still raises the question; missing gold does not stop the tap on the
    // face.
    Tap("Compose");
    Tap("Ask/Yes");
    // The request does reach the data manager, which turns it down and leaves gold, items and
    // grade as they were.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(user().gold, 299);
    EXPECT_EQ(user().items.size(), 3u);
    EXPECT_EQ(user().items[0]->grade, 1);
    EXPECT_FALSE(Shown("Ask"));
    EXPECT_FALSE(Shown("Result"));
    // The refused answer closes the question but keeps the picks, so nothing has to be chosen
    // again once there is gold.
    EXPECT_EQ(Picks(), (std::vector{main, first, second}));

    // The question is closed, so the face takes taps again and asks again before it composes.
    EXPECT_EQ(ctrl->mode(), Mode::Item);
    Tap("Compose");
    EXPECT_EQ(ctrl->mode(), Mode::ItemAsk);
    EXPECT_EQ(requests, 1);
    Tap("Ask/No");
    // Tapping a picked item in the list takes it out of its slot.
    Pick(second);
    EXPECT_EQ(Picks(), (std::vector{main, first, -1}));
}

TEST_F(ItemCompose, AWrongMaterialIsGreyedAndRefused) {
    user().gold = 1000;
    const int main = Own(1);
    // Each of these three breaks one rule against the main item: another item of the table, a
    // higher grade, or being worn by card 7. The last one, free, breaks none.
    const int armour = Own(2);
    const int higher = Own(1, 2);
    const int worn = Own(1, 1, 1, 7);
    const int free = Own(1);
    ASSERT_TRUE(ctrl->Enter(false));
    // With the main slot empty there is nothing to match, so even the worn item can be picked.
    for (int id : {main, armour, higher, worn, free}) EXPECT_TRUE(Selectable(id)) << id;

    Pick(main);
    for (int id : {armour, higher, worn}) {
        EXPECT_FALSE(Selectable(id)) << id;
        // The greyed cell still receives the tap; the picks must stay unchanged all the same.
        Pick(id);
        EXPECT_EQ(Picks(), (std::vector{main, -1, -1})) << id;
    }
    EXPECT_TRUE(Selectable(free));
    Pick(free);
    EXPECT_EQ(Picks(), (std::vector{main, free, -1}));

    // The main item fixes what the materials must be, so it stays while a material does.
    Tap("Slots/S0/Cell");
    EXPECT_EQ(Picks(), (std::vector{main, free, -1}));
    // Taking the only material back frees the main item, so the same tap on slot 0 now empties it.
    Pick(free);
    Tap("Slots/S0/Cell");
    EXPECT_EQ(Picks(), (std::vector{-1, -1, -1}));
    // With no picks, composing neither asks nor uses anything up: all five items remain.
    Tap("Compose");
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(user().items.size(), 5u);
}

TEST_F(ItemCompose, LeavingUnderTheQuestionComesBackWithoutIt) {
    const int main = Own(1), first = Own(1), second = Own(1, 1, 2);
    ASSERT_TRUE(ctrl->Enter(false));
    for (int id : {main, first, second}) Pick(id);
    Tap("Compose");
    ASSERT_TRUE(Shown("Ask"));

    // A button of the top bar replaces the screen.
    ctrl->Exit(true);
    // Leaving is reported once even with the question open, and it does not wait for a yes or no.
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(view->node()->IsActive());
    // Entering again resets the mode, the picks and the question, so nothing of the abandoned
    // compose carries over.
    ASSERT_TRUE(ctrl->Enter(false));
    EXPECT_FALSE(Shown("Ask"));
    EXPECT_EQ(ctrl->mode(), Mode::Item);
    EXPECT_EQ(Picks(), (std::vector{-1, -1, -1}));
    Tap("Back");
    EXPECT_EQ(exits, 2);
    EXPECT_FALSE(ctrl->IsOn());
}

TEST_F(ItemCompose, OnlyAFaceThatExistsCanBeEntered) {
    const int main = Own(1);
    // The question is a state reached from the item face and cannot be an entry point. A refused
    // Enter must leave the controller off, the view hidden and the mode at None.
    EXPECT_FALSE(ctrl->Enter(Mode::ItemAsk));
    EXPECT_FALSE(ctrl->Enter(Mode::Card));  // This screen has no card face.
    EXPECT_FALSE(ctrl->IsOn());
    EXPECT_FALSE(view->node()->IsActive());
    EXPECT_EQ(ctrl->mode(), Mode::None);

    EXPECT_TRUE(ctrl->Enter(Mode::Item));
    EXPECT_TRUE(ctrl->IsOn());
    // An overlay above takes the taps.
    ctrl->Pause();
    // While paused the controller stays on, yet the tap from the list has no effect; the same tap
    // counts after Resume.
    Pick(main);
    EXPECT_EQ(Picks(), (std::vector{-1, -1, -1}));
    EXPECT_TRUE(ctrl->Resume());
    Pick(main);
    EXPECT_EQ(Picks(), (std::vector{main, -1, -1}));
}

// The card face of the same controller, on a face made of the parts it needs: two Wyvels of one grade, the mix that
// the controller asks for, and the new Wyvel shown as the result.
class CardCompose : public OutgameDataTest {
protected:
    CardCompose() {
        LoadTable<DbCard>("id,type,uIds\n1001,2,3\n1002,2,3");
        LoadTable<DbUnit>("id,hp,atk\n3,300,5");
        StartData();
        // Cards 60 and 61 are the two to mix. Card 70, of the other table row, is put in the
        // profile beforehand because no mix is carried out here; the success answer only has to
        // name its id.
        for (const int id : {60, 61, 70}) {
            auto card = std::make_shared<Card>(id == 70 ? 1002 : 1001, 3);
            card->id = id;
            user().cards.push_back(card);
        }
        // The root is built inactive and a test has to switch it on before Shown can be true for
        // anything under it.
        root = Instantiate(Templates::Build("made", Json::Parse(kFace).value()));
        face = root->GetComponentInChildren<CardComposeViewV2>(true);
        // A lone card view outside the face that takes the part of a cell in the card list.
        pick = root->Find("Pick")->GetComponent<CardViewV2>();
        ctrl = std::make_unique<ComposeCtrlV2>(ComposeCtrlV2::Args{
            .viewForCard = face,
            .onExit = [this](bool) { ++exits; },
            .isLocked = [this] { return locked; },
            .composeCard =
                [this](int first, int second) {
                    // Records the pair and leaves the request open until the test calls
                    // OnComposeCardResponse.
                    mixes.push_back({first, second});
                },
        });
    }

    void Choose(int id) {
        pick->Set(id, nullptr, false);
        ctrl->OnListedCardClicked(pick);
    }
    bool Shown(std::string_view path) const { return root->Find(path)->IsActiveInTree(); }

    // Both slots take Wyvels only and are filled from the Card template; Result starts closed
    // inside the face.
    static constexpr std::string_view kFace = R"({"active": false, "children": [
        {"name": "Face", "CardComposeViewV2": {"_cardSet": "$Pair", "_compose": "$Compose", "_back": "$Back",
            "_cardDetail": "$Result", "_cardDetailOk": "$Result/Ok"},
         "children": [
            {"name": "Pair", "CardSetViewV2": {"_slots": ["$A", "$B"], "_cardTemplate": "$Templates/Card"}, "children": [
                {"name": "Templates", "active": false, "children": [{"name": "Card", "CardViewV2": {}}]},
                {"name": "A", "CardSlotV2": {"_cardType": "wyvel"}}, {"name": "B", "CardSlotV2": {"_cardType": "wyvel"}}]},
            {"name": "Compose", "Button": {}, "ButtonHandler": {}}, {"name": "Back", "Button": {}, "ButtonHandler": {}},
            {"name": "Result", "active": false, "CardDetailViewV2": {"_cardView": "$Result/Cell"},
             "children": [{"name": "Cell", "CardViewV2": {}}, {"name": "Ok", "Button": {}, "ButtonHandler": {}}]}]},
        {"name": "Pick", "CardViewV2": {}}]})";

    Node* root = nullptr;
    CardComposeViewV2* face = nullptr;
    CardViewV2* pick = nullptr;
    std::unique_ptr<ComposeCtrlV2> ctrl;
    // One entry for each request, with the cards in slot order.
    std::vector<std::pair<int, int>> mixes;
    int exits = 0;
    bool locked = false;
};

TEST_F(CardCompose, TwoWyvelsAreMixedAndTheNewOneShown) {
    root->SetActive(true);
    ASSERT_TRUE(ctrl->Enter(Mode::Card));
    EXPECT_EQ(ctrl->mode(), Mode::Card);
    EXPECT_TRUE(Shown("Face"));
    Choose(60);
    ctrl->OnCardComposeClicked();
    EXPECT_THAT(mixes, testing::IsEmpty()) << "one slot is still empty";
    Choose(61);
    locked = true;
    // The lock stops the request but leaves the slots as they are, so the same tap sends 60 and 61
    // once it is lifted.
    ctrl->OnCardComposeClicked();
    EXPECT_THAT(mixes, testing::IsEmpty()) << "another request is out";
    locked = false;

    ctrl->OnCardComposeClicked();
    EXPECT_THAT(mixes, testing::ElementsAre(std::pair{60, 61}));
    // Nothing is taken while the answer is out.
    ctrl->OnCardSlotClicked(0);
    EXPECT_EQ(face->GetSelectedCard(0)->id, 60);
    // A refusal brings the face back with both cards still in place; the id 0 names no result.
    ctrl->OnComposeCardResponse(false, 0);
    EXPECT_EQ(ctrl->mode(), Mode::Card);
    EXPECT_EQ(face->GetSelectedCard(1)->id, 61);

    // The success answer is handed in directly, without a second request. It opens the result for
    // card 70 and empties the slots.
    ctrl->OnComposeCardResponse(true, 70);
    EXPECT_EQ(ctrl->mode(), Mode::CardResult);
    EXPECT_TRUE(Shown("Face/Result"));
    EXPECT_EQ(face->GetSelectedCard(0), nullptr);
    // Ok closes only the result and returns to the card face; exits stays 0 until Back is tapped.
    root->Find("Face/Result/Ok")->GetComponent<Button>()->OnClick();
    EXPECT_EQ(ctrl->mode(), Mode::Card);
    EXPECT_FALSE(Shown("Face/Result"));
    EXPECT_EQ(exits, 0);
    root->Find("Face/Back")->GetComponent<Button>()->OnClick();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ctrl->IsOn());
}

TEST_F(CardCompose, ASlotTapTakesItsCardBack) {
    root->SetActive(true);
    ASSERT_TRUE(ctrl->Enter(Mode::Card));
    Choose(60);
    Choose(61);
    // Slot 0 empties and card 61 stays in slot 1 rather than moving up.
    ctrl->OnCardSlotClicked(0);
    EXPECT_EQ(face->GetSelectedCard(0), nullptr);
    // An empty first slot stops the mix just as an empty second one does.
    ctrl->OnCardComposeClicked();
    EXPECT_THAT(mixes, testing::IsEmpty());
    // The item face's taps do nothing on the card face.
    ctrl->OnItemComposeClicked();
    ctrl->OnItemSlotClicked(1);
    // Slot 1 was the one named in the item face's tap, so its card would be missing had that tap
    // been taken.
    EXPECT_EQ(face->GetSelectedCard(1)->id, 61);
}

}  // namespace
}  // namespace Ostrevan::Outgame
