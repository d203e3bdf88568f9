#include "engine/ui/ui_fixture.h"
#include "mapeditor/camera/use_map_joystick.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

using JoystickTest = Testing::UiTest;

TEST_F(JoystickTest, TellsTheFingerOnlyWhilePressedAndForgetsItWhenHidden) {
    auto* joystick = AddControl<UseMapJoystick>(root, {}, {1920, 1080});
    EXPECT_FALSE(joystick->HasTouch());
    EXPECT_EQ(joystick->GetTouchPos(), Vec2(0));

    Press({100, 50});
    ASSERT_TRUE(joystick->HasTouch());
    EXPECT_EQ(joystick->GetTouchPos(), UiSpace::ToPixel({100, 50}));
    Move({160, 50});
    EXPECT_EQ(joystick->GetTouchPos(), UiSpace::ToPixel({160, 50}));

    // The editor hides its panel while the finger is still down: no stale finger is reported.
    joystick->node()->SetActive(false);
    joystick->node()->SetActive(true);
    EXPECT_FALSE(joystick->HasTouch());
    EXPECT_EQ(joystick->GetTouchPos(), Vec2(0));
    Release({160, 50});
    EXPECT_FALSE(joystick->HasTouch());
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap
