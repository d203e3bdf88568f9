/*
 * Drives scroll views with drags, flicks and the wheel and compares how far the content has moved.
 * Most tests use a fixture with a long list and read Scrolled, which grows as the content moves
 * up; the last one fills a few recycled cells by index. Whether the finger rests before it lifts
 * decides if momentum is left, and the frames stepped afterwards let springs and momentum settle.
 */
#include "engine/ui/ui_fixture.h"
#include "engine/ui/wrap_content.h"

namespace Ostrevan::Testing {
namespace {

// Twenty buttons of height 100 in a window that shows four.
class ScrollTest : public UiTest {
protected:
    ScrollTest() : scroll(AddScrollView(root)) {
        auto* grid = Node::Create("Grid", scroll->node())->AddComponent<Grid>();
        grid->cell = {200, 100};
        grid->maxPerLine = 1;
        grid->pivot = Pivot::Top;
        for (int& count : clicks) AddButton(grid->node(), {}, count);
        grid->Reposition();
        scroll->ResetPosition();
        // Read after ResetPosition, so that Scrolled is 0 with the first button against the top
        // edge; the buttons in view are then centred on 150, 50, -50 and -150.
        start = scroll->node()->LocalPosition().y;
    }

    float Scrolled() const { return scroll->node()->LocalPosition().y - start; }

    ScrollView* scroll;
    std::array<int, 20> clicks{};
    float start = 0;
};

TEST_F(ScrollTest, ADragScrollsAndDoesNotClick) {
    // The 30 resting frames let the momentum die, so the list stops where the finger left it, 300
    // up.
    Drag({0, -150}, {0, 150}, 30);
    Step(60);
    EXPECT_NEAR(Scrolled(), 300, 1);
    EXPECT_FLOAT_EQ(scroll->panel()->clipOffset().y, -scroll->node()->LocalPosition().y);
    EXPECT_THAT(clicks, testing::Each(0));

    // The third button now lies here, but the window ends at 200. The tap at 150 below meets the
    // fourth, whose index is 3.
    Tap({0, 250});
    EXPECT_THAT(clicks, testing::Each(0)) << "what is clipped away takes no tap";
    Tap({0, 150});
    EXPECT_EQ(clicks[3], 1);
}

TEST_F(ScrollTest, AFlickCarriesAsFarAsItsMomentumForetells) {
    float foretold = 0;
    int stops = 0;
    // The forecast is taken as the finger lifts, before the momentum begins to fade.
    scroll->onDragFinished.Add([&] {
        foretold = Scrolled() + 0.01f * ScrollView::DampedDistance(scroll->momentum() * scroll->momentumAmount, 9, 2).y;
    });
    scroll->onStoppedMoving.Add([&] { ++stops; });
    Drag({0, -150}, {0, 150}, 0);
    Step(120);
    // The finger accounts for 300 of this; the rest must come from momentum.
    EXPECT_GT(Scrolled(), 500);
    EXPECT_NEAR(Scrolled(), foretold, 3);
    EXPECT_EQ(stops, 1);
}

TEST_F(ScrollTest, ItSpringsBackIntoBoundsUnlessAHookTakesOver) {
    Drag({0, 150}, {0, -150}, 0);
    EXPECT_LT(Scrolled(), -50);
    Step(90);
    EXPECT_NEAR(Scrolled(), 0, 0.2f);

    int hooks = 0;
    // The hook stands in for the spring, so the list stays out of bounds after it has been called
    // once.
    scroll->centerHook = [&] { ++hooks; };
    Drag({0, 150}, {0, -150}, 30);
    Step(90);
    EXPECT_EQ(hooks, 1);
    EXPECT_LT(Scrolled(), -50);
}

TEST_F(ScrollTest, TheWheelScrollsAListAndIsLeftAloneElsewhere) {
    Input::PointerMove(UiSpace::ToPixel({}));
    Input::Wheel(-100);
    Step();
    // The view has used the wheel up, so nothing later in the frame can scroll with it as well.
    EXPECT_EQ(Input::wheel(), 0);
    Step(90);
    // Twenty rows of 100 less the window's 400 leave 1600 to scroll, however far the wheel was
    // turned.
    EXPECT_NEAR(Scrolled(), 1600, 0.2f);
    Input::PointerMove({10, 10});
    Input::Wheel(1);
    Step();
    EXPECT_EQ(Input::wheel(), 1);
}

TEST_F(UiTest, SixWrappedCellsShowAHundredEntries) {
    ScrollView* scroll = AddScrollView(root);
    Node* list = Node::Create("List", scroll->node());
    for (int cell = 0; cell < 6; ++cell) Add(list, {}, {200, 100});
    auto* wrap = list->AddComponent<WrapContent>();
    wrap->minIndex = -99;
    std::array<int, 6> shown{};
    wrap->onInitializeItem = [&](Node*, int cell, int realIndex) { shown[cell] = realIndex; };
    Step();
    scroll->MoveRelative({0, 5020, 0});
    // The cells are renumbered by the move itself, with no frame between. The window is centred
    // 5020 down the list, and the six entries nearest to that are -48 to -53.
    EXPECT_THAT(shown, testing::UnorderedElementsAre(-48, -49, -50, -51, -52, -53));
    EXPECT_FALSE(scroll->restrictWithinPanel);

    // Each drag moves 380 by finger alone, so 25 of them are more than enough to reach the end.
    for (int flick = 0; flick < 25; ++flick) Drag({0, -190}, {0, 190}, 0);
    Step(120);
    EXPECT_THAT(shown, testing::UnorderedElementsAre(-94, -95, -96, -97, -98, -99));
    // The last entry is centred on -9900 and ends at -9950; raised by 9750, that is the window's
    // lower edge at -200.
    EXPECT_NEAR(scroll->node()->LocalPosition().y, 9750, 0.5f) << "the last entry rests on the bottom edge";
}

}  // namespace
}  // namespace Ostrevan::Testing
