/*
 * Builds a small panel scene from JSON for each test, drives the map-setting panel through its own
 * methods and its buttons, and checks labels, visibility and the calls that arrive at a recording
 * editor. Make creates the scene with the panel inactive, and a test activates it before anything
 * else because activation sets the starting state, such as hidden warnings and pop-ups. Clicks
 * reach the recorder only once Publish has set it as the UseMapSettingHandler instance, so
 * whatever happens earlier leaves no entry. The recorded list is compared whole and in order,
 * which makes an extra call fail a test just as a missing one does.
 */
#include "battle/setup/records/use_map_unit_data.h"
#include "battle/ui/manager/ui_mngr.h"
#include "engine/base/json.h"
#include "engine/render/particle_system.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "mapeditor/components.h"
#include "mapeditor/handler/use_map_setting_handler.h"
#include "mapeditor/panel/floor_button_set.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/tutorial/map_tutorial.h"
#include "mapeditor/ui/trap_button.h"
#include "outgame/shell/widgets/components.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/trap_popup.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Stands in for the open editor and writes down what the panel asks of it.
class RecordingEditor : public Component, public IUseMapSettingHandler {
public:
    void SetBottomUIRegion(Widget*) override { calls.push_back("SetBottomUIRegion"); }
    // Returns the recorder's own node, so a test can tell a forwarded answer from the null that
    // the panel gives with no editor open. The two queries here add nothing to calls, which leaves
    // the compared lists free of mere questions.
    Node* GetBossRoomTr() override { return node(); }
    // True on purpose: it differs from the false that the panel answers when no editor is
    // published.
    bool IsDraggingBossRoom() override { return true; }
    void ClearPopupUnit() override { calls.push_back("ClearPopupUnit"); }
    void ClickTrapButton(int, int, const UseMapUnitData*, const UnitData*) override {
        calls.push_back("ClickTrapButton");
    }
    void ClickDeleteButton() override { calls.push_back("ClickDeleteButton"); }
    // Writes the three enums as numbers in the order mode, direction, up or down. OneSecondSlope,
    // South and Down come out as "ClickFloorButton 3 3 2".
    void ClickFloorButton(FloorModeType mode, FloorSlopeDirType dir, FloorUpDownType upDown) override {
        calls.push_back(fmt::format("ClickFloorButton {} {} {}", static_cast<int>(mode), static_cast<int>(dir),
                                    static_cast<int>(upDown)));
    }
    void TrapOk() override { calls.push_back("TrapOk"); }
    void Rotate() override { calls.push_back("Rotate"); }
    void Change() override { calls.push_back("Change"); }
    void Delete() override { calls.push_back("Delete"); }
    void LevelUp() override { calls.push_back("LevelUp"); }
    void Tooltip(int, const UseMapUnitData*, const UnitData*) override { calls.push_back("Tooltip"); }
    void ClickWaveBaseSelector() override { calls.push_back("ClickWaveBaseSelector"); }
    void ChangeWaveBaseUnits() override { calls.push_back("ChangeWaveBaseUnits"); }
    void WaveBaseSelectorOk() override { calls.push_back("WaveBaseSelectorOk"); }
    void ClickWyvelSelector() override { calls.push_back("ClickWyvelSelector"); }
    void ChangeBossUnit() override { calls.push_back("ChangeBossUnit"); }
    void WyvelSelectorOk() override { calls.push_back("WyvelSelectorOk"); }
    void ClickThemeSelector() override { calls.push_back("ClickThemeSelector"); }
    void ChangeTheme(int themeId) override { calls.push_back(fmt::format("ChangeTheme {}", themeId)); }
    void BuyThemeComplete() override { calls.push_back("BuyThemeComplete"); }
    void CloseThemeSelector() override { calls.push_back("CloseThemeSelector"); }
    void ClickBuyTrap() override { calls.push_back("ClickBuyTrap"); }
    void BuyTrap_Yes() override { calls.push_back("BuyTrap_Yes"); }
    void BuyTrap_No() override { calls.push_back("BuyTrap_No"); }
    void LevelUp_Yes() override { calls.push_back("LevelUp_Yes"); }
    void LevelUp_No() override { calls.push_back("LevelUp_No"); }
    void NoPath_Ok() override { calls.push_back("NoPath_Ok"); }
    void Unsaved_Leave() override { calls.push_back("Unsaved_Leave"); }
    void Unsaved_LeaveCancel() override { calls.push_back("Unsaved_LeaveCancel"); }
    void Save() override { calls.push_back("Save"); }
    void Load() override { calls.push_back("Load"); }
    void Play() override { calls.push_back("Play"); }
    void Cancel() override { calls.push_back("Cancel"); }
    void Back() override { calls.push_back("Back"); }
    void ResetBoard() override { calls.push_back("ResetBoard"); }
    void RotateCam() override { calls.push_back("RotateCam"); }
    // The tier goes into the entry so that a button sending its neighbour's number is caught, as
    // with "ChangeTier 3" from the third slot.
    void ChangeTier(int mapTier) override { calls.push_back(fmt::format("ChangeTier {}", mapTier)); }

    // Entries stand in the order of arrival and are not cleared between steps, so an expectation
    // late in a test covers everything since Publish.
    Calls calls;
};

// Shared setup for the panel tests. Make must run before Find, Click, Shown or Text, since they
// all search below panelNode.
class PanelTest : public Testing::WorldTest {
protected:
    PanelTest() {
        // Registration comes before any scene is built, because the JSON names its components,
        // such as Button or TrapButton, by their registered names.
        RegisterUiComponents();
        Outgame::RegisterWidgetComponents();
        RegisterEditorUiComponents();
        RegisterEditorPanelComponents();
        RegisterMapTutorialComponents();
    }
    // Takes this test's editor out of the shared handler so that the next test starts with none.
    // In a test that never calls Publish, editor is still null here.
    ~PanelTest() override { UseMapSettingHandler::ClearInstance(editor); }
    // A problem written to the log fails the test even if its own expectations hold. This is what
    // gives weight to steps that are merely expected to do nothing.
    void TearDown() override { EXPECT_THAT(log.problems, IsEmpty()); }

    // A panel with what the test names; it stays hidden until shown, as the battle interface keeps it.
    MapSettingMode* Make(std::string_view fields, std::string_view children) {
        // Both arguments are pasted in as raw JSON: fields is a run of key and value pairs without
        // outer braces, children a run of objects without brackets. In the format string a doubled
        // brace prints one brace, so the triple braces after MapSettingMode leave an object around
        // fields. Text that is pasted in is not scanned again, so its single braces stay as they
        // are.
        const std::string description = fmt::format(R"({{"name": "Root", "children": [
            {{"name": "Templates", "active": false, "children": [
                {{"name": "Entry", "Widget": {{}}, "Button": {{}}, "TrapButton": {{"button": "$Templates/Entry"}}}}]}},
            {{"name": "Panel", "active": false, "MapSettingMode": {{{}}}, "children": [{}]}}]}})",
                                                    fields, children);
        Node* root = Instantiate(Templates::Build("made", Json::Parse(description).value()));
        panelNode = root->Find("Panel");
        return panelNode->GetComponent<MapSettingMode>();
    }
    // Kept apart from Make so that a test can first act with no editor, or can set up the panel
    // without those steps showing in the list.
    void Publish() {
        editor = Node::Create("Editor")->AddComponent<RecordingEditor>();
        UseMapSettingHandler::SetInstance(Handle<IUseMapSettingHandler>(editor));
    }
    Node* Find(std::string_view name) const { return panelNode->FindDeep(name); }
    // Invokes the button's event directly, with no pointer input. A test can therefore click a
    // button whose pop-up is closed or which is itself hidden.
    void Click(std::string_view name) const { Find(name)->GetComponent<Button>()->onClick.Invoke(); }
    // Asks for the node's own flag. The palette test uses IsActiveInTree instead, where a hidden
    // holder has to count as well.
    bool Shown(std::string_view name) const { return Find(name)->IsActive(); }
    std::string Text(std::string_view name) const { return Find(name)->GetComponent<Label>()->text(); }

    // Null until Make has run, as editor is until Publish has run.
    Node* panelNode = nullptr;
    RecordingEditor* editor = nullptr;
};

// The part of a node that follows its name, without outer braces. It is passed to the formatter as
// an argument and not as the pattern, so its braces are single while those around it are doubled.
constexpr std::string_view kButton = R"("Widget": {}, "Button": {})";

TEST_F(PanelTest, ButtonsReachTheEditorOnlyWhileOneIsOpen) {
    // The second tier slot is null on purpose. The number sent comes from the slot and not from a
    // count of existing buttons: Tier3 sits at index 2 and has to send 3.
    MapSettingMode* panel = Make(R"("save": "$Save", "cancel": "$Cancel", "rotateCam": "$Turn",
                                    "changeTierButtons": ["$Tier1", null, "$Tier3"])",
                                 fmt::format(R"({{"name": "Save", {0}}}, {{"name": "Cancel", {0}}},
                                                {{"name": "Turn", {0}}}, {{"name": "Tier1", {0}}},
                                                {{"name": "Tier3", {0}}})",
                                             kButton));
    panelNode->SetActive(true);
    // With no editor published this click has nowhere to go; it must pass quietly, as a logged
    // problem would fail the test in TearDown.
    Click("Save");
    EXPECT_EQ(panel->GetBossRoomTr(), nullptr);
    EXPECT_FALSE(panel->IsDraggingBossRoom());

    Publish();
    for (const char* name : {"Save", "Cancel", "Turn", "Tier1", "Tier3"}) Click(name);
    // The panel's own Cancel and the button wired as "cancel" are two different paths: the method
    // sends Cancel, the button sends Back. Hence both words appear in the list.
    panel->Cancel();
    EXPECT_THAT(editor->calls, ElementsAre("Save", "Back", "RotateCam", "ChangeTier 1", "ChangeTier 3", "Cancel"))
        << "the bar's back button steps back before it leaves; a missing tier button shifts nothing";
    EXPECT_EQ(panel->GetBossRoomTr(), editor->node());
}

TEST_F(PanelTest, ThePaletteGrowsToTheAskedEntryAndFindsTheLastOfATrap) {
    MapSettingMode* panel =
        Make(R"("trapGrid": "$Grid", "trapPrefab": "$Templates/Entry")", R"({"name": "Grid", "Grid": {}, "children": [
                 {"name": "A", "Widget": {}, "Button": {}, "TrapButton": {"button": "$Grid/A"}},
                 {"name": "B", "Widget": {}, "Button": {}, "TrapButton": {"button": "$Grid/B"}}]})");
    panelNode->SetActive(true);
    // The grid starts with two entries, A and B. Asking for index 5 makes indices 2 to 5 from the
    // prefab, so six entries exist afterwards.
    TrapButton* fifth = panel->MakeTrapButton(5, 3003, nullptr, nullptr);
    ASSERT_NE(fifth, nullptr);
    const auto& entries = panel->GetTrapButtons();
    ASSERT_EQ(entries.size(), 6u);
    for (int index = 0; index < 6; ++index) EXPECT_EQ(entries[index]->GetBtnId(), index);
    // Indices 2 to 4 were made only to fill the gap. They stay out of sight until someone asks for
    // them by their own index.
    for (int index = 2; index < 5; ++index) EXPECT_FALSE(entries[index]->node()->IsActiveInTree()) << index;
    EXPECT_EQ(fifth->GetTrapId(), 3003);
    EXPECT_EQ(fifth->node()->Parent()->Name(), "3003") << "the holder takes the trap's id";
    // A negative index is turned down with null and does not grow the list.
    EXPECT_EQ(panel->MakeTrapButton(-1, 1, nullptr, nullptr), nullptr);

    Setting::UseMapUnitData ground;
    // The ground button is found through this unit type, not through the trap id: entries 0 and 1
    // both get 3001 below, but entry 0 has no unit data and cannot match.
    ground.unitType = Setting::UseMapUnitData::UnitType::Ground;
    panel->MakeTrapButton(0, 3001, nullptr, nullptr);
    panel->MakeTrapButton(1, 3001, &ground, nullptr);
    EXPECT_EQ(panel->GetGroundButton(), entries[1].get());
    EXPECT_EQ(panel->GetTrapButton(3001), entries[1].get()) << "the later of two entries";
    // The lookup settles on the last entry with the id and then checks whether it is shown. Hiding
    // entry 1 thus gives null, with no fall back to entry 0.
    entries[1]->node()->SetActive(false);
    EXPECT_EQ(panel->GetTrapButton(3001), nullptr) << "even when the earlier one is shown";
    EXPECT_EQ(panel->GetTrapButton(4242), nullptr);
}

TEST_F(PanelTest, TheCostWarningNamesTheFirstBudgetOverAndTheBarsStayWithinRange) {
    // The weather text is left empty so that the test can check what a budget without a text does
    // to the label.
    MapSettingMode* panel = Make(R"("costWarningLabel": "$Warning", "terrainCost": "$Terrain",
                                    "terrainCostBar": "$TerrainBar", "trapCost": "$Trap", "trapCostBar": "$TrapBar",
                                    "trapCountOverText": "count", "terrainCostOverText": "terrain",
                                    "trapCostOverText": "trap", "weatherCostOverText": "")",
                                 R"({"name": "Warning", "Label": {}}, {"name": "Terrain", "Label": {}},
                                    {"name": "TerrainBar", "Widget": {}, "ProgressBar": {}},
                                    {"name": "Trap", "Label": {}}, {"name": "TrapBar", "Widget": {}, "ProgressBar": {}})");
    panelNode->SetActive(true);
    EXPECT_FALSE(Shown("Warning")) << "hidden whenever the panel is shown";
    // Two flags are set, yet one text appears: the earlier budget in the order wins, so the count
    // text hides the second one.
    panel->ShowCostWarningText(true, true, false, false);
    EXPECT_EQ(Text("Warning"), "count");
    panel->ShowCostWarningText(false, false, true, true);
    EXPECT_EQ(Text("Warning"), "trap");
    // Only the last flag is set and its text is empty, so the label keeps "trap" from the call
    // before and stays visible.
    panel->ShowCostWarningText(false, false, false, true);
    EXPECT_EQ(Text("Warning"), "trap") << "an empty text changes nothing";
    EXPECT_TRUE(Shown("Warning"));

    // A budget of zero must not end in a division: the label prints the raw numbers while the bar
    // stays at 0.
    panel->ShowTerrainCost(5, 0);
    EXPECT_EQ(Text("Terrain"), "5 / 0");
    EXPECT_FLOAT_EQ(Find("TerrainBar")->GetComponent<ProgressBar>()->value(), 0);
    // 12 of 10 would be 1.2, so the bar is held at 1. The label still shows the overrun.
    panel->ShowTrapCost(12, 10);
    EXPECT_EQ(Text("Trap"), "12 / 10");
    EXPECT_FLOAT_EQ(Find("TrapBar")->GetComponent<ProgressBar>()->value(), 1);
    // 3 of 12 gives 0.25, which also shows that the bar comes back down after having been full.
    panel->ShowTrapCost(3, 12);
    EXPECT_FLOAT_EQ(Find("TrapBar")->GetComponent<ProgressBar>()->value(), 0.25f);
}

TEST_F(PanelTest, UnitButtonsShowOnlyWhatTheUnitAllows) {
    MapSettingMode* panel = Make(R"("lvUpButton": "$LvUp", "rotateButton": "$Rotate", "changeButton": "$Change",
                                    "waveBaseDeckButton": "$Deck", "bossDeckButton": "$Boss", "buttonGrid": "$Grid")",
                                 fmt::format(R"({{"name": "Grid", "Grid": {{}}, "children": [
                                    {{"name": "LvUp", {0}}}, {{"name": "Rotate", {0}}}, {{"name": "Change", {0}}},
                                    {{"name": "Deck", {0}}}, {{"name": "Boss", {0}}}]}})",
                                             kButton));
    panelNode->SetActive(true);
    // Activating the panel hides all five unit buttons; they wait for ShowButtons.
    for (const char* name : {"LvUp", "Rotate", "Change", "Deck", "Boss"}) EXPECT_FALSE(Shown(name)) << name;
    panel->ShowButtons(true, true, false, true, true);
    EXPECT_TRUE(Shown("LvUp") && Shown("Rotate") && Shown("Deck") && Shown("Boss"));
    EXPECT_FALSE(Shown("Change"));
    // Buttons shown by the previous call have to be hidden again, so each call sets the whole row
    // and does not merely add to it. Rotate alone keeps its flag and is the one clicked next.
    panel->ShowButtons(false, true, false, false, false);
    EXPECT_FALSE(Shown("LvUp") || Shown("Deck") || Shown("Boss"));

    Publish();
    Click("Rotate");
    EXPECT_THAT(editor->calls, ElementsAre("Rotate"));
}

TEST_F(PanelTest, TheWaveBasePopupGivesWayToTheTrapPopupAndToTheTutorialsLock) {
    MapSettingMode* panel =
        Make(R"("trapPopup2": "$Trap", "waveBasePopup": "$Base")",
             fmt::format(R"({{"name": "Trap", "TrapPopup": {{"trapOk": "$Trap/Ok", "delete": "$Trap/Delete"}},
                              "children": [{{"name": "Ok", {0}}}, {{"name": "Delete", {0}}}]}},
                           {{"name": "Base", "TrapPopup": {{"trapOk": "$Base/Ok"}}, "children": [{{"name": "Ok", {0}}}]}})",
                         kButton));
    panelNode->SetActive(true);
    EXPECT_FALSE(Shown("Trap") || Shown("Base"));

    panel->ShowTrapPopup(2, true, false, false);
    EXPECT_TRUE(Shown("Trap"));
    EXPECT_FALSE(Find("Trap")->FindDeep("Delete")->GetComponent<Button>()->IsEnabled());
    // Opening the wave base pop-up closes the trap pop-up. The second that follows gives the
    // closing time to finish before visibility is checked.
    panel->ShowWaveBasePopup(true, false, false);
    RunSeconds(1);
    EXPECT_FALSE(Shown("Trap"));
    EXPECT_TRUE(Shown("Base"));

    panel->ShowTrapPopup(2, true, true, false);
    // With null as the second argument no palette entry is exempt, and turning the palette off
    // also locks the boss room. The trap pop-up opened just before must still be closed by the
    // next call, although nothing takes its place.
    panel->TutorialTrapButtonsOnOff(false, nullptr);
    panel->ShowWaveBasePopup(true, false, false);
    RunSeconds(1);
    EXPECT_FALSE(Shown("Trap")) << "the trap's pop-up goes";
    EXPECT_FALSE(Shown("Base")) << "and the locked boss room shows none";

    Publish();
    // The pop-ups are closed by now, but the event still fires because Click invokes it directly.
    Click("Ok");
    // Opening the pop-up again adds no entry to the list, so showing it must not call the editor
    // by itself.
    panel->ShowTrapPopup(3, true, true, false);
    EXPECT_THAT(editor->calls, ElementsAre("TrapOk"));
}

TEST_F(PanelTest, TheTutorialHoldsTheSaveButtonAndThePalette) {
    MapSettingMode* panel = Make(
        R"("save": "$Save", "play": "$Play", "trapGrid": "$Grid")",
        fmt::format(R"({{"name": "Save", {0}}}, {{"name": "Play", {0}}}, {{"name": "Grid", "Grid": {{}}, "children": [
                 {{"name": "A", {0}, "TrapButton": {{"button": "$Grid/A"}}}},
                 {{"name": "B", {0}, "TrapButton": {{"button": "$Grid/B"}}}}]}})",
                    kButton));
    panelNode->SetActive(true);
    auto enabled = [this](std::string_view name) { return Find(name)->GetComponent<Button>()->IsEnabled(); };

    panel->TutorialButtonsOnOff(false);
    EXPECT_FALSE(enabled("Save") || enabled("Play"));
    // While the tutorial holds the buttons, an ordinary request to enable Save is ignored.
    panel->EnableSaveButton(true);
    EXPECT_FALSE(enabled("Save")) << "the tutorial keeps it off";
    // Lifts the hold from this one button; Play is not touched by the call.
    panel->TutorialButtonOnOff(Find("Save")->GetComponent<Button>(), true);
    // Save is switched off first so that the next call has something to prove: it can only end up
    // enabled if the request now gets through.
    panel->EnableSaveButton(false);
    EXPECT_FALSE(enabled("Save")) << "off is always allowed";
    panel->EnableSaveButton(true);
    EXPECT_TRUE(enabled("Save"));

    // Index 1 already exists in the grid, so this fills entry B and creates nothing.
    TrapButton* second = panel->MakeTrapButton(1, 3003, nullptr, nullptr);
    // The second argument names the one entry that stays usable, so B remains on while A goes off.
    // The exemption does not reach the boss room, which is locked all the same.
    panel->TutorialTrapButtonsOnOff(false, second);
    EXPECT_FALSE(enabled("A"));
    EXPECT_TRUE(enabled("B"));
    EXPECT_TRUE(panel->IsBossRoomOffInTutorial());
    // Switching back on frees every entry here and unlocks the boss room, even with an entry
    // passed along.
    panel->TutorialTrapButtonsOnOff(true, second);
    EXPECT_TRUE(enabled("A") && enabled("B"));
    EXPECT_FALSE(panel->IsBossRoomOffInTutorial());
}

TEST_F(PanelTest, PopupsAnnounceThemselvesAndCloseIntoTheEditor) {
    MapSettingMode* panel =
        Make(R"("noPathPopup": "$NoPath", "noPath_ok": "$NoPath/Ok",
                                    "unsavedPopup": "$Unsaved", "unsaved_leave": "$Unsaved/Leave",
                                    "unsaved_leaveCancel": "$Unsaved/Stay")",
             fmt::format(R"({{"name": "NoPath", "Popup": {{}}, "children": [{{"name": "Ok", {0}}}]}},
                                    {{"name": "Unsaved", "Popup": {{}}, "children": [{{"name": "Leave", {0}}},
                                                                                   {{"name": "Stay", {0}}}]}})",
                         kButton));
    panelNode->SetActive(true);
    Publish();
    panel->ShowNoPathPopup();
    // The panel remembers the node of the pop-up on show. It has to let go of it once the pop-up
    // has closed, which is checked after the wait below.
    EXPECT_EQ(panel->GetOnPopup(), Find("NoPath"));
    Click("Ok");
    RunSeconds(1);
    EXPECT_FALSE(Shown("NoPath"));
    EXPECT_EQ(panel->GetOnPopup(), nullptr);

    panel->ShowUnsavedPopup();
    Click("Stay");
    // No time passes after Stay, so the pop-up is shown again without waiting for its closing to
    // finish.
    panel->ShowUnsavedPopup();
    Click("Leave");
    EXPECT_FALSE(Shown("Unsaved")) << "leaving does not wait for the pop-up to close";
    EXPECT_THAT(editor->calls, ElementsAre("NoPath_Ok", "Unsaved_LeaveCancel", "Unsaved_Leave"));

    bool quit = false;
    // No "_tutorial" is wired in this scene, so the callback has to run before Quit returns. The
    // flag is read straight after the call.
    panel->Quit([&quit] { quit = true; });
    EXPECT_TRUE(quit) << "without a tutorial the editor goes on at once";
}

TEST_F(PanelTest, FloorButtonsSendTheirModeAndShowOnlyTheModeThatIsOn) {
    // Each pair names an indicator under "mode" and a plain button under "button". Only three
    // modes are wired, so the test can also choose one that has no indicator.
    MapSettingMode* panel = Make(R"("floorButtonSet": "$Floors")", fmt::format(R"({{"name": "Floors",
        "FloorButtonSet": {{"floor": {{"up": {{"mode": "$UpOn", "button": "$Up"}}}},
                            "oneSecondSlope": {{"south": {{"down": {{"mode": "$HalfSouthDownOn",
                                                                    "button": "$HalfSouthDown"}}}}}},
                            "slopeDir": {{"east": {{"mode": "$TurnEastOn", "button": "$TurnEast"}}}}}},
        "children": [{{"name": "UpOn", {0}}}, {{"name": "Up", {0}}}, {{"name": "HalfSouthDownOn", {0}}},
                     {{"name": "HalfSouthDown", {0}}}, {{"name": "TurnEastOn", {0}}}, {{"name": "TurnEast", {0}}}]}})",
                                                                               kButton));
    panelNode->SetActive(true);
    // Reads the three indicators in a fixed order: floor up, half slope south down, turn east. The
    // expected lists in the cases follow the same order.
    const auto on = [this] {
        std::vector<bool> shown;
        for (const char* name : {"UpOn", "HalfSouthDownOn", "TurnEastOn"}) shown.push_back(Shown(name));
        return shown;
    };
    EXPECT_THAT(on(), ElementsAre(false, false, false)) << "every indicator starts hidden";
    // The cases run one after another on the same panel, so each one also checks that the previous
    // indicator goes off. Floor comes with East to show that its direction is ignored, and
    // OneThirdSlope has nothing wired, so it clears UpOn and shows nothing.
    const struct {
        FloorModeType mode;
        FloorSlopeDirType dir;
        FloorUpDownType upDown;
        std::vector<bool> shown;
    } cases[] = {
        {FloorModeType::OneSecondSlope, FloorSlopeDirType::South, FloorUpDownType::Down, {false, true, false}},
        {FloorModeType::SlopeDir, FloorSlopeDirType::East, FloorUpDownType::None, {false, false, true}},
        {FloorModeType::Floor, FloorSlopeDirType::East, FloorUpDownType::Up, {true, false, false}},
        {FloorModeType::OneThirdSlope, FloorSlopeDirType::South, FloorUpDownType::Down, {false, false, false}},
        {FloorModeType::None, FloorSlopeDirType::None, FloorUpDownType::None, {false, false, false}},
    };
    for (const auto& test : cases) {
        panel->SetFloorMode(test.mode, test.dir, test.upDown);
        EXPECT_EQ(on(), test.shown) << static_cast<int>(test.mode) << " " << static_cast<int>(test.dir);
    }
    // Switches an indicator on first; the last case left all of them hidden, and clearing would
    // otherwise prove nothing.
    panel->SetFloorMode(FloorModeType::Floor, FloorSlopeDirType::None, FloorUpDownType::Up);
    panel->ClearTrapMode();
    EXPECT_THAT(on(), ElementsAre(false, false, false));

    Publish();
    // OneSecondSlope, South and Down give 3 3 2. The indicator clicked next sends the same three
    // numbers, while the turn button has no up or down part and ends in 0.
    Click("HalfSouthDown");
    Click("HalfSouthDownOn");
    Click("TurnEast");
    EXPECT_THAT(editor->calls,
                ElementsAre("ClickFloorButton 3 3 2", "ClickFloorButton 3 3 2", "ClickFloorButton 4 1 0"))
        << "the indicator sends its own mode, which switches it off";
}

// A step that keeps the way out for itself.
class HoldingStep : public MapTutorial {
public:
    // Keeps the callback and does not run it, so the test decides when the way out opens.
    void Quit(QuitCallback onQuit) override { held = std::move(onQuit); }
    QuitCallback held;
};

TEST_F(PanelTest, LeavingDuringTheTutorialGoesThroughTheWaitingStep) {
    MapSettingMode* panel = Make(R"("_tutorial": "$Start")", R"({"name": "Start", "MapTutorialStart": {}})");
    panelNode->SetActive(true);
    auto* step = Node::Create("Step")->AddComponent<HoldingStep>();
    int quits = 0;
    // Quit now hands its callback to this step and not straight back to the editor.
    panel->SetMapTutorial(step);
    EXPECT_TRUE(panel->IsOnMapTutorial());
    panel->Quit([&quits] { ++quits; });
    EXPECT_EQ(quits, 0) << "the waiting step decides";
    // Stops the test here if the step never got the callback, since the next line calls it.
    ASSERT_TRUE(step->held);
    step->held();
    EXPECT_EQ(quits, 1);

    // Clearing with a pointer other than the waiting step, here null, changes nothing. This keeps
    // a step from ending one that is not its own.
    panel->ClearMapTutorial(nullptr);
    EXPECT_TRUE(panel->IsOnMapTutorial()) << "only the waiting step takes itself off";
    panel->ClearMapTutorial(step);
    // No step waits any more, so the callback runs within the call and the count goes from 1 to 2.
    panel->Quit([&quits] { ++quits; });
    EXPECT_EQ(quits, 2) << "with no step waiting the chain stops and the editor goes on";
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
