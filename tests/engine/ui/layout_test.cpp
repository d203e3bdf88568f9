/*
 * Checks where anchors, grids and tables put their nodes, and how tweens move through time. Layout
 * results are compared with positions worked out by hand, either after a frame or straight after
 * Reposition. The tween tests count frames of a sixtieth of a second, so the order of activating,
 * scaling time and stepping decides what each expectation means.
 */
#include "engine/scene/time.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_fixture.h"

namespace Ostrevan::Testing {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAndOtherNodes) {
    Widget* corner = Add(root, {-100, 50}, {80, 40});
    // The node sleeps while the anchor is added, so the anchor first wakes with min and max
    // already set.
    corner->node()->SetActive(false);
    Anchor* pin = corner->node()->AddComponent<Anchor>();
    pin->min = pin->max = {1, 0};
    corner->node()->SetActive(true);
    Widget* follower = Add(Add(root, {7, 9}, {10, 10})->node(), {}, {1, 1});
    follower->SetAnchor(corner->node(), -10, -10, 10, 10);
    // The corner of the screen is (960, -540), so the pinned widget is centred on (860, -490) and
    // measures 80 by 40. Ten more units on each side give this rectangle, and the offset of the
    // follower's parent must not show in it.
    EXPECT_EQ(WorldRect(*follower->node(), follower->rect()), (Rect{{810, -520}, {910, -460}}));

    Screen::SetSize(1024, 768);
    Step();
    // 1024 by 768 is 1440 units wide at a height of 1080, so the centre is at 720 - 100.
    EXPECT_NEAR(follower->node()->Position().x, 620, 0.01f);
    Screen::SetSize(720, 1080);
    Step();
    // A width of 1440 over 720 pixels makes the height 2160, and -1080 + 50 is -1030.
    EXPECT_NEAR(corner->node()->Position().y, -1030, 0.01f) << "a narrow window keeps the width of 4:3";
}

TEST_F(LayoutTest, GridsAndTablesPlaceOnlyActiveChildren) {
    auto* grid = Node::Create("Grid", root)->AddComponent<Grid>();
    grid->cell = {100, 50};
    grid->maxPerLine = 2;
    grid->sortByName = true;
    for (const char* name : {"d", "b", "a", "c"}) Node::Create(name, grid->node());
    grid->node()->Find("b")->SetActive(false);
    grid->Reposition();
    // Without b the order is a, c, d: c takes the second cell of the first line and d starts the
    // next. Positions are cell centres.
    EXPECT_EQ(grid->node()->Find("c")->LocalPosition(), Vec3(150, -25, 0));
    EXPECT_EQ(grid->node()->Find("d")->LocalPosition(), Vec3(50, -75, 0));

    auto* table = Node::Create("Table", root)->AddComponent<Table>();
    table->padding = {5, 0};
    table->pivot = Pivot::Center;
    Widget* icon = Add(table->node(), {}, {40, 40});
    Widget* text = Add(table->node(), {}, {140, 20});
    text->SetPivot(Pivot::Left);
    // With the root scaled to nothing, sizes measured in the world would be zero, so the table has
    // to measure in its own space.
    root->SetLocalScale(kZero3);
    table->Reposition();
    // With 5 units of padding on both sides the columns are 50 and 150 wide and start at -100. The
    // icon's centre is at -100 + 5 + 20, and the text's left edge at -100 + 50 + 5.
    EXPECT_EQ(icon->node()->LocalPosition(), Vec3(-75, 0, 0));
    EXPECT_EQ(text->node()->LocalPosition(), Vec3(-45, 0, 0));
}

TEST_F(UiTest, ATweenWaitsForItsNodeAndFinishesInBothDirections) {
    Node* node = Node::Create("Moved", root);
    node->SetActive(false);
    TweenPosition* tween = TweenPosition::Begin(node, 0.5f, {100, 0, 0});
    tween->delay = 0.25f;
    int finishes = 0;
    tween->onFinished.Add([&] { ++finishes; });
    // Neither the delay nor the run may pass while the node is inactive.
    Step(60);
    node->SetActive(true);
    Time::SetScale(0);
    Step(30);
    // Of the 0.5 seconds stepped, 0.25 went to the delay and the rest is half the run. It moves
    // although time is scaled to 0, until ignoreTimeScale is cleared below.
    EXPECT_NEAR(node->LocalPosition().x, 50, 0.1f);
    Step(20);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(tween->IsEnabled());

    tween->Toggle();
    tween->ignoreTimeScale = false;
    Step(40);
    EXPECT_EQ(node->LocalPosition().x, 100);
    Time::SetScale(1);
    // 40 frames are about 0.67 seconds, enough for the run of 0.5 but not for another delay before
    // it.
    Step(40);
    EXPECT_EQ(node->LocalPosition().x, 0);
    EXPECT_EQ(finishes, 2);
    tween->ResetToBeginning();
    EXPECT_EQ(tween->tweenFactor(), 1) << "the beginning of a reverse run";
}

TEST_F(UiTest, LoopingTweensNeverFinish) {
    for (const auto& [style, factor] : {std::pair(Tween::Style::Loop, 0.25f), {Tween::Style::PingPong, 0.75f}}) {
        auto* tween = Node::Create("Looped", root)->AddComponent<TweenScale>();
        tween->style = style;
        tween->onFinished.Add([] { ADD_FAILURE(); });
        // 195 frames are 3.25 seconds, which leaves a quarter of a one-second pass: Loop is at
        // 0.25 on its way up, PingPong at 0.75 on its way down.
        Step(195);
        EXPECT_NEAR(tween->tweenFactor(), factor, 0.001f);
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
