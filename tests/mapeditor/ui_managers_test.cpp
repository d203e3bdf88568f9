/*
 * Checks the four helpers that fill the map editor's panel: the mode name, the warning line, the
 * unit buttons and the report of placements to the tutorial. Each test first feeds a helper its
 * state, through unit changes, checkers or added counts, and then calls its update method with the
 * panel. Nothing is expected on the panel before that update call, so the order is always feed,
 * update, read. The fixture supplies a panel of plain nodes that are read back by name, and fake
 * units stand in for both a placed unit and a palette entry.
 */
#include <memory>

#include "battle/setup/records/use_map_unit_data.h"
#include "core/tables/db_trap.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "mapeditor/board/i_use_map_path_checker.h"
#include "mapeditor/handler/i_use_map_save_checker.h"
#include "mapeditor/io_fixture.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/tutorial/map_tutorial.h"
#include "mapeditor/ui/use_map_mode_name_mngr.h"
#include "mapeditor/ui/use_map_msg_mngr.h"
#include "mapeditor/ui/use_map_popup_info.h"
#include "mapeditor/ui/use_map_trap_added.h"
#include "mapeditor/ui/use_map_trap_ctrl_info.h"
#include "mapeditor/ui/use_map_trap_ctrl_mngr.h"
#include "mapeditor/ui/use_map_trap_level_up_info.h"
#include "mapeditor/ui/use_map_trap_name.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using UnitType = Setting::UseMapUnitData::UnitType;
using Change = UseMapUnitChange;

// A placed unit as the panel's managers see it.
struct FakeUnit : IUseMapUnitUI, IUseMapUnitMakerUI {
    // A maxCount of 0 means the piece has no limit, which is why the ground unit in the mode name
    // test shows no count.
    explicit FakeUnit(UnitType type, int maxCount = 0) : entry(MakeEntry(type, maxCount)) {}
    // Static because it runs while the entry member is still being initialised. The rotate flag is
    // set for each fake, so a hidden Rotate button in a test comes from the mode and not from the
    // entry.
    static Setting::UseMapUnitData* MakeEntry(UnitType type, int maxCount) {
        auto* entry = Node::Create("Entry")->AddComponent<Setting::UseMapUnitData>();
        entry->unitType = type;
        entry->maxCount = maxCount;
        entry->canRotate = true;
        return entry;
    }
    bool IsInBossRoomWall() const override { return inWall; }
    Node* GetSignAnchor() const override { return nullptr; }
    UseMapPopupInfo* GetTrapPopupInfo() const override { return &popup; }
    const Setting::UseMapUnitData* GetData() const override { return entry; }
    UseMapTrapName* GetTrapName() const override { return &name; }
    UseMapTrapCtrlInfo* GetTrapCtrlInfo() const override { return &ctrl; }

    // Declared ahead of ctrl on purpose: members are initialised in declaration order, and ctrl
    // takes this pointer in its own initialiser.
    Setting::UseMapUnitData* entry;
    bool inWall = false;
    // These four are mutable because the interface's getters are const yet hand out pointers
    // through which the state can be changed.
    mutable UseMapPopupInfo popup;
    mutable UseMapTrapName name;
    mutable UseMapTrapLevelUpInfo levelUp;
    mutable UseMapTrapCtrlInfo ctrl{entry, &levelUp};
};

// The tutorial step that counts what is placed.
struct PlacementLog : MapTutorial {
    void TrapAdded(int trapId, int add) override {
        seen.push_back("trap " + std::to_string(trapId) + " x" + std::to_string(add));
    }
    void GroundAdded(int add) override { seen.push_back("ground x" + std::to_string(add)); }
    std::vector<std::string> seen;
};

// One object plays both checkers, so a test can set the two answers independently. The defaults
// describe a map with nothing to warn about: no changes, and a path that exists.
struct Checker : IUseMapSaveChecker, IUseMapPathChecker {
    bool IsUseMapChanged() override { return changed; }
    bool HasPath() override { return path; }
    bool changed = false;
    bool path = true;
};

// A panel with its mode label, warning line and the unit's five buttons; trap 3 is a turret.
class UiManagersTest : public IoTest {
protected:
    UiManagersTest() {
        // Trap 3 takes its name from text 901, so it reads "Turret". The ground piece gets no trap
        // id in these tests, and its name comes from text 2002.
        LoadTable<DbTrap>("id,type,name\n3,5,901");
        LoadTexts("id,english\n901,Turret\n2002,Ground");
        StartData();
        Node* root = Node::Create("Panel");
        // The root stays off in all these tests. The helpers must therefore be able to write to
        // labels and switch buttons while the panel itself is hidden.
        root->SetActive(false);
        panel = root->AddComponent<MapSettingMode>();
        panel->deleteModeLabel = Node::Create("Mode", root)->AddComponent<Engine::Label>();
        panel->warningLabel = Node::Create("Warning", root)->AddComponent<Engine::Label>();
        panel->lvUpButton = Node::Create("LevelUp", root)->AddComponent<Button>();
        panel->rotateButton = Node::Create("Rotate", root)->AddComponent<Button>();
        panel->changeButton = Node::Create("Change", root)->AddComponent<Button>();
        panel->waveBaseDeckButton = Node::Create("Deck", root)->AddComponent<Button>();
        panel->bossDeckButton = Node::Create("Boss", root)->AddComponent<Button>();
        panel->notSavedText = "Not saved";
        panel->noPathText = "No path";
        panel->deleteModeText = "Deleting";
    }
    std::string Label(std::string_view name) const {
        return panel->node()->Find(name)->GetComponent<Engine::Label>()->text();
    }
    // Returns the buttons in the fixed order level-up, rotate, change, deck, boss, and the
    // expected lists below rely on it. IsActive has to give the button's own state here, since the
    // parent is off and true is still expected.
    std::vector<bool> Buttons() const {
        std::vector<bool> shown;
        for (const char* name : {"LevelUp", "Rotate", "Change", "Deck", "Boss"}) {
            shown.push_back(panel->node()->Find(name)->IsActive());
        }
        return shown;
    }

    MapSettingMode* panel = nullptr;
};

TEST_F(UiManagersTest, TheModeNameShowsNameLevelAndCountOrTheDeleteMode) {
    UseMapModeNameMngr names;
    FakeUnit turret(UnitType::Trap, 5);
    // The three values end up in one line: id 3 gives "Turret", level 3 gives "Lv. 3", and count 2
    // with the entry's limit of 5 gives "(2/5)".
    turret.name.SetTrapId(3);
    turret.name.SetLevel(3);
    turret.name.SetCount(2);
    names.HandleUnitChange(Change::SetTrapMode, nullptr, &turret, true);
    names.UpdateModeName(panel);
    EXPECT_EQ(Label("Mode"), "Turret Lv. 3 (2/5)");

    // No HandleUnitChange follows, so the helper must read the count from the unit again on each
    // update, or notice that it differs, instead of keeping the first text.
    turret.name.SetCount(3);
    names.UpdateModeName(panel);
    EXPECT_EQ(Label("Mode"), "Turret Lv. 3 (3/5)") << "A new count rewrites the name without a unit change";

    names.HandleUnitChange(Change::SetDeleteMode, nullptr, nullptr, true);
    names.UpdateModeName(panel);
    EXPECT_EQ(Label("Mode"), "Deleting");

    FakeUnit ground(UnitType::Ground);
    // Level 4 is set just to show that it is ignored for ground.
    ground.name.SetLevel(4);
    names.HandleUnitChange(Change::SetTrapMode, nullptr, &ground, true);
    names.UpdateModeName(panel);
    EXPECT_EQ(Label("Mode"), "Ground") << "Ground never shows a level, and no count without a limit";

    // Floor mode has no name of its own, so the label must be emptied and must not keep "Ground"
    // from the step before.
    names.HandleUnitChange(Change::SetFloorMode, nullptr, nullptr, true);
    names.UpdateModeName(panel);
    EXPECT_EQ(Label("Mode"), "");
}

TEST_F(UiManagersTest, TheWarningLineSaysNotSavedThenNoPath) {
    struct Case {
        bool changed, path;
        std::string text;
    };
    // Covers all four combinations. With both problems, the unsaved line comes first and "\r\n"
    // joins the two; with one, no line break is left over. The last case expects an empty text
    // although the label still holds "Not saved" from the case before it, so the update must clear
    // it.
    for (const Case& c : {Case{true, false, "Not saved\r\nNo path"}, Case{false, false, "No path"},
                          Case{true, true, "Not saved"}, Case{false, true, ""}}) {
        // The checker and the helper are new for each case, so only the panel's label carries over
        // from one case to the next.
        Checker checker;
        checker.changed = c.changed;
        checker.path = c.path;
        UseMapMsgMngr messages;
        messages.SetSaveChecker(&checker);
        messages.SetPathChecker(&checker);
        messages.UpdateMsg(panel);
        EXPECT_EQ(Label("Warning"), c.text);
    }
}

TEST_F(UiManagersTest, AWallPieceOfTheBossRoomShowsTheWaveBasesButtons) {
    UseMapTrapCtrlMngr controls;
    FakeUnit waveBase(UnitType::WaveBase);
    FakeUnit wall(UnitType::Ground);
    // The wall is a ground piece by type. This flag alone makes the helper show the buttons of the
    // wave base registered below, including the two deck buttons.
    wall.inWall = true;
    controls.SetWaveBase(&waveBase);
    controls.HandleUnitChange(Change::SetPopupUnit, &wall, nullptr, true);
    controls.UpdateTrapCtrlButtons(panel);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, true, true}));

    FakeUnit turret(UnitType::Trap);
    controls.HandleUnitChange(Change::SetPopupUnit, &turret, nullptr, true);
    controls.UpdateTrapCtrlButtons(panel);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, false, false})) << "A selected trap may turn";

    // Clears the selected unit before trap mode begins, so that the buttons follow the mode's
    // entry. The same turret then loses its Rotate button, because as an entry it isn't a piece
    // standing on the board.
    controls.HandleUnitChange(Change::SetPopupUnit, nullptr, nullptr, false);
    controls.HandleUnitChange(Change::SetTrapMode, nullptr, &turret, true);
    controls.UpdateTrapCtrlButtons(panel);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false, false})) << "In trap mode only the level-up";

    controls.HandleUnitChange(Change::SetDeleteMode, nullptr, nullptr, true);
    controls.UpdateTrapCtrlButtons(panel);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(UiManagersTest, PlacementsAreReportedOnceAFrameOneKindAtATime) {
    auto* tutorial = Node::Create("Step")->AddComponent<PlacementLog>();
    panel->SetMapTutorial(tutorial);
    UseMapTrapAdded added;
    // The arguments are the amount, whether it is ground, and the trap id. Three single additions
    // before one update become one report, "ground x3".
    for (int i = 0; i < 3; ++i) added.Add(1, true, 0);
    added.UpdateView(panel);
    added.Add(1, false, 3);
    added.UpdateView(panel);
    // Nothing was added since the last update, so this call must report nothing; a count that
    // wasn't reset would repeat "trap 3 x1".
    added.UpdateView(panel);
    // Trap 3 is followed by ground before any update. Only the later kind is kept, so the log gets
    // "ground x1" and the trap is dropped.
    added.Add(1, false, 3);
    added.Add(1, true, 0);
    added.UpdateView(panel);
    // A different trap id counts as a change of kind too. Trap 3 stands at 2 - 1 = 1 when trap 4
    // arrives, and that 1 is dropped: only "trap 4 x1" is reported.
    added.Add(2, false, 3);
    added.Add(-1, false, 3);
    added.Add(1, false, 4);
    added.UpdateView(panel);
    EXPECT_THAT(tutorial->seen, testing::ElementsAre("ground x3", "trap 3 x1", "ground x1", "trap 4 x1"));
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
