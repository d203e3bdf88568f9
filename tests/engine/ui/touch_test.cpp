/*
 * Works buttons, sliders, toggles, key bindings, dragged items and a text field through the input
 * queue, as fingers and keys would. A test places its controls, sends events, steps frames and
 * then reads what the callbacks recorded. The control that was pressed owns its finger until
 * release, and depth and covering decide which control that is. Since events are queued between
 * frames, tests that care about timing call Input directly and step for themselves.
 */
#include "engine/ui/drag_drop_item.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

namespace Ostrevan::Testing {
namespace {

using testing::ElementsAre;
using TouchTest = UiTest;

TEST_F(TouchTest, ACoveredButtonTakesNoTap) {
    int below = 0, above = 0;
    Button* low = AddButton(root, {}, below);
    Node* layer = Node::Create("Layer", root);
    Button* high = AddButton(layer, {}, above);
    // Clears both counters first, so each expectation tells of one tap only. The changes to the
    // scene pile up from one expectation to the next.
    const auto tap = [&] {
        below = above = 0;
        Tap({});
        return std::pair(below, above);
    };
    EXPECT_EQ(tap(), std::pair(0, 1)) << "later in the tree is in front";
    low->target()->depth = 5;
    EXPECT_EQ(tap(), std::pair(1, 0)) << "widget depth beats the tree";
    // With a panel of its own the layer is compared by panel depth first, so the depth of 5 given
    // to the lower button no longer counts.
    Panel* panel = layer->AddComponent<Panel>();
    panel->depth = 1;
    EXPECT_EQ(tap(), std::pair(0, 1)) << "panel depth beats widget depth";
    high->SetEnabled(false);
    EXPECT_EQ(tap(), std::pair(0, 0)) << "a disabled button still covers";
    panel->SetAlpha(0);
    EXPECT_EQ(tap(), std::pair(1, 0)) << "what has faded out does not";
}

TEST_F(TouchTest, EventsComeInOrderAndStayWithThePressedWidget) {
    std::vector<std::string> events;
    auto* trigger = AddControl<EventTrigger>(root, {});
    for (const auto& [event, name] : {std::pair(&trigger->onPress, "press"),
                                      {&trigger->onDragStart, "start"},
                                      {&trigger->onDrag, "drag"},
                                      {&trigger->onDragEnd, "end"},
                                      {&trigger->onRelease, "release"},
                                      {&trigger->onClick, "click"},
                                      {&trigger->onTooltipShow, "tip"},
                                      {&trigger->onTooltipHide, "no tip"}}) {
        // The name is copied into the callback because the loop's binding is gone by the time an
        // event fires.
        event->Add([&events, name = name] { events.emplace_back(name); });
    }
    Press({});
    Move({30, 0});
    Release({30, 0});
    // 30 units off the middle is still on the widget, which is 200 wide, so the drag ends in a
    // click too. The exchange empties the list for the next round.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("press", "start", "drag", "end", "release", "click"));

    int clicks = 0;
    AddButton(root, {400, 0}, clicks);
    Press({});
    Step(40);
    // The finger jumps off the widget with no move before it, so drag start, drag and end all have
    // to come out of the release. There is no click, neither here nor on the button below, which
    // was not pressed.
    Release({400, 0});
    EXPECT_THAT(events, ElementsAre("press", "tip", "no tip", "start", "drag", "end", "release"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, ATapBetweenTwoFramesClicksAndLostFocusDoesNot) {
    Screen::SetSize(1024, 768);
    int clicks = 0;
    AddButton(root, {600, 400}, clicks);
    for (int tap = 0; tap < 2; ++tap) {
        // Tap would step a frame between down and up, so the events are queued directly. One pixel
        // is 1.40625 units here, and (600, 400) becomes 512 + 426.7 and 384 + 284.4.
        Input::FingerDown(0, {938, 668});
        Input::FingerUp(0, {938, 668});
    }
    Step(4);
    EXPECT_EQ(clicks, 2);
    Press({600, 400});
    // Ends the touch while it is still on the button, which must not count as a click.
    Input::ReleaseAll();
    Step(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchTest, AClickMayDestroyItsOwnScreen) {
    int clicks = 0;
    Button* button = AddButton(root, {}, clicks);
    // Added after the counter, so the click is counted before the whole tree goes, along with the
    // button and its ButtonScale. The second tap must get by with no root at all.
    button->onClick.Add([this] { Destroy(root); });
    button->node()->AddComponent<ButtonScale>();
    Tap({});
    Tap({});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiRoot::camera(), nullptr);
}

TEST_F(TouchTest, TwoFingersWorkTwoControls) {
    auto* slider = AddControl<Slider>(root, {-500, 0}, {400, 40});
    int clicks = 0;
    AddButton(root, {500, 0}, clicks);
    Press({-600, 0}, 1);
    // The slider runs from -700 to -300, so -600 is 100 of 400.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Press({500, 0}, 2);
    // The finger is now far above the slider but still moves it: 300 of 400 is 0.75.
    Move({-400, 300}, 1);
    Release({500, 0}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // Taken at its word this press would set 0.025.
    Press({-690, 0}, 2);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f) << "a second finger does not take over a held control";
}

TEST_F(TouchTest, KeysWorkControlsAsAFingerWould) {
    int clicks = 0;
    AddButton(root, {500, 0}, clicks)->node()->AddComponent<KeyBinding>()->keys = {"space"};
    auto* stick = AddControl<DragDropItem>(root, {-500, 0});
    auto* binding = stick->node()->AddComponent<KeyBinding>();
    binding->right = {"d"};
    // D stays down while space is struck, so both bindings work at the same time. The frames
    // inside Stroke carry this event as well.
    Input::KeyDown(Key::D);
    Stroke(Key::Space);
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(stick->isDragging());
    EXPECT_EQ(stick->touch()->totalDelta, Vec2(binding->reach, 0));
    Input::KeyUp(Key::D);
    Step();
    EXPECT_FALSE(stick->isPressed());

    // This covers the whole screen and lies in front, so the key is stopped where a finger would
    // be.
    AddControl<HitBox>(root, {}, {1920, 1080});
    Stroke(Key::Space);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, AKeyWaitsUntilTheControlHasBeenInSight) {
    int clicks = 0;
    Button* button = AddButton(root, {}, clicks);
    auto* binding = button->node()->AddComponent<KeyBinding>();
    binding->keys = {"return"};
    binding->settle = 0.5f;
    Stroke(Key::Return);
    EXPECT_EQ(clicks, 0) << "struck as it came in sight";
    // The settling time of half a second is 30 frames.
    Step(30);
    Stroke(Key::Return);
    EXPECT_EQ(clicks, 1);

    button->node()->SetActive(false);
    Step();
    button->node()->SetActive(true);
    Stroke(Key::Return);
    EXPECT_EQ(clicks, 1) << "shown again, it waits again";
    Node* cover = AddControl<HitBox>(root, {}, {1920, 1080})->node();
    Step(40);
    // Stroke follows at once, so the button has been uncovered for no more than its two frames.
    cover->SetActive(false);
    Stroke(Key::Return);
    EXPECT_EQ(clicks, 1) << "the time under a dialog is not time in sight";
    Step(40);
    Stroke(Key::Return);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchTest, ADraggedItemIsDroppedOnWhatLiesBelowAndReturns) {
    struct Bin : TouchReceiver {
        void OnDrop(Node* dragged) override { dropped = dragged; }
        Node* dropped = nullptr;
    };
    auto* bin = AddControl<Bin>(root, {400, 0});
    auto* item = AddControl<DragDropItem>(root, {});
    // The item travels with the finger and ends up in front of the bin, so the drop has to look
    // past it.
    item->follows = true;
    Press({});
    Move({400, 0});
    EXPECT_EQ(item->node()->Position(), Vec3(400, 0, 0));
    Release({400, 0});
    EXPECT_EQ(bin->dropped, item->node());
    EXPECT_EQ(item->node()->Position(), kZero3);
}

TEST_F(TouchTest, TogglesFireOnceAtStartAndKeepOneOfAGroupOn) {
    std::vector<std::string> changes;
    std::vector<Toggle*> tabs;
    for (const std::string name : {"a", "b"}) {
        Toggle* tab = tabs.emplace_back(AddControl<Toggle>(root, {name == "a" ? -300 : 300, 0}));
        tab->group = 1;
        tab->onChange.Add([&changes, tab, name] { changes.push_back(name + (tab->value() ? "+" : "-")); });
    }
    // Set before the first frame, yet each tab reports just once, with its settled value.
    tabs[0]->SetValue(true);
    Step(2);
    EXPECT_THAT(std::exchange(changes, {}), ElementsAre("a+", "b-"));
    Tap({300, 0});
    // Tapping the tab that is on changes nothing, since that would leave the group without one.
    Tap({300, 0});
    EXPECT_THAT(std::exchange(changes, {}), ElementsAre("a-", "b+"));
    // The false silences both tabs: a goes on and b goes off, and neither reports it.
    tabs[0]->SetValue(true, false);
    EXPECT_FALSE(tabs[1]->value());
    EXPECT_TRUE(changes.empty());
}

TEST_F(TouchTest, AFieldTakesTypingCompositionAndEditingKeys) {
    auto* input = AddControl<TextInput>(root, {}, {600, 100});
    input->label = Add<Label>(input->node(), {}, {560, 80});
    input->characterLimit = 12;
    input->SetPlaceholder("Name");
    int submits = 0;
    input->onSubmit.Add([&] { ++submits; });
    // Nothing has the focus yet, so the text is lost and the placeholder stays.
    Input::Text("unheard");
    Step();
    EXPECT_EQ(input->label->text(), "Name");

    Tap({});
    Input::Text("[FF0000]e\u0301");
    Input::Composition("하");
    // While a syllable is being composed the key belongs to the composition, so the text before it
    // is untouched. The label shows the unfinished syllable; the value does not hold it.
    Stroke(Key::Backspace);
    EXPECT_EQ(input->label->printedText(), "[FF0000]e\u0301하");
    EXPECT_EQ(input->value(), "[FF0000]e\u0301");
    Input::Text("한");
    Stroke(Key::Left);
    // The cursor stands before the committed syllable, and one stroke removes the e together with
    // its combining accent.
    Stroke(Key::Backspace);
    // Nine characters are left, the color code counting as eight, so three more fit under the
    // limit of 12. The line feed is dropped and 1, 2 and 3 go in at the cursor.
    Input::Text("1\n2345");
    Stroke(Key::Return);
    EXPECT_EQ(input->value(), "[FF0000]123한");
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(Input::textEntry());
}

}  // namespace
}  // namespace Ostrevan::Testing
