/*
 * Exercises the buying pop-up in both of its forms, free traps and cards on sale, and the buy
 * button of the card detail. The fixture builds the trap form and records its two callbacks, one
 * for the result and one for cancelling. A trap test first sets what the player owns or may pick
 * and then calls Open, because the offer and the allowance are worked out for that opening. The
 * card tests build further scenes of their own on the same fixture.
 */
#include "mapeditor/ui/buy_card.h"

#include "core/tables/db_card.h"
#include "core/tables/db_trap.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "engine/ui/label.h"
#include "mapeditor/components.h"
#include "mapeditor/io_fixture.h"
#include "outgame/collection/components.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/shell/widgets/components.h"
#include "support/quiet_hub.h"

namespace Ostrevan::Outgame::Legacy {
namespace {

using testing::ElementsAre;

// The free-trap pop-up over shop traps 3, 5 and 6; trap 2 is the wave base and trap 4 of a kind the shop never sells.
class BuyCardTest : public Ingame::UseMap::IoTest {
protected:
    BuyCardTest() {
        RegisterUiComponents();
        RegisterWidgetComponents();
        Ingame::UseMap::RegisterEditorPanelComponents();
        Ingame::UseMap::RegisterEditorUiComponents();
        // The columns are id, type and cost. Types 5, 8 and 9999 are on offer here, types 4 and 10
        // are not.
        LoadTable<DbTrap>("id,type,cost\n2,4,0\n3,5,4\n4,10,0\n5,8,2\n6,9999,1");
        StartData();
        // The cell template lies beside the pop-up and not inside it, so a search below the pop-up
        // finds only the cells made from it.
        Node* root = Instantiate(Templates::Build("buy", Json::Parse(R"({"name": "Root", "children": [
            {"name": "Cell", "active": false, "CardBuyButton": {"buttonIcon": "$Icon", "spLabel": "$Cost"},
             "children": [{"name": "Icon", "Button": {}}, {"name": "Cost", "Label": {}}]},
            {"name": "BuyTrap", "active": false, "Popup": {},
             "BuyCard": {"_popup": "$", "_forTrap": true, "_byTrapSelect": true, "_table": "$Grid", "_prefab": "$../Cell",
                         "_cancel": "$Cancel", "_count": "$Count", "_countWarning": "$Warning",
                         "_selectEnd": "$Take"},
             "children": [{"name": "Grid", "Grid": {}}, {"name": "Cancel", "Button": {}},
                          {"name": "Count", "Label": {}}, {"name": "Warning"}, {"name": "Take", "Button": {}}]}]})")
                                                             .value()));
        popup = root->GetComponentInChildren<BuyCard>(true);
        // A result and a cancel are kept apart, so a test can show that one came without the
        // other.
        popup->SetCallback([this](bool success) { results.push_back(success); }, [this] { ++cancels; });
    }

    void Open() {
        popup->Show();
        RunFrames();
    }
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        // The search takes in inactive cells as well, and the check below drops them. Cells left
        // over from a longer offer stay in the grid, so counting cells alone would give too many.
        for (const CardBuyButton* cell : popup->node()->GetComponentsInChildren<CardBuyButton>(true)) {
            if (cell->node()->IsActive()) ids.push_back(cell->cardId());
        }
        return ids;
    }
    Node* Part(std::string_view name) const { return popup->node()->Find(name); }
    bool TakeEnabled() const { return Part("Take")->GetComponent<Button>()->IsEnabled(); }

    BuyCard* popup = nullptr;
    std::vector<bool> results;
    int cancels = 0;
};

TEST_F(BuyCardTest, OffersTheShopTrapsThePlayerLacksInTableOrder) {
    user().traps.push_back({5, 1});
    Open();
    EXPECT_THAT(ShownIds(), ElementsAre(3, 6));

    // The player now owns 3 and 5. The pop-up is hidden and opened again to get a new offer; one
    // of the two cells from the first opening is then left over.
    user().traps.push_back({3, 1});
    popup->Hide();
    Open();
    EXPECT_THAT(ShownIds(), ElementsAre(6)) << "Cells beyond the offer are hidden";
}

TEST_F(BuyCardTest, PicksStopAtThePlayersAllowance) {
    user().trapSelect = 1;
    Open();
    EXPECT_EQ(Part("Count")->GetComponent<Label>()->text(), "0 / 1");
    EXPECT_FALSE(TakeEnabled());

    // ClickCard takes the place in the offer, not an id: places 0 and 1 are traps 3 and 5 here.
    popup->ClickCard(0);
    popup->ClickCard(1);
    EXPECT_EQ(popup->GetSelectedCount(), 1);
    EXPECT_TRUE(Part("Warning")->IsActive()) << "The second pick is refused with a flash";
    EXPECT_TRUE(TakeEnabled());

    // A second click on a picked cell takes the pick back, and the warning goes with it.
    popup->ClickCard(0);
    EXPECT_EQ(popup->GetSelectedCount(), 0);
    EXPECT_FALSE(Part("Warning")->IsActive());
}

TEST_F(BuyCardTest, WithNoPicksTakeCompletesAtOnce) {
    // With an allowance of 0 nothing has to be picked, so the button is enabled from the start.
    // Result and closing are checked without running a frame in between.
    user().trapSelect = 0;
    Open();
    EXPECT_TRUE(TakeEnabled());
    popup->OnClickSelectEnd();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(popup->node()->IsActive());
}

TEST_F(BuyCardTest, CancelClosesWhileARequestIsOut) {
    user().trapSelect = 1;
    Open();
    // Uses up the one pick, so that taking it sends a request and the pop-up stays open to wait
    // for the answer.
    popup->ClickCard(1);
    popup->OnClickSelectEnd();  // The data manager never answers.
    EXPECT_TRUE(popup->node()->IsActive());

    // Cancelling reports through its own callback alone; the result callback must not also be told
    // of a failure.
    popup->ClickCancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(popup->node()->IsActive());
    EXPECT_TRUE(results.empty());
}

TEST_F(BuyCardTest, NothingToOfferCancelsItself) {
    // Owns every trap the shop sells, which leaves an empty offer. The pop-up then cancels and
    // closes during opening.
    for (const int id : {3, 5, 6}) user().traps.push_back({id, 1});
    Open();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(popup->node()->IsActive());
}

// The same pop-up built to sell cards: a tap on a portrait shows that card, not owned, in the older card detail at the
// strip's detail place.
TEST_F(BuyCardTest, ACardOnSaleIsShownInTheOlderDetailAtItsPlace) {
    RegisterLegacyComponents();
    // Types 0 and 1 are sold. The rows of types 2 and 3 are there to be left out.
    LoadTable<DbCard>("id,type,sp\n101,0,0\n201,1,15\n202,1,22\n1001,2,30\n3001,3,0");
    // Neither "_forTrap" nor "_byTrapSelect" is set, and this is what turns the pop-up into a card
    // sale.
    Node* root = Instantiate(Templates::Build("sell", Json::Parse(R"({"name": "Root", "children": [
        {"name": "Cell", "active": false, "CardBuyButton": {"buttonIcon": "$Icon", "buttonOk": "$Ok"},
         "children": [{"name": "Icon", "Button": {}}, {"name": "Ok", "Button": {}}]},
        {"name": "BuyCards", "active": false,
         "BuyCard": {"_table": "$Grid", "_prefab": "$../Cell", "_cardDetail": "$Detail", "_cardDetailPos": "$Place"},
         "children": [{"name": "Grid", "Grid": {}}, {"name": "Place", "at": [300, 40, 0]},
                      {"name": "Detail", "active": false, "CardDetailMode": {"cardInfoRoot": "$Info"},
                       "children": [{"name": "Info"}]}]}]})")
                                                          .value()));
    auto* sale = root->GetComponentInChildren<BuyCard>(true);
    sale->Show();
    RunFrames();
    std::vector<int> offered;
    for (const CardBuyButton* cell : sale->node()->GetComponentsInChildren<CardBuyButton>(true)) {
        if (cell->node()->IsActive()) offered.push_back(cell->cardId());
    }
    EXPECT_THAT(offered, ElementsAre(101, 201, 202)) << "no Wyvel or boss card is sold";

    const Node* detail = sale->node()->Find("Detail");
    EXPECT_FALSE(detail->IsActive()) << "opening hides the detail";
    // Place 2 of the offer 101, 201, 202 is card 202.
    sale->ClickCard(2);
    EXPECT_TRUE(detail->IsActive());
    EXPECT_EQ(detail->GetComponent<CardDetailMode>()->card_id(), 202);
    // Place is set at 300, 40, 0 while Info is given no position, so the two agree only if the
    // click moved the detail there.
    EXPECT_EQ(detail->Find("Info")->Position(), sale->node()->Find("Place")->Position());
}

// Counts the releases of the mode-change lock.
class UnlockingHub : public Object, public Testing::QuietHub {
public:
    // Keeps the key of each release, so a test can check who let go of the lock as well as how
    // often.
    void UnlockModeChange(const void* key) override { unlocked.push_back(key); }
    std::vector<const void*> unlocked;
};

TEST_F(BuyCardTest, TheDetailBuyButtonShowsWhetherGoldPaysAndPassesOnTheAnswer) {
    UnlockingHub hub;
    IOutgameHub::instance = &hub;
    Node* node = Instantiate(Templates::Build("detail", Json::Parse(R"({"name": "Buy", "active": false, "Button": {},
        "CardDetailBuyButton": {"_button": "$", "_costLabel": "$Cost", "_canPayColor": [0, 1, 0, 1],
                                "_cannotPayColor": [1, 0, 0, 1]}, "children": [{"name": "Cost", "Label": {}}]})")
                                                            .value()));
    auto* buy = node->GetComponent<CardDetailBuyButton>();
    const Label* cost = node->Find("Cost")->GetComponent<Label>();
    int clicks = 0;
    std::vector<bool> completed;
    const auto click = [&] { ++clicks; };
    const auto complete = [&](bool success) { completed.push_back(success); };
    // Card id 0 means there is nothing to buy, and the button stays hidden.
    buy->SetCardDotCardId(0, click, nullptr);
    EXPECT_FALSE(node->IsActive());

    // Gold of 10 gives the green colour for paying. Gold of -1 falls short of any price from zero
    // up, so the red case does not hang on what card 7 costs.
    for (const auto& [gold, color] : {std::pair(10, Color(0, 1, 0, 1)), std::pair(-1, Color(1, 0, 0, 1))}) {
        user().gold = gold;
        buy->SetCardDotCardId(7, click, complete);
        EXPECT_TRUE(node->IsActive());
        EXPECT_EQ(cost->color(), color) << gold;
    }
    // The button has been given the click callback several times by now. A count of 1 shows that
    // setting it replaces the earlier one and does not add to it.
    node->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(clicks, 1);

    // A refused purchase passes false on and releases the lock. Declining the confirmation
    // releases the lock too but reports nothing, hence two releases, both with the button as key,
    // and one answer.
    buy->BuyCardResponse(false);
    buy->BuyConfirmNo();
    EXPECT_THAT(completed, ElementsAre(false));
    EXPECT_THAT(hub.unlocked, ElementsAre(buy, buy));
    buy->Hide();
    EXPECT_FALSE(node->IsActive());
    buy->BuyConfirmYes();  // Hidden: no purchase is asked for.
    // Gives a purchase two frames in which to show itself, had one been started.
    RunFrames(2);
    EXPECT_THAT(completed, ElementsAre(false));
    // The hub ends with this test, so the shared instance is emptied first.
    IOutgameHub::instance = nullptr;
}

}  // namespace
}  // namespace Ostrevan::Outgame::Legacy
