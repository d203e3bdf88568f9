#include <algorithm>
#include <initializer_list>
#include <optional>
#include <tuple>

#include "battle/ui/hud/bonus_buff.h"
#include "battle/ui/hud/boss_hp_bar.h"
#include "battle/ui/hud/clock.h"
#include "battle/ui/hud/head_hp_bar.h"
#include "battle/ui/hud/ingame_bag.h"
#include "battle/ui/hud/mimic_gem.h"
#include "battle/ui/hud/target.h"
#include "battle/ui/hud/timed_msg_mngr.h"
#include "battle/ui/hud/timer_bar.h"
#include "battle/ui/input/skill_button.h"
#include "battle/view/null_battle_ui.h"
#include "core/mono_pool.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/register_components.h"
#include "engine/ui/components.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {

namespace {

using namespace Ingame::UI;
using Ingame::View::Anchor3dTo2d;

class HudWidgets : public WorldTest {
protected:
    HudWidgets() {
        RegisterUiComponents();
        RegisterComponents<HeadHpBar, MimicGem, TimedMsg>();
    }

    template <class T>
    static T* Make(Node* parent = nullptr, bool active = true) {
        Node* node = Node::Create("Part", parent);
        node->SetActive(active);
        return node->AddComponent<T>();
    }

    template <class Bar>
    static Bar* MakeBar() {
        Bar* bar = Make<Bar>();
        bar->backBar = Make<ProgressBar>();
        bar->frontBar = Make<ProgressBar>();
        return bar;
    }

    // A message column laid out as the battle's: a wide band with room for its text, and a narrow, tall shape.
    static TimedMsgMngr* MakeMessageColumn() {
        auto* column = Make<TimedMsgMngr>();
        auto* pattern = Make<TimedMsg>(column->node(), false);
        pattern->label = Node::Create("Text", pattern->node())->AddComponent<Label>();
        pattern->label->SetSize({680, 60});
        pattern->strip = Node::Create("Strip", pattern->node())->AddComponent<Sprite>();
        pattern->strip->SetSize({860, 60});
        pattern->stripMargin = 90;
        pattern->narrowSize = {270, 150};
        pattern->narrowMargin = {36, 14};
        column->_timedMsg = pattern;
        column->_highLift = 580;
        column->_sideMargins = {340, 400};
        column->_middleMargins = {40, 160};
        return column;
    }

    // A column of two rows a message's height apart, whose messages rise into place as they come in.
    static TimedMsgMngr* MakeTwoRowColumn() {
        auto* column = MakeMessageColumn();
        column->_timedMsg->tp = column->_timedMsg->node()->AddComponent<TweenPosition>();
        column->_timedMsg->tp->from = {0, 24, 0};
        column->_timedMsg->tp->duration = 0.05f;
        column->_spacing = {0, 72, 0};
        column->_maxCount = 2;
        return column;
    }

    // A column whose messages, as wide as the screen, have no place at the sides: a low row and a high one 600 px above
    // it, and a fight that stands under either as the test says.
    struct LowAndHighRows {
        TimedMsgMngr* column = nullptr;
        bool lowUnder = true, highUnder = false;
        const Label* text() const { return column->node()->GetComponentsInChildren<Label>().at(0); }
        float lift() const { return text()->node()->Parent()->Parent()->LocalPosition().y; }
    };

    // A column of two messages whose pattern has a text and a band and nothing laid out.
    static TimedMsgMngr* MakeBareColumn() {
        auto* column = Make<TimedMsgMngr>();
        auto* pattern = Make<TimedMsg>(column->node(), false);
        pattern->label = Node::Create("Text", pattern->node())->AddComponent<Label>();
        pattern->strip = Node::Create("Strip", pattern->node())->AddComponent<Sprite>();
        column->_timedMsg = pattern;
        column->_maxCount = 2;
        return column;
    }

    static LowAndHighRows MakeLowAndHighRows() {
        auto* column = MakeBareColumn();
        column->_timedMsg->strip->SetWidth(1800);
        column->_highLift = 600;
        return {column};
    }

    void Play(LowAndHighRows& rows, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            rows.column->GiveWay(
                [&](const Node& band, Vec2 shift, bool) {
                    const bool high = band.Parent()->Parent()->LocalPosition().y + shift.y > 300;
                    return high ? rows.highUnder : rows.lowUnder;
                },
                960);
            RunFrames();
        }
    }

    // One step of the fight between the rows: where it stands and for how long, then where the message stands and how
    // much of it shows; "fading" is a message partly shown, on its way out.
    struct RowStep {
        bool lowUnder, highUnder;
        float seconds;
        std::optional<float> lift, alpha;
        bool fading = false;
    };

    void Walk(LowAndHighRows& rows, std::initializer_list<RowStep> steps) {
        int index = 0;
        for (const RowStep& step : steps) {
            rows.lowUnder = step.lowUnder;
            rows.highUnder = step.highUnder;
            Play(rows, step.seconds);
            if (step.lift) {
                EXPECT_FLOAT_EQ(rows.lift(), *step.lift) << "step " << index;
            }
            if (step.alpha) {
                EXPECT_FLOAT_EQ(rows.text()->alpha(), *step.alpha) << "step " << index;
            }
            if (step.fading) {
                EXPECT_LT(rows.text()->alpha(), 1) << "step " << index;
            }
            ++index;
        }
    }

    static float HeightOf(TimedMsgMngr& column, std::string_view words) {
        for (const Label* text : column.node()->GetComponentsInChildren<Label>())
            if (text->text() == words) return text->node()->Position().y;
        ADD_FAILURE() << words << " is not shown";
        return 0.0f;
    }
};

TEST_F(HudWidgets, AHeadBarEndsWithItsUnitEvenWhenTheUnitsSlotIsGone) {
    HudItemCtrl list;
    const auto pool = MonoPool<HeadHpBar>::Make(Make<HeadHpBar>(nullptr, false), Node::Create("Hud"));
    auto slot = std::make_unique<HeadHpBar::Container>();
    auto* anchor = Make<Anchor3dTo2d>();

    HeadHpBar* first = HeadHpBar::Make(anchor, slot.get(), pool.get(), &list);
    first->ShowHP(1);
    HeadHpBar* second = HeadHpBar::Make(anchor, slot.get(), pool.get(), &list);
    EXPECT_FALSE(first->node()->IsActive());
    EXPECT_EQ(slot->GetHudItem(), second);
    EXPECT_EQ(second->GetNextHudItem(), nullptr);

    second->SetInfinityTimeToLive();
    second->ShowHP(0.5f);
    RunSeconds(4);
    EXPECT_TRUE(second->node()->IsActive());

    slot.reset();
    Destroy(anchor->node());
    RunFrames();
    EXPECT_FALSE(second->node()->IsActive());
    EXPECT_EQ(list.GetNextHudItem(), nullptr);
}

TEST_F(HudWidgets, ATargetSwitchesOffWhenItsNodeDies) {
    auto* target = Make<Target>();
    Node* unit = Node::Create("Unit");
    target->Set(unit);
    RunFrames();
    EXPECT_TRUE(target->node()->IsActive());
    Destroy(unit);
    RunFrames(2);
    EXPECT_FALSE(target->node()->IsActive());
}

// The arrow stands at the edge that the point lies beyond and turns to point out of the screen; the lower edge is
// raised by a tenth of the screen, and a point above the screen is not marked.
TEST_F(HudWidgets, AnArrowMarksAPointBeyondTheSidesOrTheFoot) {
    Camera* world = Make<Camera>();
    world->isMain = true;
    world->node()->SetPosition({0, 0, -10});
    auto* arrow = Make<Direction>();
    arrow->icon = Make<Sprite>(arrow->node());
    const float w = static_cast<float>(Screen::width());
    const struct {
        Vec3 viewport;
        bool marked;
        float turn, x, y;
    } cases[] = {
        {{0.5f, 0.5f, 10}, false, 0, 0.5f * w, -1}, {{-0.2f, 0.5f, 10}, true, 90, 0, -1},
        {{1.3f, 0.5f, 10}, true, 270, w, -1},       {{0.5f, 0.05f, 10}, true, 180, 0.5f * w, 0},
        {{-0.2f, -0.5f, 10}, true, 180, 0, 0},      {{0.5f, 1.5f, 10}, false, 0, 0.5f * w, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "viewport " << c.viewport.x << ", " << c.viewport.y);
        arrow->icon->node()->SetEulerAngles({});
        arrow->node()->SetPosition(world->ViewportToWorldPoint(c.viewport));
        const Vec3 screen = world->WorldToScreenPoint(arrow->node()->Position());
        RunFrames();
        EXPECT_EQ(arrow->icon->IsEnabled(), c.marked);
        EXPECT_NEAR(std::abs(glm::dot(arrow->icon->node()->Rotation(), Euler({0, 0, c.turn}))), 1, 1e-4f);
        EXPECT_NEAR(arrow->node()->Position().x, c.x, 0.5f);
        EXPECT_NEAR(arrow->node()->Position().y, c.y < 0 ? screen.y : c.y, 0.5f);
    }
}

TEST_F(HudWidgets, ADoubleBarTrailsALossAndWaitsWhileHidden) {
    auto* bar = MakeBar<DoubleBar>();
    bar->Set(0.8f, 0.8f);
    bar->StartChange(0.4f, 0, true);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar->frontBar->value(), 0.4f);
    EXPECT_NEAR(bar->backBar->value(), 0.6f, 0.01f);

    bar->StartChange(0.9f, 0, true);
    EXPECT_FLOAT_EQ(bar->frontBar->value(), 0.9f);

    bar->node()->SetActive(false);
    bar->StartChange(0.2f, 0, true);
    EXPECT_FLOAT_EQ(bar->frontBar->value(), 0.9f);
    bar->node()->SetActive(true);
    EXPECT_FLOAT_EQ(bar->frontBar->value(), 0.2f);
}

TEST_F(HudWidgets, ABossBarMeasuresAFallFromTheTopOfItsLayer) {
    for (const auto& [shakeRatio, shakes] : {std::pair(0.1f, true), std::pair(0.3f, false)}) {
        auto* bar = MakeBar<BossHpBar>();
        bar->stack = Make<Label>();
        bar->SetBossHpBar({"low", "middle", "top"}, shakeRatio);
        bar->StartChange(1, 0, true);
        EXPECT_EQ(bar->stack->text(), "3");

        bar->StartChange(0.5f, 0, true);
        EXPECT_EQ(bar->stack->text(), "2");
        EXPECT_NEAR(bar->frontBar->value(), 0.5f, 1e-4f);
        EXPECT_NEAR(bar->backBar->value(), 1, 1e-4f);
        EXPECT_EQ(bar->node()->LocalPosition() != kZero3, shakes);

        RunSeconds(1.2f);
        EXPECT_EQ(bar->node()->LocalPosition(), kZero3);
        bar->StartChange(0, 0, true);
        EXPECT_FALSE(bar->stack->node()->IsActive());
    }
}

TEST_F(HudWidgets, AShorterHoldDoesNotCutALongerOne) {
    auto* timer = Make<LeaderTimerBar>();
    auto* anchor = Make<Anchor3dTo2d>();
    timer->Set(anchor, 5);
    timer->Set(anchor, 2);
    RunSeconds(3);
    EXPECT_TRUE(timer->node()->IsActive());

    timer->Clear();
    timer->Set(anchor, 1);
    EXPECT_TRUE(timer->node()->IsActive()) << "a cleared timer must not hold off the next battle's";
}

TEST_F(HudWidgets, TheClockPulsesAtWholeMinutesAndChangesColourByPhase) {
    const Color white, amber(1, 0.5f, 0, 1), red(1, 0, 0, 1);
    auto* clock = Make<Clock>();
    clock->_label = Make<Label>();
    clock->_colorChangeFx = Make<TweenScale>();
    clock->_colors = {{10, red}, {30, amber}};
    clock->ResetClock();

    const struct {
        float time;
        bool added;
        const char* text;
        bool pulses;
        Color color;
    } steps[] = {
        {125.7f, false, "02:05", true, white}, {121, false, "02:01", false, white}, {120, false, "02:00", true, white},
        {30, false, "00:30", true, amber},     {9, false, "00:09", false, red},     {39, true, "00:39", true, white},
        {-1, false, "00:00", false, red},
    };
    for (const auto& step : steps) {
        clock->_colorChangeFx->SetEnabled(false);
        clock->SetRestTime(step.time, step.added);
        clock->UpdateView();
        EXPECT_EQ(clock->_label->text(), step.text);
        EXPECT_EQ(clock->_colorChangeFx->IsEnabled(), step.pulses) << step.text;
        EXPECT_EQ(clock->_label->color(), step.color) << step.text;
    }
}

// The time that a battle starts with, after a reset, is not added to anything; a rise while it counts is, and the sign
// reads it in whole seconds, however the steps round it.
TEST_F(HudWidgets, TheClockTellsOfTimeAddedWhileItCountsAlone) {
    auto* clock = Make<Clock>();
    clock->_label = Make<Label>();
    clock->_addedSign = Node::Create("Added");
    clock->_addedSign->SetActive(false);
    clock->_addedLabel = Make<Label>(clock->_addedSign);
    clock->_addedSeconds = 3;
    const auto show = [&](float time, bool added) {
        clock->SetRestTime(time, added);
        clock->UpdateView();
        return clock->_addedSign->IsActive();
    };

    EXPECT_FALSE(show(180, true)) << "the time limit set as the battle is built";
    clock->ResetClock();
    EXPECT_FALSE(show(170, false));
    EXPECT_FALSE(show(180, true)) << "the clock started again, as on a retry";
    EXPECT_FALSE(show(120, false));
    EXPECT_FALSE(show(120.4f, true)) << "less than a second is no time added";
    EXPECT_TRUE(show(210.37f, true)) << "the boss's ring";
    EXPECT_EQ(clock->_addedLabel->text(), "+01:30");
    RunSeconds(3.5f);
    clock->UpdateView();
    EXPECT_FALSE(clock->_addedSign->IsActive()) << "it leaves in its time";
    EXPECT_TRUE(show(240, true)) << "a revival";
    EXPECT_EQ(clock->_addedLabel->text(), "+00:30");
    RunSeconds(3.5f);
    // A reserve paid out at speed in the frame that the ring adds its time: the sign tells what was added, not the
    // rise of the face between two frames.
    EXPECT_FALSE(show(130, false));
    clock->SetRestTime(128.3f, false);
    clock->SetRestTime(218.3f, true);
    EXPECT_TRUE(show(216.6f, false));
    EXPECT_EQ(clock->_addedLabel->text(), "+01:30");
    clock->ResetClock();
    EXPECT_FALSE(clock->_addedSign->IsActive());
}

TEST_F(HudWidgets, AFullColumnDropsItsOldestMessageAndClosesUp) {
    auto* column = Make<TimedMsgMngr>();
    auto* pattern = Make<TimedMsg>(column->node(), false);
    pattern->label = pattern->node()->AddComponent<Label>();
    pattern->tp = pattern->node()->AddComponent<TweenPosition>();
    pattern->tp->from = {100, 0, 0};
    pattern->tp->duration = 0.1f;
    column->_timedMsg = pattern;
    column->_spacing = {0, -40, 0};
    column->_maxCount = 2;

    for (const char* text : {"one", "two", "three", ""}) column->ShowMessage(text, 2);
    RunSeconds(1);
    const auto shown = column->node()->GetComponentsInChildren<Label>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->text(), "two");
    EXPECT_EQ(shown[0]->node()->LocalPosition(), kZero3);
    EXPECT_EQ(shown[1]->node()->LocalPosition(), column->_spacing);

    RunSeconds(1.1f);
    EXPECT_FALSE(column->node()->GetComponentInChildren<Label>());

    // A message slides in along its own row, not across the one before it.
    column->ShowMessage("four", 2);
    RunSeconds(0.5f);
    column->ShowMessage("five", 2);
    const auto sliding = column->node()->GetComponentsInChildren<Label>();
    ASSERT_EQ(sliding.size(), 2u);
    EXPECT_EQ(sliding[1]->node()->LocalPosition(), pattern->tp->from + column->_spacing);
}

// A column that lets its messages settle shows none that settles until it has waited, and a message waiting is shown
// already to those who ask: asked for again it comes once, with the longer time, and taken away it never comes. One
// that does not settle shows at once.
TEST_F(HudWidgets, AMessageWaitsToSettleBeforeItShows) {
    auto* column = MakeTwoRowColumn();
    column->_settle = 0.1f;
    const auto play = [&](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            column->GiveWay([](const Node&, Vec2, bool) { return false; }, 960);
            RunFrames();
        }
    };
    const auto shown = [&] { return column->node()->GetComponentsInChildren<Label>().size(); };

    column->ShowOnce("wait", 1, true);
    column->ShowOnce("wait", 3, true);
    column->ShowMessage("untrue", 3, true);
    EXPECT_TRUE(column->Shows("wait"));
    play(0.05f);
    EXPECT_EQ(shown(), 0u);
    column->TakeAway("untrue");
    EXPECT_FALSE(column->Shows("untrue"));
    play(0.1f);
    ASSERT_EQ(shown(), 1u);
    EXPECT_TRUE(column->Shows("wait"));
    // Its time begins when it shows: it still shows well past the second that it was first asked for.
    play(2.5f);
    EXPECT_TRUE(column->Shows("wait"));
    play(0.6f);
    EXPECT_EQ(shown(), 0u);

    column->ShowMessage("gone", 3, true);
    column->ResetMngr();
    play(0.2f);
    EXPECT_EQ(shown(), 0u);

    column->ShowMessage("at once", 1);
    EXPECT_EQ(shown(), 1u);
}

// Between the column's moves no line steps: when an older message leaves, the newer keeps its row on the screen, and
// the message that comes next takes the row left free beneath it.
TEST_F(HudWidgets, AMessageKeepsItsRowWhenAnOlderLeaves) {
    auto* column = MakeTwoRowColumn();
    const auto play = [&](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            column->GiveWay([](const Node&, Vec2, bool) { return false; }, 960);
            RunFrames();
        }
    };
    const auto heightOf = [&](std::string_view words) { return HeightOf(*column, words); };

    column->ShowMessage("older", 1);
    play(0.5f);
    column->ShowMessage("newer", 3);
    play(0.3f);
    const float row = heightOf("older");
    const float newer = heightOf("newer");
    EXPECT_NEAR(newer - row, 72, 0.01f);
    play(0.5f);
    ASSERT_EQ(column->node()->GetComponentsInChildren<Label>().size(), 1u);
    EXPECT_NEAR(heightOf("newer"), newer, 0.01f);

    column->ShowMessage("next", 1);
    play(0.3f);
    EXPECT_NEAR(heightOf("newer"), newer, 0.01f);
    EXPECT_NEAR(heightOf("next"), row, 0.01f);
    // A third pushes out the oldest shown, though that stands above the newest.
    column->ShowMessage("last", 1);
    play(0.3f);
    const auto shown = column->node()->GetComponentsInChildren<Label>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(std::ranges::none_of(shown, [](const Label* text) { return text->text() == "newer"; }));
    EXPECT_NEAR(heightOf("next"), row, 0.01f);
    EXPECT_NEAR(heightOf("last"), newer, 0.01f);
    // And one that pushes out the message of the row beneath takes that row.
    column->ShowMessage("after", 1);
    play(0.3f);
    EXPECT_NEAR(heightOf("last"), newer, 0.01f);
    EXPECT_NEAR(heightOf("after"), row, 0.01f);
}

// The high row stands the newest at its height, the rest of the column beneath it. When the message above leaves there,
// the one beneath goes up into the row rather than stay below it, nearer the fight; it fades up, never seen to slide.
TEST_F(HudWidgets, AMessageBeneathInTheHighRowFadesUpIntoItWhenTheOneAboveLeaves) {
    auto* column = MakeTwoRowColumn();
    // The fight fills the low rows, and leaves the high one clear.
    const auto underLow = [](const Node& band, Vec2 shift, bool) {
        return band.Parent()->Parent()->LocalPosition().y + shift.y < 300;
    };
    std::vector<float> seenWhole;  // the heights at which the newer one showed unfaded
    const auto play = [&](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            column->GiveWay(underLow, 960);
            RunFrames();
            for (const Label* text : column->node()->GetComponentsInChildren<Label>())
                if (text->text() == "newer" && text->alpha() >= 0.99f) seenWhole.push_back(text->node()->Position().y);
        }
    };
    const auto heightOf = [&](std::string_view words) { return HeightOf(*column, words); };

    column->ShowMessage("older", 1);
    play(0.5f);
    const float row = heightOf("older");
    column->ShowMessage("newer", 3);
    play(0.3f);
    EXPECT_NEAR(heightOf("older"), row, 0.01f);
    const float beneath = heightOf("newer");
    EXPECT_NEAR(row - beneath, 72, 0.01f);
    play(1);
    ASSERT_EQ(column->node()->GetComponentsInChildren<Label>().size(), 1u);
    EXPECT_NEAR(heightOf("newer"), row, 0.01f);
    for (const float seen : seenWhole) EXPECT_TRUE(std::abs(seen - beneath) < 0.01f || std::abs(seen - row) < 0.01f);
}

// When the newest message leaves, the one shown before it is no new message that takes the first clear place at once:
// it keeps the high row that it stands in, though its own row has come clear meanwhile.
TEST_F(HudWidgets, AMessageKeepsTheHighRowWhenTheNewestLeaves) {
    auto* column = MakeTwoRowColumn();
    bool lowUnder = true, watching = false;
    std::vector<float> seenWhole;  // the heights at which the older one showed unfaded, once both came in
    const auto play = [&](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            column->GiveWay(
                [&](const Node& band, Vec2 shift, bool) {
                    return lowUnder && band.Parent()->Parent()->LocalPosition().y + shift.y < 300;
                },
                960);
            RunFrames();
            for (const Label* text : column->node()->GetComponentsInChildren<Label>())
                if (watching && text->text() == "older" && text->alpha() >= 0.99f)
                    seenWhole.push_back(text->node()->Position().y);
        }
    };

    column->ShowMessage("older", 3);
    play(0.5f);
    column->ShowMessage("newer", 1);
    play(0.3f);
    lowUnder = false;
    watching = true;
    play(1);
    ASSERT_EQ(column->node()->GetComponentsInChildren<Label>().size(), 1u);
    play(0.5f);
    ASSERT_FALSE(seenWhole.empty());
    EXPECT_GT(seenWhole.back(), 300);
    for (const float seen : seenWhole) EXPECT_NEAR(seen, seenWhole.front(), 0.01f);
}

// The band behind a message is as wide as its text and the margins, up to the width that it was made with, and each
// message that the column takes from its pool is fitted to its own text.
TEST_F(HudWidgets, AMessagesBandFitsItsText) {
    auto* column = Make<TimedMsgMngr>();
    auto* pattern = Make<TimedMsg>(column->node(), false);
    pattern->label = Node::Create("Text", pattern->node())->AddComponent<Label>();
    pattern->label->SetWidth(680);
    pattern->strip = Node::Create("Strip", pattern->node())->AddComponent<Sprite>();
    pattern->strip->SetSize({600, 68});
    pattern->stripMargin = 90;
    column->_timedMsg = pattern;
    column->_maxCount = 2;

    column->ShowMessage("Go!", 2);
    column->ShowMessage(std::string(400, 'W'), 2);
    const auto strips = column->node()->GetComponentsInChildren<Sprite>();
    const auto texts = column->node()->GetComponentsInChildren<Label>();
    ASSERT_EQ(strips.size(), 2u);
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_GT(texts[0]->printedSize().x, 0);
    EXPECT_FLOAT_EQ(strips[0]->localSize().x, texts[0]->printedSize().x + 180);
    EXPECT_FLOAT_EQ(strips[1]->localSize().x, 600);
    EXPECT_FLOAT_EQ(strips[0]->localSize().y, 68);
    EXPECT_FLOAT_EQ(pattern->strip->localSize().x, 600);
}

// On a narrow screen the band of its own row ends short of the stick and the buttons, the text wrapping closer within
// it; on a wide one it has its own width back.
TEST_F(HudWidgets, AMessagesBandKeepsBetweenTheControlsOfItsRow) {
    auto* column = MakeMessageColumn();
    column->_rowMargins = {330, 390};
    column->ShowMessage(std::string(400, 'W'), 5);
    const auto clear = [](const Node&, Vec2, bool) { return false; };
    const Sprite* strip = column->node()->GetComponentsInChildren<Sprite>().at(0);
    const Label* text = column->node()->GetComponentsInChildren<Label>().at(0);

    for (const auto& [halfWidth, band, words] :
         {std::tuple(720.0f, 660.0f, 588.0f), std::tuple(960.0f, 860.0f, 680.0f), std::tuple(720.0f, 660.0f, 588.0f)}) {
        column->GiveWay(clear, halfWidth);
        EXPECT_FLOAT_EQ(text->localSize().x, words) << halfWidth;
        EXPECT_FLOAT_EQ(strip->localSize().x, std::min(text->printedSize().x + 180, band)) << halfWidth;
        EXPECT_GE(strip->localSize().x, text->printedSize().x + 72) << "the band holds the text, " << halfWidth;
    }
}

// A message fades out of the way of a fight under its band, comes back a little after the fight has left, and has its
// time to be read still; an older one that a later has followed runs out its own time meanwhile.
TEST_F(HudWidgets, AMessageGivesWayToAFightUnderItsBand) {
    auto* column = MakeBareColumn();
    column->_timedMsg->strip->SetAlpha(0.6f);
    bool fightUnder = true;
    const auto play = [&](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            column->GiveWay([&](const Node&, Vec2, bool) { return fightUnder; }, 960);
            RunFrames();
        }
    };
    const auto texts = [&] { return column->node()->GetComponentsInChildren<Label>(); };

    column->ShowMessage("older", 1);
    column->ShowMessage("newer", 1);
    play(0.05f);
    ASSERT_EQ(texts().size(), 2u);
    for (const Label* text : texts()) EXPECT_FLOAT_EQ(text->alpha(), 0) << text->text();
    EXPECT_FLOAT_EQ(column->node()->GetComponentsInChildren<Sprite>()[1]->alpha(), 0);
    play(2);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0]->text(), "newer");

    fightUnder = false;
    play(0.3f);
    EXPECT_FLOAT_EQ(texts()[0]->alpha(), 0);
    play(0.4f);
    EXPECT_FLOAT_EQ(texts()[0]->alpha(), 1);
    EXPECT_FLOAT_EQ(column->node()->GetComponentInChildren<Sprite>()->alpha(), 0.6f);
    // A fight that comes under it while it shows finds it gone in that frame, band and all, not fading over the fight.
    fightUnder = true;
    play(kFrame);
    EXPECT_FLOAT_EQ(texts()[0]->alpha(), 0);
    EXPECT_FLOAT_EQ(column->node()->GetComponentInChildren<Sprite>()->alpha(), 0);
    fightUnder = false;
    play(0.7f);
    EXPECT_FLOAT_EQ(texts()[0]->alpha(), 1);
    play(0.5f);
    ASSERT_EQ(texts().size(), 1u);
    play(0.7f);
    EXPECT_TRUE(texts().empty());
}

// A word renewed while the fight stays under it shows over the fight once it has waited the longest, that it is read at
// all; once read there, it gives way again for as long as the fight stays.
TEST_F(HudWidgets, AMessageBackAfterWaitingTheLongestGivesWayOnceRead) {
    auto* column = Make<TimedMsgMngr>();
    auto* pattern = Make<TimedMsg>(column->node(), false);
    pattern->label = Node::Create("Text", pattern->node())->AddComponent<Label>();
    column->_timedMsg = pattern;
    const auto play = [&](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            column->Renew("word", 1);
            column->GiveWay([](const Node&, Vec2, bool) { return true; }, 960);
            RunFrames();
        }
    };
    const auto text = [&] { return column->node()->GetComponentInChildren<Label>(); };

    column->ShowMessage("word", 1);
    play(14.5f);
    ASSERT_NE(text(), nullptr);
    EXPECT_FLOAT_EQ(text()->alpha(), 0);
    play(1);
    EXPECT_FLOAT_EQ(text()->alpha(), 1);
    play(1);
    ASSERT_NE(text(), nullptr);
    EXPECT_FLOAT_EQ(text()->alpha(), 0);
}

// Where the fight stands under a message's own row alone, the column moves to the high row rather than fade: a message
// that comes alone takes it at once, and one that the fight comes under later fades out of its row and into the other.
// Where the fight stands under every place, it gives way as before.
TEST_F(HudWidgets, AMessageMovesToARowThatTheFightLeavesClear) {
    LowAndHighRows rows = MakeLowAndHighRows();
    // Words long enough that they are still being read when the fight comes under them.
    rows.column->ShowMessage("Alone in its column, and long enough to take a good while to read through", 10);
    Walk(rows, {
                   {true, false, 0.05f, 600, 1},
                   // It holds the row it took while the fight leaves it clear, and moves only when the fight comes
                   // under it.
                   {false, false, 3, 600, {}},
                   {false, true, 0.1f, {}, {}, true},
                   {false, true, 1, 0, 1},
                   {true, true, 3, 0, 0},
               });
}

// Once its words have been read, a message stays where it stands while a fight passes under it: it gives way there and
// comes back there. Only a fight that stays under it a good while sends it to another place.
TEST_F(HudWidgets, AMessageReadGivesWayWhereItStands) {
    LowAndHighRows rows = MakeLowAndHighRows();
    rows.column->ShowMessage("Read soon", 6);
    Walk(rows, {
                   {true, false, 0.05f, 600, {}},
                   // Read where it stands, it keeps that place though its own row is clear.
                   {false, false, 3, 600, {}},
                   {false, true, 1, 600, 0},
                   {false, false, 1, 600, 1},
                   {false, true, 2.5f, 0, 1},
               });
}

// A lone message that the fight leaves no place of its own row, its sides or the high row wraps into its narrow shape
// at the very edge of the screen, which the fight comes to seldom, in two lines where the screen is wide enough for
// them, before it tries the rows between in its own shape; it takes its own shape back with its row. A place that the
// fight comes under is left within a moment, not held.
TEST_F(HudWidgets, ALoneMessageTakesItsNarrowShapeAtTheEdgeOfTheScreen) {
    const auto makeColumn = [&] {
        auto* column = MakeMessageColumn();
        column->_maxCount = 2;
        column->ShowMessage("Not yet: the card is recharging. Wait a moment.", 30);
        return column;
    };
    // Where the rows between are clear of it, the fight stands under the wide band only in its own row and the high
    // one.
    bool wideUnder = true, narrowUnder = false, betweenClear = false;
    const auto play = [&](TimedMsgMngr* column, float halfWidth, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            column->GiveWay(
                [&](const Node& band, Vec2 shift, bool) {
                    // Both shapes at the edge are taller than the band in its own.
                    if (band.GetComponent<Sprite>()->localSize().y > 60) return narrowUnder;
                    const float lift = band.Parent()->Parent()->LocalPosition().y + shift.y;
                    return betweenClear ? lift < 100 || lift > 500 : wideUnder;
                },
                halfWidth);
            RunFrames();
        }
    };

    // At 16:9 the rows between are clear, yet the edge comes first, where the screen has room for the text in two lines
    // rather than a column of short ones; once the fight comes there, the message soon moves into a row between, in
    // its own shape.
    betweenClear = true;
    TimedMsgMngr* wide = makeColumn();
    play(wide, 960, 0.1f);
    const Label* wideLabel = wide->node()->GetComponentsInChildren<Label>().at(0);
    EXPECT_GT(wideLabel->localSize().x, 270);
    EXPECT_LT(wideLabel->localSize().x, 680);
    EXPECT_EQ(wideLabel->layout().lineCount, 2);
    EXPECT_LT(wide->At().x, -500);
    narrowUnder = true;
    play(wide, 960, 1);
    EXPECT_EQ(wideLabel->localSize(), Vec2(680, 60));
    EXPECT_GT(wide->At().y, 100);
    EXPECT_LT(wide->At().y, 500);
    EXPECT_FLOAT_EQ(wideLabel->alpha(), 1);
    betweenClear = narrowUnder = false;

    TimedMsgMngr* column = makeColumn();
    play(column, 720, 0.1f);
    const Label* label = column->node()->GetComponentsInChildren<Label>().at(0);
    const Sprite* band = column->node()->GetComponentsInChildren<Sprite>().at(0);
    EXPECT_EQ(label->localSize(), Vec2(270, 150));
    EXPECT_GT(label->printedSize().y, 60);
    EXPECT_LE(band->localSize().x, 270 + 2 * 36);
    EXPECT_LT(column->At().x, -400);
    EXPECT_GT(column->At().y, 0);
    EXPECT_FLOAT_EQ(label->alpha(), 1);

    // Once the fight has left its own row and comes under the narrow one, it takes its own row and shape back.
    wideUnder = false;
    narrowUnder = true;
    play(column, 720, 3);
    EXPECT_EQ(column->At(), Vec2(0));
    EXPECT_EQ(label->localSize(), Vec2(680, 60));
    EXPECT_FLOAT_EQ(band->localSize().y, 60);

    // A battle begun again forgets the messages shown: the same one shown anew, in the same band from the pool, is new
    // and alone, and takes the first clear place at once.
    wideUnder = true;
    narrowUnder = false;
    column->ResetMngr();
    column->ShowMessage("The gate is shut. Its glowing crystal stands at the end of the side path.", 30);
    play(column, 720, 0.1f);
    EXPECT_LT(column->At().x, -400);
    // Its lines share the words out, within the narrow shape.
    const Vec2 narrowed = column->node()->GetComponentsInChildren<Label>().at(0)->localSize();
    EXPECT_LE(narrowed.x, 270);
    EXPECT_GT(narrowed.x, 200);
    EXPECT_FLOAT_EQ(narrowed.y, 150);
}

TEST_F(HudWidgets, ACallOutRestartsItsTimeAndMayLeaveWithoutItsEvent) {
    auto* callOut = Make<EventTween>(nullptr, false);
    callOut->duration = 1;
    int ends = 0;
    callOut->onDisable.Add([&] { ++ends; });

    for (int showing = 0; showing < 2; ++showing) {
        callOut->ShowEvent();
        RunSeconds(0.7f);
    }
    EXPECT_EQ(ends, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(ends, 1);

    callOut->ShowEvent();
    callOut->StopEvent(true);
    callOut->Disable();
    callOut->ShowEvent();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(callOut->node()->IsActive());
}

TEST_F(HudWidgets, TheBagPilesUpCurrenciesButNotItems) {
    auto* bag = Make<IngameBag>();
    for (int slot = 0; slot < 4; ++slot) bag->_slots.emplace_back(Make<IngameBagSlot>(bag->node()));
    bag->Clear();
    for (const RewardType type :
         {RewardType::Gold, RewardType::Item, RewardType::Gold, RewardType::Item, RewardType::Scroll}) {
        IngameBag::Helper::RewardInfo part;
        part.rewardType = type;
        bag->OnParticleAbsorbed(part);
    }
    EXPECT_EQ(bag->node()->GetComponentsInChildren<IngameBagSlot>().size(), 3u);
}

TEST_F(HudWidgets, ASkillGlowsOnlyWhileItIsAffordableReadyAndAlive) {
    auto* skill = Make<SkillButton>();
    skill->fxEnabled = Node::Create("Glow");
    skill->respawnCool = Make<Label>();
    const auto glows = [&] { return skill->fxEnabled->IsActive(); };

    skill->Lock("lock");
    skill->ApplySp(99);
    EXPECT_FALSE(glows());

    skill->Set("on", "off", {}, 30, 0);
    skill->ApplySp(29);
    EXPECT_FALSE(glows());
    skill->ApplySp(30);
    EXPECT_TRUE(glows());
    skill->SetCool(true, 0.5f, 1);
    EXPECT_FALSE(glows());

    skill->SetCoolForRespawn(true);
    skill->SetCool(false, 0, 2.3f);
    EXPECT_EQ(skill->respawnCool->text(), "3");
    EXPECT_FALSE(glows());
    skill->SetCoolForRespawn(false);
    EXPECT_TRUE(glows());
}

// A picked-up amount shows over the battle, as the cameras see it, for its time, and then goes back to its pool.
TEST_F(HudWidgets, APickUpShowsItsAmountForItsTimeAndGoesBackToItsPool) {
    struct HudUi : Ingame::View::NullBattleUi {
        Camera* GetHudCamera() override { return hud; }
        Camera* hud = nullptr;
    } ui;
    Camera* world = Make<Camera>();
    world->isMain = true;
    world->node()->SetPosition({0, 0, -10});
    ui.hud = Make<Camera>();
    ui.hud->orthographic = true;

    MimicGem* prefab = Make<MimicGem>(nullptr, false);
    prefab->_widgetRoot = prefab->node()->AddComponent<Widget>();
    prefab->_gem = Make<Label>(prefab->node());
    prefab->_duration = 1;
    const auto pool = MonoPool<MimicGem>::Make(prefab, Node::Create("Pool"));
    MimicGem* gem = pool->GetItem();
    ASSERT_TRUE(gem);
    gem->Show({0, 0, 0}, 25, {}, "gem", pool.get());
    EXPECT_EQ(gem->_gem->text(), "+25");
    RunSeconds(0.9f);
    EXPECT_TRUE(gem->node()->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(gem->node()->IsActive());
    EXPECT_EQ(pool->GetItem(), gem) << "the pool gives the same pop-up again";
}

}  // namespace

}  // namespace Ostrevan::Testing
