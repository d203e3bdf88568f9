/*
 * Runs the talent screen against real player data, from a click on the buy button to the labels
 * that change. A click reaches the controller, which asks its owner to raise the talent; the data
 * manager answers through a callback, and the controller then refreshes the view. Tests set the
 * user's level, talent and gold before entering, because the screen reads them when it is entered.
 * The last test works on the view alone and checks how its cells' tooltips exclude one another.
 */
#include "battle/ui/hud/event_tween.h"
#include "core/tables/db_stat.h"
#include "core/tables/db_talent.h"
#include "core/tables/db_talent_type.h"
#include "core/text/local_mngr.h"
#include "engine/base/json.h"
#include "engine/scene/register_components.h"
#include "engine/scene/templates.h"
#include "outgame/outgame_data_test.h"
#include "outgame/progression/components.h"
#include "outgame/progression/talent/talent_mode_ctrl_v2.h"
#include "outgame/progression/talent/talent_mode_view_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

// The talent screen on a real data manager: two talent types, raised in turn, and three cells.
class Talents : public OutgameDataTest {
protected:
    Talents() {
        RegisterProgressionComponents();
        RegisterComponents<Ingame::UI::EventTween>();
        // Step n belongs to type n % 2 + 1, costs 100 * n + 100 and is worth 0.1 * n. Step 1 thus
        // raises type 2 to 0.1, step 2 raises type 1 to 0.2, and so on in turn up to step 6, the
        // last.
        for (int step = 0; step <= 6; ++step) {
            LoadTable<DbTalent>(
                fmt::format("id,type,cost,value\n{},{},{},{}", step, step % 2 + 1, 100 * step + 100, 0.1f * step));
        }
        LoadTable<DbTalentType>("id,stat,title,info\n1,1,73901,73902\n2,2,73901,73902");
        LoadTexts("id,english\n73900,Reach level {0}\n73901,Might\n73902,Plus {0}");
        Node::Create("LocalMngr")->AddComponent<LocalMngr>();
        StartData();

        view = Instantiate(Templates::Build("talent", Json::Parse(kView).value()))->GetComponent<TalentModeViewV2>();
        // The lambdas reach ctrl through the fixture, so it does not matter that the member is
        // still null while they are being made; they run only after a click.
        ctrl = std::make_unique<TalentModeCtrlV2>(TalentModeCtrlV2::Args{
            .view = view,
            .onExit = [this](bool) { ++exits; },
            .talentUp = [this] { data->TalentUp([this](bool success) { ctrl->OnTalentUpResponse(success); }); },
        });
    }

    Node* Part(std::string_view path) const { return view->node()->Find(path); }
    std::string Text(std::string_view path) const { return Part(path)->GetComponent<Label>()->text(); }
    // Takes the parents into account, so a part of a closed screen counts as hidden even when its
    // own node is active.
    bool Shown(std::string_view path) const { return Part(path)->IsActiveInTree(); }
    bool BuyEnabled() const { return Part("Buy")->GetComponent<Button>()->IsEnabled(); }
    // Clicks whether or not the button is enabled, which lets a test check that a click on a
    // disabled button buys nothing.
    void Buy() { Part("Buy")->GetComponent<Button>()->OnClick(); }

    // T3 binds no parts: with only two talent types there is nothing for it to show, and it must
    // stay hidden. The "Up" nodes start inactive, so seeing one means that its effect was started.
    static constexpr std::string_view kView = R"({"name": "Talent", "active": false,
        "TalentModeViewV2": {"_talentViews": ["$T1", "$T2", "$T3"], "_notEnoughLevel": "$Level", "_maxTalent": "$Max",
            "_talentUpButtonView": "$Buy", "_back": "$Back", "_expInfoHandler": "$Info", "_expInfoCloseHandler": "$ExpInfo/Close",
            "_expInfoRoot": "$ExpInfo"},
        "children": [
            {"name": "T1", "Button": {}, "ButtonHandler": {}, "TalentViewV2": {"_buttonHandler": "$T1", "_levelLabel": "$T1/Lv", "_name": "$T1/Name", "_fx_locked": "$T1/Locked", "_fx_next": "$T1/Next", "_fx_up": "$T1/Up"},
             "children": [{"name": "Lv", "Label": {}}, {"name": "Name", "Label": {}}, {"name": "Locked"}, {"name": "Next"},
                          {"name": "Up", "active": false, "EventTween": {}}]},
            {"name": "T2", "Button": {}, "ButtonHandler": {}, "TalentViewV2": {"_buttonHandler": "$T2", "_levelLabel": "$T2/Lv", "_name": "$T2/Name", "_fx_locked": "$T2/Locked", "_fx_next": "$T2/Next", "_fx_up": "$T2/Up"},
             "children": [{"name": "Lv", "Label": {}}, {"name": "Name", "Label": {}}, {"name": "Locked"}, {"name": "Next"},
                          {"name": "Up", "active": false, "EventTween": {}}]},
            {"name": "T3", "TalentViewV2": {}},
            {"name": "Level", "Label": {}, "QelLocalization": {"localId": 73900}},
            {"name": "Max", "Label": {}},
            {"name": "Buy", "Button": {}, "ButtonHandler": {}, "BuyButtonViewV2": {"_button": "$Buy", "_costLabel": "$Buy/Cost"},
             "children": [{"name": "Cost", "Label": {}}]},
            {"name": "Back", "Button": {}, "ButtonHandler": {}},
            {"name": "Info", "Button": {}, "ButtonHandler": {}},
            {"name": "ExpInfo", "active": false, "children": [{"name": "Close", "Button": {}, "ButtonHandler": {}}]}]})";

    TalentModeViewV2* view = nullptr;
    std::unique_ptr<TalentModeCtrlV2> ctrl;
    int exits = 0;
};

TEST_F(Talents, StepsAreBoughtUpToTheUserLevel) {
    user().level = 3;
    user().talent = 0;
    user().gold = 10'000;
    ASSERT_TRUE(ctrl->Enter(false));
    // A type that no step has raised yet shows an empty level, not "Lv 0".
    EXPECT_EQ(Text("T1/Lv"), "");
    EXPECT_TRUE(Shown("T1/Locked"));
    EXPECT_TRUE(Shown("T2/Next"));  // Step 1 raises type 2.
    EXPECT_FALSE(Shown("T3"));
    // The price comes from the row of the step already reached, not of the one being bought: at
    // talent 0 that is row 0, with 100.
    EXPECT_EQ(Text("Buy/Cost"), "100");
    EXPECT_TRUE(BuyEnabled());

    Buy();
    EXPECT_EQ(user().talent, 1);
    EXPECT_EQ(user().gold, 9'900);
    EXPECT_EQ(Text("T2/Lv"), "Lv 1");
    EXPECT_FALSE(Shown("T2/Locked"));
    EXPECT_TRUE(Shown("T1/Next"));
    // Only the cell of the type that the step raised plays its effect.
    EXPECT_TRUE(Shown("T2/Up"));
    EXPECT_FALSE(Shown("T1/Up"));
    // The second step costs 200 and raises type 1, so the effect has to move from T2 to T1.
    Buy();
    EXPECT_TRUE(Shown("T1/Up"));
    EXPECT_FALSE(Shown("T2/Up"));
    Buy();
    EXPECT_EQ(user().talent, 3);
    // The level counts the steps bought for that type. Of steps 1 to 3, two went to type 2 and one
    // to type 1.
    EXPECT_EQ(Text("T1/Lv"), "Lv 1");
    EXPECT_EQ(Text("T2/Lv"), "Lv 2");

    // At the user level the step waits for the next level.
    EXPECT_FALSE(BuyEnabled());
    EXPECT_TRUE(Shown("Level"));
    // Step 4 needs user level 4, one above the present level of 3.
    EXPECT_EQ(Text("Level"), "Reach level 4");
    Buy();
    EXPECT_EQ(user().talent, 3);
    // Three steps cost 100 + 200 + 300, which leaves 9,400 of 10,000. The click at the limit took
    // nothing.
    EXPECT_EQ(user().gold, 9'400);

    // The level is changed behind the screen's back, so the controller has to be entered again to
    // show it.
    user().level = 6;
    ctrl->Enter(true);
    EXPECT_TRUE(BuyEnabled());
    EXPECT_FALSE(Shown("Level"));
    // Steps 4 to 6 cost 400 + 500 + 600, which the remaining 9,400 covers, so gold does not get in
    // the way of reaching the last step.
    for (int step = 0; step < 3; ++step) Buy();
    EXPECT_EQ(user().talent, 6);
    EXPECT_TRUE(Shown("Max"));
    EXPECT_FALSE(BuyEnabled());
}

TEST_F(Talents, TooLittleGoldTintsThePriceAndBuysNothing) {
    user().level = 3;
    user().talent = 0;
    // One short of the 100 that the first step costs.
    user().gold = 99;
    ASSERT_TRUE(ctrl->Enter(false));
    // Lack of gold leaves the button enabled, unlike the level limit, so the purchase itself has
    // to be refused.
    EXPECT_TRUE(BuyEnabled());
    Buy();
    EXPECT_EQ(user().talent, 0);
    EXPECT_EQ(user().gold, 99);
    // Type 2 is the one that the first step would have raised.
    EXPECT_EQ(Text("T2/Lv"), "");
}

TEST_F(Talents, TheBackKeyClosesTheExperiencePanelFirst) {
    ASSERT_TRUE(ctrl->Enter(false));
    Part("Info")->GetComponent<Button>()->OnClick();
    EXPECT_TRUE(Shown("ExpInfo"));
    // The first back closes just the panel and leaves the controller on; only the second one
    // leaves the screen and reports the exit.
    ctrl->OnBackClicked();
    EXPECT_FALSE(Shown("ExpInfo"));
    EXPECT_TRUE(ctrl->IsOn());
    ctrl->OnBackClicked();
    EXPECT_FALSE(ctrl->IsOn());
    EXPECT_FALSE(view->node()->IsActive());
    EXPECT_EQ(exits, 1);
}

TEST_F(Talents, WithoutAnOwnerToTakeTheStepTheScreenCanStillBeLeft) {
    // Replaces the fixture's controller on the same view, this time without talentUp.
    ctrl =
        std::make_unique<TalentModeCtrlV2>(TalentModeCtrlV2::Args{.view = view, .onExit = [this](bool) { ++exits; }});
    ASSERT_TRUE(ctrl->Enter(false));
    Buy();
    // No answer will ever come for this click, so the controller must not go on waiting for one
    // with its input shut.
    EXPECT_TRUE(ctrl->CanInput());
    Part("Back")->GetComponent<Button>()->OnClick();
    EXPECT_FALSE(ctrl->IsOn());
    EXPECT_EQ(exits, 1);
}

// A cell's tap opens its own tooltip, with what the type gives at the value it has reached, and closes the others';
// a second tap closes it.
TEST_F(Talents, ATapOpensOnlyThatTypesTooltip) {
    // P0 prints a fraction as a whole percentage, so 0.3 becomes " +30%". The info text "{0}{1}"
    // then joins the stat's name and this expression into "Attack +30%".
    LoadTable<DbStat>("id,name,expression\n1,73903,\" +{0:P0}\"\n2,73904,\" +{0:P0}\"");
    LoadTexts("id,english\n73903,Health\n73904,Attack\n73905,{0}{1}");
    // Uses the ids from the constructor again, so that both types now take their info from the new
    // text.
    LoadTable<DbTalentType>("id,stat,title,info\n1,1,73901,73905\n2,2,73901,73905");
    Node* root =
        Instantiate(Templates::Build("cells", Json::Parse(R"({"TalentModeViewV2": {"_talentViews": ["$A", "$B"]},
        "children": [
            {"name": "A", "Button": {}, "ButtonHandler": {}, "TalentViewV2": {"_buttonHandler": "$A", "_tootip": "$A/Tip"},
             "children": [{"name": "Tip", "TalentTooltip": {"_infoLabel": "$A/Tip/Info"}, "children": [{"name": "Info", "Label": {}}]}]},
            {"name": "B", "Button": {}, "ButtonHandler": {}, "TalentViewV2": {"_buttonHandler": "$B", "_tootip": "$B/Tip"},
             "children": [{"name": "Tip", "TalentTooltip": {"_infoLabel": "$B/Tip/Info"}, "children": [{"name": "Info", "Label": {}}]}]}]})")
                                                  .value()));
    auto* cells = root->GetComponent<TalentModeViewV2>();
    cells->SetClickHandlers(nullptr, nullptr, nullptr, nullptr);
    user().talent = 3;  // Steps 1 and 3 raised type 2 to 0.1 and then 0.3, step 2 type 1 to 0.2.
    cells->UpdateTalentViews();
    const auto tap = [&](const char* cell) { root->Find(cell)->GetComponent<Button>()->OnClick(); };
    // Gives one character for each cell, A first, so a single comparison shows both which tooltip
    // is open and that the other is closed.
    const auto open = [&] {
        return std::string{root->Find("A/Tip")->IsActive() ? 'A' : '-', root->Find("B/Tip")->IsActive() ? 'B' : '-'};
    };
    EXPECT_EQ(open(), "--");
    tap("B");
    EXPECT_EQ(open(), "-B");
    // A type's value is that of its latest step, 0.3, and not the sum of steps 1 and 3.
    EXPECT_EQ(root->Find("B/Tip/Info")->GetComponent<Label>()->text(), "Attack +30%");
    tap("A");
    EXPECT_EQ(open(), "A-");
    EXPECT_EQ(root->Find("A/Tip/Info")->GetComponent<Label>()->text(), "Health +20%");
    tap("A");
    EXPECT_EQ(open(), "--");
}

}  // namespace
}  // namespace Ostrevan::Outgame
