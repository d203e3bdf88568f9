// The league's older screen of reward boxes, with and without the reward tutorial.
#include "core/tables/db_box.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/competitive/components.h"
#include "outgame/competitive/league/reward_mode.h"
#include "outgame/league_hub.h"
#include "outgame/legacy_screens.h"
#include "outgame/outgame_data_test.h"
#include "outgame/shell/tutorial/components.h"
#include "outgame/shop/components.h"

namespace Ostrevan::Outgame {
namespace {

// Has no outer braces, so it can be placed straight after a box's name. The "$" makes the button
// field point to the box's own node, which is why that node carries a Button too.
constexpr std::string_view kBox = R"("BoxButton": {"button": "$", "boxNum": "$Count", "keyGauge": "$Gauge",
    "keyLabel": "$Keys"}, "Button": {},
    "children": [{"name": "Count", "Label": {}}, {"name": "Gauge", "ProgressBar": {}}, {"name": "Keys", "Label": {}}])";

class LeagueRewardMode : public OutgameDataTest {
protected:
    // All three sets of components are registered before the build, for the JSON here and in the
    // tutorial case uses parts of each. The screen starts hidden, so a case can set the user's
    // keys before anything is drawn.
    LeagueRewardMode() {
        RegisterShopComponents();
        RegisterTutorialComponents();
        RegisterCompetitiveComponents();
        StartData();
        screen =
            Instantiate(Templates::Build("rewards", Json::Parse(fmt::format(R"({{"name": "Rewards", "active": false,
            "RewardMode": {{"_openBox": "$Open", "_boxButton": "$Box", "_bigBoxButton": "$Big"}},
            "children": [{{"name": "Box", {box}}}, {{"name": "Big", {box}}}, {{"name": "Open", "active": false, "OpenBox": {{}}}}]}})",
                                                                            fmt::arg("box", kBox)))
                                                        .value()))
                ->GetComponent<RewardMode>();
    }
    std::string Text(std::string_view path) const { return screen->node()->Find(path)->GetComponent<Label>()->text(); }
    bool Shown(std::string_view path) const { return screen->node()->Find(path)->IsActive(); }
    float Gauge(std::string_view box) const {
        return screen->node()->Find(box)->Find("Gauge")->GetComponent<ProgressBar>()->value();
    }

    // Members are built before the constructor's body runs, so the hub is already in place when
    // the screen is created.
    LeagueHub hub;
    RewardMode* screen = nullptr;
};

// 250 keys at 100 a box pay for 2 and leave 50, hence the half-full gauge. Seven gold keys of 10
// pay for none, so the count is hidden rather than shown as 0.
TEST_F(LeagueRewardMode, EachButtonShowsTheBoxesItsKeysPayForAndTheWayToTheNext) {
    user().boxKey = 250;
    user().goldKey = 7;
    screen->node()->SetActive(true);
    EXPECT_EQ(Text("Box/Count"), "2");
    EXPECT_FLOAT_EQ(Gauge("Box"), 0.5f);
    EXPECT_EQ(Text("Box/Keys"), "50/100");
    EXPECT_FALSE(Shown("Big/Count"));
    EXPECT_FLOAT_EQ(Gauge("Big"), 0.7f);
    EXPECT_EQ(Text("Big/Keys"), "7/10");
}

// The step counts as ten gold keys: one box, with 0/10 towards the next. It is set on a screen
// already shown, which must redraw by itself.
TEST_F(LeagueRewardMode, TheBigBoxTutorialLendsABoxOfGoldKeysAndRefusesTheOtherBox) {
    auto* tutorial =
        Instantiate(Templates::Build("step", Json::Parse(R"({"OutgameTutorialReward": {"_goldKey": true}})").value()))
            ->GetComponent<OutgameTutorialReward>();
    screen->node()->SetActive(true);
    screen->SetTutorial(tutorial);
    EXPECT_EQ(screen->GetBoxButton(true), screen->node()->Find("Big")->GetComponent<Button>());
    EXPECT_EQ(Text("Big/Count"), "1");
    EXPECT_FLOAT_EQ(Gauge("Big"), 0);
    EXPECT_EQ(Text("Big/Keys"), "0/10");

    auto* ui = Node::Create("Ui")->AddComponent<Testing::ScreenUi>();
    data->SetDataMngrUI(Handle<IDataMngrUI>(ui));
    // The small box is refused before any lock is taken, and the player gets the key notice
    // instead.
    screen->OnBoxOpen();
    EXPECT_TRUE(hub.locks.empty());
    EXPECT_EQ(ui->TakeShown(), std::vector<std::string>{"key"});

    // The loan ends with the step, so the count disappears again.
    screen->ClearTutorial(TutorialRole::Reward, tutorial);
    EXPECT_FALSE(Shown("Big/Count"));
}

// Exactly one box's worth of keys lets the opening start and lock the hub under the screen's own
// pointer. An answer with nothing to show has to release that lock, or the player could not leave.
TEST_F(LeagueRewardMode, AnOpeningThatBringsNothingReleasesTheScreen) {
    user().boxKey = 100;
    screen->node()->SetActive(true);
    screen->OnBoxOpen();
    EXPECT_EQ(hub.locks.count(screen), 1u);  // The server never answers.
    screen->OpenBoxResponse(true);           // Nothing was queued.
    EXPECT_TRUE(hub.locks.empty());
    EXPECT_FALSE(Shown("Open"));

    // When the hub allows no change of mode, the big box takes no lock.
    hub.canChangeMode = false;
    screen->OnBigBoxOpen();
    EXPECT_TRUE(hub.locks.empty());
}

}  // namespace
}  // namespace Ostrevan::Outgame
