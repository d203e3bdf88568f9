#include <gtest/gtest.h>

#include <cmath>

#include "battle/ui/hud/give_way_fade.h"
#include "engine/scene/register_components.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/label.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {

namespace {

using Ingame::UI::GiveWayFade;

constexpr float kFrame = 1.0f / 60;

// Runs `seconds` of frames, to the nearest frame, with or without something under the part, and gives the alpha of
// the last.
float RunFor(GiveWayFade& fade, bool covered, float seconds) {
    float alpha = fade.alpha();
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) alpha = fade.Update(covered, kFrame);
    return alpha;
}

TEST(HudGiveWay, FadesWhileCoveredEasesAndComesBackAfterAHold) {
    GiveWayFade fade;
    EXPECT_FLOAT_EQ(fade.Update(false, kFrame), 1) << "nothing under it: it reads in full from the start";
    // It eases out: slow at first, then past half way by half its time, and faded by the end of it.
    const float first = RunFor(fade, true, kFrame);
    EXPECT_GT(first, 1 - (1 - GiveWayFade::kFaded) * 0.02f);
    const float half = RunFor(fade, true, GiveWayFade::kEase / 2 - kFrame);
    EXPECT_NEAR(half, (1 + GiveWayFade::kFaded) / 2, 0.05f);
    EXPECT_FLOAT_EQ(RunFor(fade, true, GiveWayFade::kEase / 2 + kFrame), GiveWayFade::kFaded);
    EXPECT_FLOAT_EQ(RunFor(fade, true, 2), GiveWayFade::kFaded) << "it stays faded while covered";
    // Once clear it holds, so that one who steps in and out at its edge does not make it flicker.
    EXPECT_FLOAT_EQ(RunFor(fade, false, GiveWayFade::kHold - kFrame), GiveWayFade::kFaded);
    EXPECT_FLOAT_EQ(RunFor(fade, true, kFrame), GiveWayFade::kFaded);
    EXPECT_FLOAT_EQ(RunFor(fade, false, GiveWayFade::kHold - kFrame), GiveWayFade::kFaded);
    // Then it comes back as it went, over its easing time, and no longer.
    const float rising = RunFor(fade, false, kFrame + GiveWayFade::kEase / 2);
    EXPECT_GT(rising, GiveWayFade::kFaded + 0.2f);
    EXPECT_LT(rising, 0.8f);
    EXPECT_FLOAT_EQ(RunFor(fade, false, GiveWayFade::kEase / 2 + kFrame), 1);
}

TEST(HudGiveWay, ABriefPassTurnsBackFromWhereItStands) {
    GiveWayFade fade;
    const float partway = RunFor(fade, true, GiveWayFade::kEase / 3);
    ASSERT_LT(partway, 1);
    ASSERT_GT(partway, GiveWayFade::kFaded);
    // No jump at either end: each frame moves it a little.
    float last = partway;
    for (int frame = 0; frame < 60; ++frame) {
        const float alpha = fade.Update(false, kFrame);
        EXPECT_LT(std::abs(alpha - last), 0.1f) << "at frame " << frame;
        last = alpha;
    }
    EXPECT_FLOAT_EQ(last, 1);
}

class HudGiveWayParts : public WorldTest {
protected:
    HudGiveWayParts() { RegisterUiComponents(); }
};

TEST_F(HudGiveWayParts, OnlyWhatThePlayerReadsGivesWayNeverAControl) {
    Node* counter = Node::Create("Boxes");
    counter->AddComponent<Label>();
    Node::Create("Icon", counter)->AddComponent<Label>();
    EXPECT_TRUE(GiveWayFade::MayFade(*counter));

    Node* pause = Node::Create("Pause");
    pause->AddComponent<Button>();
    EXPECT_FALSE(GiveWayFade::MayFade(*pause));

    Node* keyed = Node::Create("Keyed");
    keyed->AddComponent<KeyBinding>();
    EXPECT_FALSE(GiveWayFade::MayFade(*keyed));

    // A group that holds a control keeps it at full too, and so itself.
    Node* group = Node::Create("Group");
    Node::Create("Text", group)->AddComponent<Label>();
    Node::Create("Tap", group)->AddComponent<Button>();
    EXPECT_FALSE(GiveWayFade::MayFade(*group));
}

}  // namespace

}  // namespace Ostrevan::Testing
