/*
 * Checks three parts of the lobby: the chapter map, the play mode list and the tutorial view. The
 * fixture's Make turns a JSON description into a node tree and keeps its root, which the helpers
 * and tests then search by name. For the map, MakeMap writes the stage tables and a view of
 * fifteen cells, and ShownCells turns the result into short strings. The tutorial tests reuse the
 * fixture with a view whose completions are answered at once.
 */
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_type.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/components.h"
#include "outgame/progression/components.h"
#include "outgame/progression/lobby/chapter_view_v2.h"
#include "outgame/progression/lobby/play_mode_button_list_view_v2.h"
#include "outgame/progression/tutorial/tutorial_view_v2.h"
#include "outgame/shell/widgets/components.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

class LobbyParts : public Testing::WorldTest {
protected:
    LobbyParts() {
        RegisterUiComponents();
        RegisterWidgetComponents();
        RegisterProgressionComponents();
    }
    // The loaded tables do not belong to this object, so they are emptied here for the next test.
    ~LobbyParts() override { ClearTables(); }

    template <class T>
    T* Make(std::string_view description) {
        // Each call replaces root. The search passes true to take in inactive nodes, which the
        // tutorial view needs because it starts inactive.
        root = Instantiate(Templates::Build("made", Json::Parse(description).value()));
        return root->GetComponentInChildren<T>(true);
    }

    // A map of that many stages whose one layout marks those cells.
    ChapterViewV2* MakeMap(bool downward, std::initializer_list<int> marked, int stageCount = 20) {
        LoadTable<DbStageType>(fmt::format("id,stage_min,stage_max\n0,1,{}", stageCount));
        for (int id = 1; id <= stageCount; ++id) LoadTable<DbStage>(fmt::format("id,level\n{0},{0}", id));
        // Bit 0 holds the direction and bit cell + 1 marks a cell. Downward with cells 0 and 2
        // gives 1 + 2 + 8 = 11.
        int layout = downward;
        for (int cell : marked) layout |= 2 << cell;

        Json stages = Json::List(), cells = Json::List();
        for (int cell = 0; cell < 15; ++cell) {
            Json view = Json::Object({}), parts = Json::List();
            for (const char* part : kParts) {
                // Field and child node share one name, so "$_line_up" in the view points at the
                // child called "_line_up".
                view.Set(part, fmt::format("${}", part));
                parts.Append(Json::Object({{"name", part}}));
            }
            const std::string name = fmt::format("Cell{}", cell);
            stages.Append("$" + name);
            cells.Append(Json::Object({{"name", name}, {"ChapterStageViewV2", view}, {"children", parts}}));
        }
        // There is a single layout, so further chapters have to reuse it.
        const Json map = Json::Object({{"_stages", stages}, {"_layouts", Json::List({layout})}});
        return Make<ChapterViewV2>(Json::Object({{"ChapterViewV2", map}, {"children", cells}}).Dump());
    }

    // The shown cells, each as "cell: stage" and the parts that are on.
    std::vector<std::string> ShownCells() const {
        std::vector<std::string> shown;
        for (const ChapterStageViewV2* stage : root->GetComponentsInChildren<ChapterStageViewV2>()) {
            // The cells were added in order, so the sibling index is the cell number.
            shown.push_back(fmt::format("{}: {}", stage->node()->SiblingIndex(), stage->id()));
            for (const Node* part : stage->node()->Children()) {
                // Keeps what follows the last underscore: "_line_rightUp" becomes "rightUp" and
                // "_fx_reward" becomes "reward".
                if (part->IsActive()) shown.back() += " " + part->Name().substr(part->Name().rfind('_') + 1);
            }
        }
        return shown;
    }

    static constexpr std::array kParts{"_line_up",      "_line_upUp",      "_line_right",
                                       "_line_rightUp", "_line_rightDown", "_fx_reward"};
    Node* root = nullptr;
};

TEST_F(LobbyParts, StagesSnakeThroughTheMarkedCells) {
    // Cells count upwards in columns of three, so 0, 1, 2 are the first column and a step right
    // adds 3. Stages 1 to 3 climb it, then 4 and 5 come down from cell 5 to cell 3. A vertical
    // line belongs to the lower cell of its pair, hence "upUp" on cell 3, which skips the unmarked
    // cell 4. Column three has one cell and does not turn the direction, so 7 and 8 climb again.
    MakeMap(false, {0, 1, 2, 3, 5, 6, 9, 10, 13, 14})->ShowView();
    EXPECT_THAT(ShownCells(), ElementsAre("0: 1 up", "1: 2 up", "2: 3 right", "3: 5 upUp right", "5: 4", "6: 6 right",
                                          "9: 7 up", "10: 8 rightUp", "13: 10 up reward", "14: 9 reward"));

    // The first column now runs down, from cell 2 to cell 0. Cells 4 and 11 stand alone in their
    // columns and keep the direction they were entered with.
    MakeMap(true, {0, 2, 4, 6, 8, 11, 12, 13, 14})->ShowView();
    EXPECT_THAT(ShownCells(), ElementsAre("0: 2 upUp rightUp", "2: 1", "4: 3 rightDown", "6: 4 upUp", "8: 5 right",
                                          "11: 6 right", "12: 9 up reward", "13: 8 up reward", "14: 7 reward"));
}

TEST_F(LobbyParts, ChaptersBeyondTheLayoutsReuseThemAndOpenTheirOwnStages) {
    ChapterViewV2* map = MakeMap(false, {0, 1, 2, 3, 5, 6, 9, 10, 13, 14}, 50);
    map->ShowView();
    // Ten marked cells split 50 stages into five chapters; four turns reach the fifth, with stages
    // 41 to 50 in the same cells as 1 to 10.
    for (int page = 0; page < 4; ++page) map->JumpToNext();
    EXPECT_THAT(ShownCells(),
                ElementsAre("0: 41 up", "1: 42 up", "2: 43 right", "3: 45 upUp right", "5: 44", "6: 46 right",
                            "9: 47 up", "10: 48 rightUp", "13: 50 up reward", "14: 49 reward"));
    map->JumpToNext();
    EXPECT_THAT(ShownCells(), testing::Contains("13: 50 up reward")) << "there is no sixth chapter to turn to";
}

TEST_F(LobbyParts, TheCurrentPlayModeComesFirstAndUnfoldsTheOthers) {
    auto* list = Make<PlayModeButtonListViewV2>(R"({
        "Grid": {}, "PlayModeButtonListViewV2": {"_modes": ["$Main", "$Tower", "$Sprint"]},
        "children": [{"name": "Main", "Button": {}, "ButtonHandler": {}}, {"name": "Tower", "Button": {}, "ButtonHandler": {}},
                     {"name": "Sprint", "Button": {}, "ButtonHandler": {}}]})");
    const auto listed = [&] { return root->GetComponent<Grid>()->GetChildList(); };
    const auto click = [&](int mode) { root->Child(mode)->GetComponent<Button>()->OnClick(); };
    int chosen = -1;
    list->SetClickHandler([&](int mode) { chosen = mode; }, nullptr);

    list->Set(1);
    EXPECT_THAT(listed(), ElementsAre(root->Child(1)));
    click(1);
    // A tap on the current mode unfolds the list: mode 1 stays in front, and 0 and 2 follow in
    // their own order.
    EXPECT_THAT(listed(), ElementsAre(root->Child(1), root->Child(0), root->Child(2)));
    click(2);
    EXPECT_EQ(chosen, 2);
    // Mode 5 does not exist, so the list falls back to mode 0, folded again.
    list->Set(5);
    EXPECT_THAT(listed(), ElementsAre(root->Child(0)));
}

class LobbyTutorial : public LobbyParts {
protected:
    LobbyTutorial() {
        view = Make<TutorialViewV2>(R"({"active": false, "Widget": {"size": [1920, 1080]},
            "TutorialViewV2": {"_background": "$Cover", "_button": "$Touch", "_pointer": "$Pointer", "_sequences": ["$OneStep", "$Empty", "$ButtonThenPanel"]},
            "children": [{"name": "Cover"}, {"name": "Touch", "Widget": {}, "Button": {}, "children": [{"name": "Pointer"}]},
                         {"name": "OneStep", "TutorialSequenceV2": {"_uis": ["$Mark"]}, "children": [{"name": "Mark", "Widget": {}}]},
                         {"name": "Empty", "TutorialSequenceV2": {}},
                         {"name": "ButtonThenPanel", "TutorialSequenceV2": {"_uis": ["$Button", "$Panel"]},
                          "children": [{"name": "Button", "Widget": {"size": [200, 120]}}, {"name": "Panel", "Widget": {"size": [1000, 700]}}]}]})");
        // Records the completed id and answers within the same call, so the tests need no reply of
        // their own.
        view->SetComplete([this](int id) {
            completed.push_back(id);
            view->OnCompleteTutorialResponse(0);
        });
    }

    TutorialViewV2* view;
    std::vector<int> completed;
};

TEST_F(LobbyTutorial, ATouchThatHitsNothingLeavesTheStepToBeTriedAgain) {
    ASSERT_TRUE(view->StartTutorial(1));
    // The step's target, Mark, is a bare widget with no button to receive the touch.
    view->FakeTouch();
    EXPECT_TRUE(root->Find("Touch")->IsActive());
    EXPECT_TRUE(root->Find("Cover")->IsActive());
    EXPECT_THAT(completed, testing::IsEmpty());
}

TEST_F(LobbyTutorial, AnEmptySequenceCompletesAndAnUnknownOneIsRefused) {
    EXPECT_TRUE(view->StartTutorial(2));
    // Ids count from 1, so 2 is the sequence without steps; it completes inside StartTutorial.
    EXPECT_THAT(completed, ElementsAre(2));
    // The view gets two frames to close before it is expected to be inactive.
    world.RunFrame(0.1f);
    world.RunFrame(0.1f);
    EXPECT_FALSE(root->IsActive());

    // The ids just outside the three sequences, 1 to 3.
    for (int id : {0, 4}) EXPECT_FALSE(view->StartTutorial(id));
    EXPECT_FALSE(root->IsActive());
}

// Over a panel the pointer would stand above it, over the top bar.
TEST_F(LobbyTutorial, ThePointerShowsOverAButtonButNotOverAPanel) {
    ASSERT_TRUE(view->StartTutorial(3));
    EXPECT_TRUE(root->Find("Touch/Pointer")->IsActive());
    // Moves on by hand from the 200 by 120 button to the 1000 by 700 panel. The two targets differ
    // in name and size alone.
    ASSERT_TRUE(root->Find("ButtonThenPanel")->GetComponent<TutorialSequenceV2>()->NextStep());
    EXPECT_FALSE(root->Find("Touch/Pointer")->IsActive());
}

}  // namespace
}  // namespace Ostrevan::Outgame
