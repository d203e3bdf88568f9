/*
 * Plays a joystick through simulated fingers and keys and checks which events come, in what order
 * and with which values. The fixture builds one stick under a UI root and listens to it: event
 * names go into one list, reported directions into another. A test sets the stick's options, feeds
 * input a step at a time and compares the whole list, so an event too many fails it as surely as a
 * missing one. The last test puts two sticks behind a touch pad and reads the pad's own reports
 * instead.
 */
#include "battle/ui/input/touch_pad.h"
#include "engine/platform/screen.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {

namespace {

using namespace Ingame::UI;
using testing::ElementsAre;
using testing::IsEmpty;

// A stick 200 pixels wide, in the middle of the screen, that writes down what it reports.
class Stick : public WorldTest {
protected:
    // Half of the screen size that the constructor sets, so the two must change together.
    static constexpr Vec2 kMiddle{960, 540};

    Stick() {
        Screen::SetSize(1920, 1080);
        root->AddComponent<UiRoot>();
        stick = MakeStick();
        const std::pair<Event*, const char*> events[] = {{&stick->onMoveStart, "start"},
                                                         {&stick->onMoveEnd, "end"},
                                                         {&stick->onLongTapMoveStart, "long"},
                                                         {&stick->onLongTapMovePause, "long pause"},
                                                         {&stick->onLongTapMoveEnd, "long end"}};
        for (const auto& [event, name] : events) event->Add([this, name = name] { heard.push_back(name); });
        stick->onMove.Add([this] { moves.push_back(stick->move()); });
    }
    // A stick that is still held reports its end as it goes, so it must go before the lists that it reports to.
    ~Stick() override {
        Destroy(root);
        // The long-tap test never lifts its finger; the reset keeps such a press from reaching the
        // next test.
        Input::Reset();
    }

    Joystick* MakeStick() {
        Node* node = Node::Create("Stick", root);
        node->AddComponent<Widget>()->SetSize(Vec2(200));
        return node->AddComponent<Joystick>();
    }
    // The offset counts from the middle of the screen, not from the finger's last place: {30, 0}
    // and then {60, 0} is a move of 30 pixels.
    void Feed(void (*what)(int, Vec2), Vec2 offset = Vec2(0), int finger = 0) {
        what(finger, kMiddle + offset);
        Input::BeginFrame();
        RunFrames();
        Input::BeginFrame();
    }

    Node* root = Node::Create("Root");
    Joystick* stick;
    std::vector<std::string> heard;
    std::vector<Vec2> moves;
};

TEST_F(Stick, KeepsToTheAxisOfItsFirstMovementBeyondADeadZone) {
    stick->oneAxisPerTouch = true;
    Feed(Input::FingerDown);
    // Too short to be reported, yet mostly sideways, so it settles the axis: of the next move, to
    // {50, 90}, only the x part comes out, though y is larger.
    Feed(Input::FingerMove, {30, 10});
    EXPECT_THAT(moves, IsEmpty());
    Feed(Input::FingerMove, {50, 90});
    EXPECT_THAT(moves, ElementsAre(Vec2(0.25f, 0)));
}

TEST_F(Stick, ALongTapPausesOnMovementAndEndsWhenTheStickIsHidden) {
    stick->longTap = true;
    // The release handler writes into the same list, and the expected list has no "released", so
    // hiding the stick must not call it.
    stick->SetHandlers(
        nullptr, [&](Joystick*) { heard.push_back("released"); }, nullptr);
    Feed(Input::FingerDown);
    RunSeconds(0.3f);
    Feed(Input::FingerMove, {30, 0});
    Feed(Input::FingerMove, {60, 0});
    stick->node()->SetActive(false);
    EXPECT_THAT(heard, ElementsAre("start", "long", "long pause", "end", "long end"));
}

TEST_F(Stick, ASecondFingerSilencesItForTheRestOfThePress) {
    stick->noTwoMoreTouch = true;
    Feed(Input::FingerDown);
    Feed(Input::FingerDown, {500, 0}, 1);
    Feed(Input::FingerUp, {500, 0}, 1);
    // The second finger is gone by now and 60 pixels is beyond the dead zone, but the stick stays
    // silent until the press is over.
    Feed(Input::FingerMove, {60, 0});
    Feed(Input::FingerUp, {60, 0});
    EXPECT_THAT(moves, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("start", "end"));
}

TEST_F(Stick, ItsIconIsUnseenWhileAKeyHoldsItAndItsRestOnceAKeyHasHeldItTillAFingerDoes) {
    Node* held = Node::Create("Held", stick->node());
    stick->icon = held->AddComponent<Sprite>();
    stick->icon->SetAlpha(0.8f);
    stick->iconForKeys = false;
    Node* rest = Node::Create("Rest", stick->node());
    stick->rest = rest;
    // The stick was already running before it got its icon and rest, so it is switched off and on
    // to start over with them.
    stick->node()->SetActive(false);
    stick->node()->SetActive(true);
    stick->node()->AddComponent<KeyBinding>()->right = {"d"};
    Input::KeyDown(Key::D);
    Input::BeginFrame();
    RunFrames(2);
    ASSERT_THAT(heard, ElementsAre("start"));
    EXPECT_TRUE(held->IsActiveInTree());
    EXPECT_EQ(stick->icon->alpha(), 0);
    Input::KeyUp(Key::D);
    Input::BeginFrame();
    RunFrames(2);
    EXPECT_FALSE(held->IsActiveInTree());
    EXPECT_FALSE(rest->IsActiveInTree());
    Feed(Input::FingerDown);
    EXPECT_TRUE(held->IsActiveInTree());
    EXPECT_FLOAT_EQ(stick->icon->alpha(), 0.8f);
    EXPECT_TRUE(rest->IsActiveInTree());
    Feed(Input::FingerUp);
    EXPECT_FALSE(held->IsActiveInTree());
    EXPECT_TRUE(rest->IsActiveInTree());
}

TEST_F(Stick, ATouchPadReportsAPickWhereItBeganAndAPlacingWhereItEnded) {
    Node* node = Node::Create("Pad", root);
    // Kept inactive until both sticks are assigned, so that the pad does not start without them.
    node->SetActive(false);
    auto* pad = node->AddComponent<TouchPad>();
    pad->_movePicker = stick;
    pad->_summoner = MakeStick();
    node->SetActive(true);

    std::vector<Vec2> picked, placed;
    Ingame::View::DefenseInputHandlers handlers;
    handlers.onPickerClicked = [&](Vec2 pixel) { picked.push_back(pixel); };
    handlers.onSummonerReleased = [&](Vec2 pixel) { placed.push_back(pixel); };
    pad->SetHandlers(handlers);
    pad->ResetTouchPad();

    for (const bool placing : {false, true}) {
        pad->EnableSummonPosSelector(placing);
        Feed(Input::FingerDown);
        Feed(Input::FingerMove, {20, 0});
        Feed(Input::FingerUp, {20, 0});
    }
    // Placing is still on from the loop's last round, so this press begins as a placing and ends
    // as a pick; neither list may gain an entry.
    Feed(Input::FingerDown);
    pad->EnableSummonPosSelector(false);
    Feed(Input::FingerUp);
    EXPECT_THAT(picked, ElementsAre(kMiddle));
    EXPECT_THAT(placed, ElementsAre(kMiddle + Vec2(20, 0)));
}

}  // namespace

}  // namespace Ostrevan::Testing
