/*
 * Plays the map editor's tutorial chains against a panel, buttons and pop-ups built from JSON.
 * MapTutorialStart decides from the user's tutorial counter whether a chain may start; after that
 * a step frees the buttons it teaches, places the arrow and waits for its event before handing
 * over to its _nextTutorial. Tests send those events to the panel, a button or the step itself,
 * then check which step is current, what is enabled and where the arrow points. MapTutorialQuit
 * closes a chain and can move the counter on. The final test needs none of this and checks a
 * static choice of cards.
 */
#include "battle/setup/records/use_map_unit_data.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "core/sound_control.h"
#include "core/tables/db_trap.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/render/particle_system.h"
#include "engine/scene/register_components.h"
#include "engine/scene/templates.h"
#include "engine/services/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "mapeditor/camera/use_map_joystick.h"
#include "mapeditor/components.h"
#include "mapeditor/panel/floor_button_set.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/panel/trap_tooltip.h"
#include "mapeditor/panel/wave_base_card_select.h"
#include "mapeditor/tutorial/map_tutorial_button.h"
#include "mapeditor/tutorial/map_tutorial_buy_trap.h"
#include "mapeditor/tutorial/map_tutorial_card_select.h"
#include "mapeditor/tutorial/map_tutorial_lv_up.h"
#include "mapeditor/tutorial/map_tutorial_placement.h"
#include "mapeditor/tutorial/map_tutorial_start.h"
#include "mapeditor/ui/buy_card.h"
#include "mapeditor/ui/theme_select.h"
#include "mapeditor/ui/trap_area.h"
#include "mapeditor/ui/trap_button.h"
#include "outgame/shell/widgets/components.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/trap_popup.h"
#include "player/data_mngr.h"
#include "player/trap.h"
#include "player/user.h"
#include "support/quiet_hub.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using testing::ElementsAre;
using testing::Optional;

// The outgame's hub, which only has to be there for the tutorial to start.
struct Hub : Component, Ostrevan::Testing::QuietHub {
    bool IsTutorialOff() const override { return tutorialOff; }
    bool tutorialOff = false;
};

class MapTutorialTest : public Testing::WorldTest {
protected:
    MapTutorialTest() {
        RegisterUiComponents();
        Outgame::RegisterWidgetComponents();
        RegisterMapEditorComponents();
        RegisterComponents<MapSettingMode>();
        // User data lives in a temporary folder, and nullopt means that no error came back. The
        // folder has to be open before the local data is loaded below.
        EXPECT_EQ(DataFolder::Open(folder.path()), std::nullopt);
        data = Node::Create("Data")->AddComponent<DataMngr>();
        data->LoadDataFromLocal();
        LoadTable<DbTrap>("id,type\n1,4");
        // The one owned trap has the same id as the one table row. The expectation after it
        // confirms that the user then has a wave base, which the level-up tests raise.
        user().traps = {Trap{1, 1}};
        EXPECT_NE(user().waveBase(), nullptr);
        hub = Node::Create("Hub")->AddComponent<Hub>();
        Outgame::IOutgameHub::instance = hub;
    }
    ~MapTutorialTest() override {
        // The pointer is static and outlives the test, while the hub belongs to this test's world.
        // Left set, it would dangle in the next test.
        Outgame::IOutgameHub::instance = nullptr;
        ClearTables();
    }

    // The panel with a save and a quit button and a level-up pop-up, the overlay, and a chain from "Start" through
    // `steps`, the first of which is "First".
    void MakeChain(std::string_view steps) {
        // A value such as "$Save" names the node to link to. The steps are children of Start, but
        // _nextTutorial decides the order in which they run. E0, E1 and OfferEnd have positions of
        // their own, which lets PointsAt tell them from one another.
        const std::string json = R"({"children": [
            {"name": "Panel", "MapSettingMode": {"save": "$Save", "cancel": "$Quit", "trapGrid": "$Palette", "trapMode": "$Piece", "_tutorial": "$Start"}},
            {"name": "Piece", "active": false, "TrapButton": {}},
            {"name": "Save", "Button": {}}, {"name": "Quit", "Button": {}},
            {"name": "LvUpPopup", "active": false, "children": [{"name": "Yes", "Button": {}}, {"name": "No", "Button": {}}]},
            {"name": "Other", "active": false},
            {"name": "Offer", "active": false, "BuyCard": {"_cancel": "$OfferCancel", "_selectEnd": "$OfferEnd"},
             "children": [{"name": "OfferCancel", "Button": {}}, {"name": "OfferEnd", "at": [300, 0], "Button": {}}]},
            {"name": "Palette", "Grid": {}, "children": [
                {"name": "E0", "at": [-200, -300], "TrapButton": {"button": "$B0"}, "children": [{"name": "B0", "Button": {}}]},
                {"name": "E1", "at": [0, -300], "TrapButton": {"button": "$B1"}, "children": [{"name": "B1", "Button": {}}]}]},
            {"name": "Arrow", "active": false},
            {"name": "Message", "active": false, "Label": {}},
            {"name": "Overlay", "active": false, "OutgameTutorialUI": {"_arrowTr": "$Arrow", "_messageLabel": "$Message"}},
            {"name": "Start", "active": false, "MapTutorialStart": {"_mode": "$Panel", "_ui": "$Overlay", "_nextTutorial": "$First"},
             "children": [)" + std::string(steps) +
                                 "]}]}";
        root = Instantiate(Templates::Build("chain", Json::Parse(json).value()));
        panel = Part<MapSettingMode>("Panel");
        EXPECT_NE(panel, nullptr);
    }
    template <class T>
    T* Part(std::string_view name) const {
        // The search has to reach inactive nodes too, since Start, the arrow and the pop-ups begin
        // inactive. An unknown name gives null.
        Node* node = root->FindDeep(name);
        return node ? node->GetComponent<T>() : nullptr;
    }
    MapTutorialStart* Start() const { return Part<MapTutorialStart>("Start"); }
    bool Running() const { return root->FindDeep("Start")->IsActive(); }
    bool PointsAt(std::string_view name) const {
        const Node* arrow = root->FindDeep("Arrow");
        // Being in place is not enough: a hidden arrow can still stand at the position it had
        // last.
        return arrow->IsActive() && arrow->Position() == root->FindDeep(name)->Position();
    }
    void ShowPopup(std::string_view name, bool onOff) {
        Node* popup = root->FindDeep(name);
        // The node changes before the panel is told, so a step that looks at the pop-up during
        // PopupChanged sees its new state.
        popup->SetActive(onOff);
        panel->PopupChanged(onOff ? popup : nullptr);
    }
    // Raises the event directly, so a test that cares whether the button is enabled has to check
    // that separately.
    void Click(std::string_view name) { Part<Button>(name)->onClick.Invoke(); }
    // Dereferences without a check, so it relies on the user data that the constructor loads
    // first.
    User& user() { return *data->user(); }

    // As a member it exists before the constructor's body runs, so its path is ready when
    // DataFolder opens it.
    TempFolder folder;
    Hub* hub = nullptr;
    DataMngr* data;
    Node* root = nullptr;
    MapSettingMode* panel = nullptr;
};

TEST_F(MapTutorialTest, TheChainStartsOnlyWithinTheIdsOfItsCompletionSteps) {
    MakeChain(
        R"({"name": "First", "MapTutorialQuit": {"_tutorialId": 12, "_mode": "$Panel", "_button": "$Quit", "_nextTutorial": "$Last"}},
                 {"name": "Last", "MapTutorialQuit": {"_tutorialId": 14, "_mode": "$Panel", "_button": "$Quit"}})");
    std::vector<int> starts;
    // The ids 12 and 14 span a range: 13 is accepted although no step carries it, while 11 and 15
    // fall outside.
    for (int counter = 10; counter <= 16; ++counter) {
        user().tutorial = counter;
        if (Start()->CanStart()) starts.push_back(counter);
    }
    EXPECT_THAT(starts, ElementsAre(12, 13, 14));

    user().tutorial = 12;
    Start()->StartTutorial();
    EXPECT_TRUE(Running());
    EXPECT_FALSE(Start()->CanStart()) << "A second start while it runs does nothing";

    Start()->StopTutorialAll();
    EXPECT_TRUE(Start()->CanStart());
    hub->tutorialOff = true;
    EXPECT_FALSE(Start()->CanStart()) << "Tutorials switched off, whatever the counter";
    hub->tutorialOff = false;
    EXPECT_TRUE(Start()->CanStart());
    Outgame::IOutgameHub::instance = nullptr;
    EXPECT_FALSE(Start()->CanStart()) << "No outgame, no tutorial";
}

TEST_F(MapTutorialTest, AChainWithoutACompletionStepStartsOnlyAtZero) {
    MakeChain(R"({"name": "First", "MapTutorialButton": {"_mode": "$Panel", "_button": "$Save"}})");
    // No step here carries an id, so there is no range to compare with, and a counter of 1 is
    // already too far.
    user().tutorial = 1;
    EXPECT_FALSE(Start()->CanStart());
    user().tutorial = 0;
    EXPECT_TRUE(Start()->CanStart());
}

TEST_F(MapTutorialTest, TheStartLocksThePanelAndEachStepUnlocksWhatItTeaches) {
    MakeChain(
        R"({"name": "First", "MapTutorialButton": {"_mode": "$Panel", "_button": "$Save", "_nextTutorial": "$End"}},
                 {"name": "End", "MapTutorialQuit": {"_tutorialId": 3, "_mode": "$Panel", "_button": "$Quit"}})");
    user().tutorial = 3;
    // The start locks the panel and the first step then frees Save, so Quit stays disabled until
    // its own step comes.
    Start()->StartTutorial();
    EXPECT_TRUE(Part<Button>("Save")->IsEnabled());
    EXPECT_FALSE(Part<Button>("Quit")->IsEnabled());
    EXPECT_TRUE(PointsAt("Save"));
    EXPECT_EQ(panel->GetMapTutorial(), Part<MapTutorial>("First"));

    ShowPopup("Other", true);
    EXPECT_FALSE(root->FindDeep("Arrow")->IsActive()) << "A pop-up hides the arrow";
    // The pop-up is closed again before the click, so the step ends with nothing covering the
    // panel.
    ShowPopup("Other", false);

    Click("Save");
    EXPECT_FALSE(Part<Button>("Save")->IsEnabled());
    EXPECT_TRUE(Part<Button>("Quit")->IsEnabled());
    EXPECT_EQ(panel->GetMapTutorial(), Part<MapTutorial>("End"));
    EXPECT_TRUE(PointsAt("Quit"));
}

TEST_F(MapTutorialTest, LeavingBeforeTheEndStopsTheChainAndKeepsTheCounter) {
    MakeChain(
        R"({"name": "First", "MapTutorialButton": {"_mode": "$Panel", "_button": "$Save", "_nextTutorial": "$End"}},
                 {"name": "End", "MapTutorialQuit": {"_tutorialId": 3, "_mode": "$Panel", "_button": "$Quit"}})");
    user().tutorial = 3;
    Start()->StartTutorial();
    int left = 0;
    // The chain is still on First, so leaving does not count as completing it: the callback runs
    // once, the chain stops, and the counter stays at 3.
    panel->Quit([&] { ++left; });
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Part<Button>("Quit")->IsEnabled()) << "The panel is unlocked again";
    EXPECT_EQ(user().tutorial, 3);
    EXPECT_EQ(panel->GetMapTutorial(), nullptr);
}

TEST_F(MapTutorialTest, TheLastStepCompletesTheTutorialAndAlwaysLetsThePlayerLeave) {
    // The step's id is 3. A counter of 3 becomes 4, and a counter of 4 is not raised to 5. Leaving
    // has to work both times, even when there is nothing to complete.
    for (const int counter : {3, 4}) {
        MakeChain(R"({"name": "First", "MapTutorialQuit": {"_tutorialId": 3, "_mode": "$Panel", "_button": "$Quit"}})");
        user().tutorial = counter;
        // Played whatever the counter, as when the counter moved on after the chain started.
        Start()->PlayTutorial();
        int left = 0;
        panel->Quit([&] { ++left; });
        EXPECT_EQ(left, 1) << counter;
        EXPECT_FALSE(Running()) << counter;
        EXPECT_EQ(user().tutorial, 4) << "Completed from 3, and a counter that differs stays as it was";
        // Each pass builds a chain of its own and overwrites root, so the old chain is destroyed
        // and a frame is run before the next MakeChain.
        Destroy(root);
        RunFrames(1);
    }
}

class MapTutorialLvUpTest : public MapTutorialTest {
protected:
    MapTutorialLvUpTest() {
        MakeChain(
            R"({"name": "First", "MapTutorialLvUp": {"_mode": "$Panel", "_lvUpPopup": "$LvUpPopup", "_lvUpYesButton": "$Yes", "_lvUpNoButton": "$No", "_nextTutorial": "$End"}},
                     {"name": "End", "MapTutorialQuit": {"_tutorialId": 1, "_mode": "$Panel", "_button": "$Quit"}})");
        // Equals the id of End, the one completion step in this chain; with another counter
        // CanStart would refuse.
        user().tutorial = 1;
    }
    // Null while no tutorial is running.
    MapTutorial* Current() const { return panel->GetMapTutorial(); }
};

TEST_F(MapTutorialLvUpTest, AWaveBaseAlreadyRaisedSkipsTheStep) {
    // The wave base begins at level 1. At 2 there is nothing left to teach, so First is passed
    // over during the start itself and End is current right away.
    user().waveBase()->level = 2;
    Start()->StartTutorial();
    EXPECT_EQ(Current(), Part<MapTutorial>("End"));
}

TEST_F(MapTutorialLvUpTest, TheLevelUpEndsTheStep) {
    Start()->StartTutorial();
    ShowPopup("LvUpPopup", true);
    EXPECT_TRUE(PointsAt("Yes"));
    EXPECT_TRUE(Part<Button>("No")->IsEnabled()) << "The way out stays open";
    // The level is raised before the step is told, so the new value is already there when
    // TrapLevelChanged is handled.
    user().waveBase()->level = 2;
    Current()->TrapLevelChanged();
    EXPECT_EQ(Current(), Part<MapTutorial>("End"));
    EXPECT_FALSE(Part<Button>("Yes")->IsEnabled());
}

TEST_F(MapTutorialLvUpTest, ALevelUpThatIsNeverAnsweredCanStillBeClosed) {
    Start()->StartTutorial();
    ASSERT_EQ(Current(), Part<MapTutorial>("First"));
    ShowPopup("LvUpPopup", true);
    Click("Yes");  // The request goes out, and nothing answers.
    ASSERT_TRUE(Part<Button>("No")->IsEnabled());
    // The level is still 1, so what ends the step is the closing of a pop-up that was open, not a
    // level-up. Without this the chain would hang whenever the request got no answer.
    ShowPopup("LvUpPopup", false);
    EXPECT_EQ(Current(), Part<MapTutorial>("End")) << "Closing the pop-up moves the tutorial on";
    EXPECT_EQ(user().waveBase()->level, 1);
}

TEST_F(MapTutorialLvUpTest, ThePopupOpenAtTheStartEndsTheStepWhenItCloses) {
    // The pop-up opens before any step is there to hear of it. The step therefore has to look for
    // an open pop-up when it starts, or the closing below would pass unnoticed.
    ShowPopup("LvUpPopup", true);
    Start()->StartTutorial();
    EXPECT_TRUE(PointsAt("Yes"));
    ShowPopup("LvUpPopup", false);
    EXPECT_EQ(Current(), Part<MapTutorial>("End"));
}

// A palette with a ground entry and a barricade entry, as the editor's makers would lay it.
class MapTutorialPlacementTest : public MapTutorialTest {
protected:
    MapTutorialPlacementTest() {
        MakeChain(
            R"({"name": "First", "MapTutorialGround": {"_mode": "$Panel", "_totalCount": 3, "_messageLocalId": 0, "_nextTutorial": "$Traps"}},
                     {"name": "Traps", "MapTutorialTrap": {"_mode": "$Panel", "_trapId": 2, "_totalCount": 1, "_messageLocalId": 0, "_nextTutorial": "$End"}},
                     {"name": "End", "MapTutorialQuit": {"_tutorialId": 1, "_mode": "$Panel", "_button": "$Quit"}})");
        ground = Node::Create("Ground")->AddComponent<Setting::UseMapUnitData>();
        ground->unitType = Setting::UseMapUnitData::UnitType::Ground;
        barricade = Node::Create("Barricade")->AddComponent<Setting::UseMapUnitData>();
        // Slot, trap id and unit data belong together: slot 0 is the ground with id 0, and slot 1
        // is the barricade with id 2, the _trapId that the second step waits for. The palette
        // entries and the panel must be given the same sets, as the steps are driven through the
        // panel but lock the entries' buttons.
        for (const auto& [slot, trapId, data] : {std::tuple(0, 0, ground), std::tuple(1, 2, barricade)}) {
            Node* entry = root->FindDeep("E" + std::to_string(slot));
            entry->GetComponent<TrapButton>()->Set(trapId, data, nullptr);
        }
        panel->MakeTrapButton(0, 0, ground, nullptr);
        panel->MakeTrapButton(1, 2, barricade, nullptr);
        user().tutorial = 1;
    }
    MapTutorialPlacement* Ground() const { return Part<MapTutorialPlacement>("First"); }
    std::string Message() const { return Part<Label>("Message")->text(); }

    Setting::UseMapUnitData* ground = nullptr;
    Setting::UseMapUnitData* barricade = nullptr;
};

TEST_F(MapTutorialPlacementTest, GroundCountsPlacementsAndRemovalsButNeverBelowZero) {
    Start()->StartTutorial();
    ASSERT_EQ(panel->GetMapTutorial(), Ground());
    EXPECT_TRUE(PointsAt("E0")) << "Not yet in the ground's mode";
    EXPECT_FALSE(Part<Button>("B1")->IsEnabled());
    EXPECT_TRUE(Part<Button>("B0")->IsEnabled());

    std::vector<int> counts;
    // The first removal leaves the count at 0; at -1 the player would owe an extra placement. The
    // rest gives 1, 2, 1, 2, which stays one short of the total of 3, so the step is still
    // current.
    for (const int add : {-1, 1, 1, -1, 1}) {
        panel->GroundAdded(add);
        counts.push_back(Ground()->GetCount());
    }
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 1, 2));
    EXPECT_EQ(Message(), "Ground (2/3)");
    panel->TrapAdded(2, 5);
    EXPECT_EQ(Ground()->GetCount(), 2) << "Traps are not ground";
    // The count goes from 2 to 3, the total, so the trap step takes over within this call, and the
    // enabled entry changes from E0 to E1.
    panel->GroundAdded(1);
    EXPECT_EQ(panel->GetMapTutorial(), Part<MapTutorial>("Traps"));
    EXPECT_TRUE(Part<Button>("B1")->IsEnabled());
    EXPECT_FALSE(Part<Button>("B0")->IsEnabled());
    EXPECT_EQ(Message(), "Trap (0/1)");

    // The step waits for id 2, so id 3 leaves it where it is. A single trap with id 2 then meets
    // its total of 1.
    panel->TrapAdded(3, 1);
    EXPECT_EQ(panel->GetMapTutorial(), Part<MapTutorial>("Traps")) << "Another trap does not count";
    panel->TrapAdded(2, 1);
    EXPECT_EQ(panel->GetMapTutorial(), Part<MapTutorial>("End"));
}

TEST_F(MapTutorialPlacementTest, AHiddenEntrySkipsItsStep) {
    // With its entry hidden the trap step could not be carried out and would hold up the chain. It
    // is passed over when the ground step ends, here through one call that adds all three pieces.
    root->FindDeep("E1")->SetActive(false);
    Start()->StartTutorial();
    panel->GroundAdded(3);
    EXPECT_EQ(panel->GetMapTutorial(), Part<MapTutorial>("End"));
}

class MapTutorialBuyTrapTest : public MapTutorialTest {
protected:
    MapTutorialBuyTrapTest() {
        MakeChain(
            R"({"name": "First", "MapTutorialBuyTrap": {"_mode": "$Panel", "_buyTrap": "$Offer", "_messageLocalId": 0, "_nextTutorial": "$End"}},
                     {"name": "End", "MapTutorialQuit": {"_tutorialId": 1, "_mode": "$Panel", "_button": "$Quit"}})");
        user().tutorial = 1;
    }
    MapTutorialBuyTrap* Step() const { return Part<MapTutorialBuyTrap>("First"); }
};

TEST_F(MapTutorialBuyTrapTest, NoFreeTrapsSkipsTheStep) {
    // With no free trap to pick, the step would wait for a purchase that cannot come.
    user().trapSelect = 0;
    Start()->StartTutorial();
    EXPECT_EQ(panel->GetMapTutorial(), Part<MapTutorial>("End"));
}

TEST_F(MapTutorialBuyTrapTest, ThePicksLeadToTheEndButtonAndFreeTheCancel) {
    // Two picks are due. One selected trap hides the arrow but is not enough; the second brings
    // the arrow to the end button.
    user().trapSelect = 2;
    Start()->StartTutorial();
    ASSERT_EQ(panel->GetMapTutorial(), Step());
    // The offer is linked back to the step while it runs. BuyCompleted has to clear that link, as
    // checked at the end, so that later purchases do not report to a finished step.
    EXPECT_EQ(Part<Outgame::Legacy::BuyCard>("Offer")->GetMapTutorial(), Step());
    EXPECT_FALSE(Part<Button>("OfferCancel")->IsEnabled()) << "The picks come first";

    Step()->SetSelectedCount(1);
    EXPECT_FALSE(root->FindDeep("Arrow")->IsActive());
    EXPECT_FALSE(Part<Button>("OfferCancel")->IsEnabled());
    Step()->SetSelectedCount(2);
    EXPECT_TRUE(PointsAt("OfferEnd"));
    // The selection may never be answered; the player can still cancel.
    EXPECT_TRUE(Part<Button>("OfferCancel")->IsEnabled());

    Step()->BuyCompleted();
    EXPECT_EQ(panel->GetMapTutorial(), Part<MapTutorial>("End"));
    EXPECT_EQ(Part<Outgame::Legacy::BuyCard>("Offer")->GetMapTutorial(), nullptr);
}

// Needs no fixture, because the choice is a static function of the card list and a number.
TEST(MapTutorialCardSelect, TheStartWaveLeavesTheFirstFittingCardOutAndTakesThreeAtMost) {
    using Cost = MapTutorialCardSelect::CardCost;
    // Numbers the cards from 1 in the order given and marks each one as a minion, so the expected
    // lists hold ids and not indexes.
    const auto minions = [](std::vector<int> sps) {
        std::vector<Cost> cards;
        for (size_t i = 0; i < sps.size(); ++i) cards.push_back({static_cast<int>(i) + 1, sps[i], true});
        return cards;
    };
    // Card 1, at a cost of 3, is the one left out. Cards 2, 3 and 4 cost 6 together, and card 5 is
    // not taken, as three cards are the most.
    EXPECT_THAT(MapTutorialCardSelect::PickInitInWaveCardIds(minions({3, 2, 2, 2, 2}), 9),
                Optional(ElementsAre(2, 3, 4)));
    EXPECT_EQ(MapTutorialCardSelect::PickInitInWaveCardIds(minions({3, 2, 2}), 2), std::nullopt);
    // Card 1 is left out and card 2 is not a minion, so card 3 remains alone.
    EXPECT_THAT(MapTutorialCardSelect::PickInitInWaveCardIds({{1, 1, true}, {2, 1, false}, {3, 1, true}}, 5),
                Optional(ElementsAre(3)))
        << "Only minions count";
    // An empty list gives no value at all rather than an empty pick, the same answer as for the
    // limit of 2 above.
    EXPECT_EQ(MapTutorialCardSelect::PickInitInWaveCardIds({}, 5), std::nullopt);
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
