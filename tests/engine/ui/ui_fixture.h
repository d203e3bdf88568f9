/*
 * Gives interface tests a blank screen and the means to fill and touch it. The Add methods build a
 * node with a widget and, if asked, a control on the same node; the gesture methods turn interface
 * units into pixels, queue input and step frames so that it is seen. Screen and Input are shared
 * by the whole program, so they are set at the start of a test and put back at its end.
 */
#pragma once

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_root.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {

// An empty screen that is worked with real touches. Points are interface units from the middle of the screen.
class UiTest : public WorldTest {
protected:
    UiTest() {
        // At this size one interface unit is one pixel, as tests that work out positions by hand
        // expect.
        Screen::SetSize(1920, 1080);
        Input::Reset();
        root = Node::Create("Root")->AddComponent<UiRoot>()->node();
    }
    ~UiTest() override {
        Screen::SetSize(1920, 1080);
        Input::Reset();
    }

    template <class Kind = Widget>
    Kind* Add(Node* parent, Vec2 at, Vec2 size) {
        Kind* widget = Node::Create("Widget", parent)->AddComponent<Kind>();
        widget->node()->SetLocalPosition({at, 0});
        widget->SetSize(size);
        return widget;
    }

    template <class Control>
    Control* AddControl(Node* parent, Vec2 at, Vec2 size = {200, 100}) {
        // The control joins the widget on one node, so the widget's size is the area that can be
        // touched.
        return Add(parent, at, size)->node()->template AddComponent<Control>();
    }

    Button* AddButton(Node* parent, Vec2 at, int& clicks) {
        Button* button = AddControl<Button>(parent, at);
        // Keeps a reference to the counter, which therefore has to outlive the button.
        button->onClick.Add([&clicks] { ++clicks; });
        return button;
    }

    // A window of 400 by 400 that scrolls up and down.
    ScrollView* AddScrollView(Node* parent) {
        // The view gets a child node of its own: that node moves with the content while the window
        // above it stays. Content belongs under the view's node.
        Panel* panel = Node::Create("View", Add(parent, {}, {400, 400})->node())->AddComponent<Panel>();
        panel->clips = true;
        return panel->node()->AddComponent<ScrollView>();
    }

    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            // Queued input must be taken up before the frame runs, or the frame would not see it.
            Input::BeginFrame();
            RunFrames();
        }
    }
    void Press(Vec2 at, int finger = 0) {
        Input::FingerDown(finger, UiSpace::ToPixel(at));
        Step();
    }
    void Move(Vec2 to, int finger = 0) {
        Input::FingerMove(finger, UiSpace::ToPixel(to));
        Step();
    }
    void Release(Vec2 at, int finger = 0) {
        Input::FingerUp(finger, UiSpace::ToPixel(at));
        Step();
    }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }
    void Drag(Vec2 from, Vec2 to, int restingFrames) {
        Press(from);
        // Ten moves, one a frame. The bound is 1.05 because adding 0.1f ten times may miss 1
        // slightly; the last move is kept and an eleventh is not.
        for (float part = 0.1f; part < 1.05f; part += 0.1f) Move(Lerp(from, to, part));
        // The finger is still down here: resting lets momentum fade, while 0 frames make the
        // gesture a flick.
        Step(restingFrames);
        Release(to);
    }
    void Stroke(Key key) {
        // Both events are queued before a frame runs, so the stroke must be noticed although the
        // key is already up.
        Input::KeyDown(key);
        Input::KeyUp(key);
        Step(2);
    }

    Node* root = nullptr;
};

}  // namespace Ostrevan::Testing
