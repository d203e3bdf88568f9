// The first stage, played by hand through the real interface.
#include <gmock/gmock.h>

#include <limits>
#include <sstream>

#include "battle/model/model_handler_impl.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_phy.h"
#include "battle/ui/hud/buff_icon.h"
#include "battle/ui/hud/damage_text.h"
#include "battle/ui/hud/head_hp_bar.h"
#include "battle/ui/hud/keep_clear.h"
#include "battle/ui/manager/outgame_shell.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/view/hud/anchor_3d_to_2d.h"
#include "drive/driver.h"
#include "engine/platform/input.h"
#include "engine/render/batch_2d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/time.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_order.h"
#include "player/data_mngr.h"
#include "player/user.h"
#include "support/allocation_counter.h"

namespace Ostrevan::Testing {

namespace {

using namespace Ingame;
using Setting::ImpactType;
using testing::ElementsAre;

class Hud : public testing::Test {
protected:
    Hud() { Run({"wait-for Controls/Attack 10", "wait 0.5"}); }

    static Driving::DriveOptions FirstStage() {
        Driving::DriveOptions options;
        options.game.stage = "stage:1";
        return options;
    }
    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) driver.RunLine(line);
    }
    void Hold(Key key, float seconds) {
        Input::KeyDown(key);
        driver.RunSeconds(seconds);
        Input::KeyUp(key);
        driver.RunFrames(2);
    }

    static UI::UIMngr& ui() { return *UI::UIMngr::instance(); }
    static Model::ModelHandlerImpl& model() { return *World::Current().FindComponent<Model::ModelHandlerImpl>(); }
    static Model::Unit& leader() { return *model().GetMyTeam()->GetLeaderOrBoss(); }
    static Vec3 LeaderAt() { return leader().GetPhy()->GetRootPos(); }
    // A way on the ground, to the right of the picture and into it as the camera looks now. The camera may turn a
    // little as he walks, so only the way walked is judged in its axes, never a place far from them.
    static Vec2 OnScreenAxes(const Vec3& way) {
        const Node& camera = *Camera::main()->node();
        return {Dot(way, camera.Right()), Dot(way, Normalized(FlatXZ(camera.Forward())))};
    }
    static bool LeaderLives() {
        const Model::Unit* unit = model().GetMyTeam()->GetLeaderOrBoss();
        return unit && !unit->IsFlagOn(Model::UnitFlag::State_Die);
    }
    static int Allies() {
        return static_cast<int>(std::ranges::count_if(model().GetMyTeam()->GetUnits(), std::identity()));
    }
    static std::vector<std::string> BuffRow() {
        std::vector<std::string> names;
        for (const Node* icon : ui().leaderBuffGrid->GetChildList()) {
            names.push_back(icon->GetComponent<Sprite>()->spriteName());
        }
        return names;
    }

    std::ostringstream output;
    Driving::Driver driver{FirstStage(), output};
};

TEST_F(Hud, OneFingerSteersWhileAnotherAttacks) {
    const Vec3 start = LeaderAt();
    Run({"press 0 210 220", "move 0 360 220", "wait 0.4"});
    const Vec3 walked = LeaderAt();
    EXPECT_GT(OnScreenAxes(walked - start).x, 0.7f);
    EXPECT_NEAR(OnScreenAxes(walked - start).y, 0, 0.2f);

    Run({"press 1 1755 160", "wait 0.1"});
    EXPECT_TRUE(model().IsPressingAttackButton());
    // Whichever was pressed last has its way, and the stick takes over again without being lifted.
    Run({"move 0 60 220", "release 1", "wait 0.6", "release 0", "wait 0.2"});
    EXPECT_FALSE(model().IsPressingAttackButton());
    const Vec3 stopped = LeaderAt();
    EXPECT_LT(OnScreenAxes(stopped - walked).x, -0.7f);
    Run({"wait 0.5"});
    EXPECT_NEAR(Distance(LeaderAt(), stopped), 0, 0.05f);
}

TEST_F(Hud, KeysSteerAndAttack) {
    const Vec3 start = LeaderAt();
    Hold(Key::W, 0.3f);
    Hold(Key::Right, 0.3f);
    EXPECT_GT(OnScreenAxes(LeaderAt() - start).x, 0.5f);
    EXPECT_GT(OnScreenAxes(LeaderAt() - start).y, 0.5f);
    Input::KeyDown(Key::Space);
    driver.RunSeconds(0.1f);
    EXPECT_TRUE(model().IsPressingAttackButton());
    Hold(Key::Space, 0);
    EXPECT_FALSE(model().IsPressingAttackButton());
}

TEST_F(Hud, ACardSummonsOnlyWhenItsSpIsThere) {
    const int before = Allies();
    Model::Sp& sp = *leader().GetSp();
    sp.AddSp(-static_cast<float>(sp.GetSp()));
    Run({"tap Cards/Card1", "wait 0.5"});
    EXPECT_EQ(Allies(), before);

    sp.AddSp(static_cast<float>(sp.GetMaxSp()));
    Run({"wait 0.1", "tap Cards/Card1", "wait 1"});
    EXPECT_GT(Allies(), before);
    EXPECT_LT(sp.GetSp(), sp.GetMaxSp());
}

TEST_F(Hud, TimeStandsStillWhileThePauseMenuIsOpen) {
    Run({"tap Status/Pause", "wait 0.2"});
    const float pausedAt = model().GetPlayTime();
    Hold(Key::D, 1);
    EXPECT_EQ(model().GetPlayTime(), pausedAt);
    Run({"key escape", "wait 1"});
    EXPECT_GT(model().GetPlayTime(), pausedAt + 0.5f);
}

// The call-out that names the gold boxes steps aside from them on the walk up to the first one, where it covered it.
TEST_F(Hud, TheGoldBoxCallOutLeavesTheLeaderAndTheBoxesInSight) {
    // Where a block of the given half width and height standing on a spot is drawn, in the screen's pixels.
    const auto blockOnScreen = [](const Vec3& spot, float half, float tall) {
        Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const float x : {-half, half}) {
            for (const float y : {0.0f, tall}) {
                for (const float z : {-half, half}) {
                    const Vec2 pixel(Camera::main()->WorldToScreenPoint(spot + Vec3(x, y, z)));
                    rect = {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
                }
            }
        }
        return rect;
    };
    const auto calloutOnScreen = [](const Node& node) {
        const Rect world = WorldRect(node, *OwnRect(node));
        const Camera& hud = *ui().GetHudCamera();
        return Rect{Vec2(hud.WorldToScreenPoint(Vec3(world.min, 0))), Vec2(hud.WorldToScreenPoint(Vec3(world.max, 0)))};
    };
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };

    // The leader walks up to the boxes. Where every place of the call-out covers either him or a box, as for a moment
    // while he passes under the place beside its own, it leaves him in sight: the words still point to the boxes.
    constexpr int kBoxesCoveredMost = 15;  // frames, a glance
    Run({"press 0 210 220", "move 0 269 324", "wait-for Hints/GoldBox 5"});
    const Node& callout = driver.FindNode("Hints/GoldBox");
    const Vec3 shownAt = callout.Position();
    bool moved = false;
    bool coveredWhereShown = false;  // a box under its own place, which it must leave
    int boxesCovered = 0;
    for (int frame = 0; frame < 120 && callout.IsActive(); ++frame) {
        driver.RunFrames();
        moved = moved || callout.Position() != shownAt;
        const Rect shown = calloutOnScreen(callout);
        EXPECT_FALSE(overlaps(shown, blockOnScreen(leader().GetPhy()->GetRootPos(), 0.2f, 1.5f))) << frame;
        std::vector<Vec3> boxes;
        model().CollectSwitchSpots(/*goldBoxes=*/true, boxes);
        ASSERT_EQ(boxes.size(), 3u);
        const bool covered =
            std::ranges::any_of(boxes, [&](const Vec3& box) { return overlaps(shown, blockOnScreen(box, 0.8f, 1)); });
        coveredWhereShown = coveredWhereShown || (covered && !moved);
        if (covered) ++boxesCovered;
    }
    EXPECT_TRUE(moved || !coveredWhereShown);
    EXPECT_LE(boxesCovered, kBoxesCoveredMost);
}

TEST_F(Hud, AResultsReviveIsPaidOnceOrRefused) {
    DataMngr& data = *DataMngr::instance();
    data.user()->GetProgress(0)->lastLevel = 1;
    data.user()->revival = 1;
    model().KillLeader();
    Run({"wait-for Buttons/Revive 25", "wait 3"});
    // Spent elsewhere while the result was shown: the refusal gives the buttons back.
    data.user()->revival = 0;
    Run({"tap Buttons/Revive", "wait 1"});
    EXPECT_FALSE(LeaderLives());

    data.user()->revival = 2;
    Run({"tap Buttons/Revive", "wait 1", "wait-for Controls/Attack 3", "wait-for Cards/Card1 1"});
    EXPECT_TRUE(LeaderLives());
    EXPECT_EQ(data.user()->revival, 1);
}

TEST_F(Hud, NothingReachesABattleThatWasLeft) {
    ui().Quit();
    ui().Pause(ui().node());
    EXPECT_EQ(Time::Scale(), 1);
    Run({"wait 0.5"});
    ui().Reset();
    ui().Pause(ui().node());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(ui().IsAiUpdateOn());
}

TEST_F(Hud, ARenewedBuffKeepsItsIconAndLastingOnesStandFirst) {
    const int stun = 0, shield = 0;
    ui().ShowLeaderBuff(ImpactType::Stun, false, 1, &stun);
    ui().ShowLeaderBuff(ImpactType::ShieldCount, true, 0, &shield);
    ui().ShowLeaderBuff(ImpactType::Stun, false, 0.1f, &stun);
    ui().ShowLeaderBuff(ImpactType::FxSound, true, 1, nullptr);
    ui().ShowLeaderTeamBuff(ImpactType::Atk);
    Run({"wait 0.5"});
    EXPECT_THAT(BuffRow(), ElementsAre("Buff_Atk_Paid", "Debuff_Stun", "Buff_Shield"));

    ui().HideLeaderBuff(&shield);
    ui().ShowBonusBuff("ico_hp", "ico_hp");
    Run({"wait 1.5"});
    EXPECT_THAT(BuffRow(), ElementsAre("ico_hp", "Buff_Atk_Paid"));
}

// An icon that joins the row comes in within its own cell, so it never stands over the icon beside it nor over the
// bars under the row.
TEST_F(Hud, ANewBuffIconStaysInItsCell) {
    const int stun = 0;
    ui().ShowLeaderTeamBuff(ImpactType::Atk);
    Run({"wait 0.5"});
    ui().ShowLeaderBuff(ImpactType::Stun, false, 5, &stun);
    const Grid& grid = *ui().leaderBuffGrid;
    const Vec2 half = grid.cell * 0.5f * Vec2(grid.node()->WorldScale());
    for (int frame = 0; frame < 30; ++frame) {
        driver.RunFrames(1);
        ASSERT_EQ(grid.GetChildList().size(), 2u);
        for (const Node* icon : grid.GetChildList()) {
            const Vec3 centre = icon->Position();
            for (const Vec3& corner : icon->GetComponent<Sprite>()->worldCorners()) {
                EXPECT_LE(std::abs(corner.x - centre.x), half.x + 0.5f) << "frame " << frame;
                EXPECT_LE(std::abs(corner.y - centre.y), half.y + 0.5f) << "frame " << frame;
            }
        }
    }
}

// In a crowd the numbers of the blows around the leader would hide him: where they cross his figure they fade, and
// anywhere else they stand out.
TEST_F(Hud, NumbersFadeOverTheLeaderAndNowhereElse) {
    const Vec3 feet = leader().GetPhy()->GetRootPos();
    const auto alphaOfANumberAt = [&](Vec3 pos) {
        auto* anchor = Node::Create("Victim")->AddComponent<View::Anchor3dTo2d>();
        anchor->node()->SetPosition(pos);
        ui().ShowDamageText(anchor, -50, true, 0, false, false, false);
        driver.RunFrames(3);
        for (const UI::DamageText* number : World::Current().FindComponents<UI::DamageText>())
            if (number->anchor() == anchor) return number->text->alpha();
        ADD_FAILURE() << "no number shows at " << pos.x << " " << pos.z;
        return 0.0f;
    };
    EXPECT_LT(alphaOfANumberAt(feet + Vec3(0, 1.2f, 0)), 0.3f);
    EXPECT_GT(alphaOfANumberAt(feet + Vec3(5, 1.2f, 0)), 0.9f);
    EXPECT_GT(alphaOfANumberAt(feet + Vec3(-5, 1.2f, 0)), 0.9f);

    // What the leader suffers rises from his own bar, over his head, and is seen whole wherever it starts.
    const auto bars = World::Current().FindComponents<UI::HeadHpBar>();
    const auto his = std::ranges::find_if(
        bars, [](const UI::HeadHpBar* bar) { return bar->node()->GetComponent<UI::KeepClear>() != nullptr; });
    ASSERT_NE(his, bars.end());
    for (int hit = 0; hit < 16; ++hit) {
        ui().ShowDamageText((*his)->anchor(), -50, true, 1, false, false, false);
        driver.RunFrames(3);
        const auto numbers = World::Current().FindComponents<UI::DamageText>();
        const auto own = std::ranges::find_if(
            numbers, [&](const UI::DamageText* number) { return number->anchor() == (*his)->anchor(); });
        ASSERT_NE(own, numbers.end());
        EXPECT_GT((*own)->text->alpha(), 0.9f) << "hit " << hit;
        driver.RunSeconds(1);
    }
    // What he gains, as a heal, starts on his bar and crown, and is faint there: a crowd of healers raises one after
    // another, and they would bury the mark by which he is found.
    driver.RunSeconds(2);
    ui().ShowDamageText((*his)->anchor(), 50, true, 0, false, false, false);
    driver.RunFrames(3);
    const auto numbers = World::Current().FindComponents<UI::DamageText>();
    const auto heal = std::ranges::find_if(
        numbers, [&](const UI::DamageText* number) { return number->anchor() == (*his)->anchor(); });
    ASSERT_NE(heal, numbers.end());
    EXPECT_LT((*heal)->text->alpha(), 0.3f);
}

// A puff of smoke that gives way grows faint over the leader from his feet up to the tip of the blade that he raises
// over his head, where the smoke of a falling boss rolls over him, and keeps its body beside him.
TEST_F(Hud, FlashesGiveWayOverTheLeaderUpToHisRaisedBlade) {
    const Camera& camera = *Camera::main();
    DrawList list;
    list.Begin({.worldToClip = camera.projection() * camera.worldToCamera(),
                .position = camera.node()->Position(),
                .rotation = camera.node()->Rotation()});
    const Vec3 feet = leader().GetPhy()->GetRootPos();
    constexpr float kPuff = 0.25f;  // half its size, in metres
    for (const float height : {0.3f, 1.2f, 2.1f, 2.5f})
        EXPECT_LT(list.Yielding(feet + Vec3(0, height, 0), kPuff), 0.3f) << height << " m up";
    EXPECT_GT(list.Yielding(feet + Vec3(0, 3.6f, 0), kPuff), 0.9f);
    EXPECT_GT(list.Yielding(feet + Vec3(3, 1.2f, 0), kPuff), 0.9f);
}

// Blows that kill at one spot at once, as a boss's slam through a ring of his foes, are each seen whole and apart, and
// stand side by side rather than in a column that walls the figure under them.
TEST_F(Hud, KillingBlowsAtOneSpotStandSideBySide) {
    auto* anchor = Node::Create("Victims")->AddComponent<View::Anchor3dTo2d>();
    anchor->node()->SetPosition(leader().GetPhy()->GetRootPos() + Vec3(5, 1.2f, 0));
    constexpr int kBlows = 8;
    for (int blow = 0; blow < kBlows; ++blow) ui().ShowDamageText(anchor, -50.0f - blow, false, 0, false, false, true);
    driver.RunFrames(3);
    std::vector<std::pair<Vec2, Vec2>> shown;
    for (const UI::DamageText* number : World::Current().FindComponents<UI::DamageText>()) {
        if (number->anchor() != anchor) continue;
        EXPECT_GT(number->text->alpha(), 0.5f);
        const auto corners = number->text->worldCorners();
        shown.emplace_back(Vec2(corners[0]), Vec2(corners[2]));
    }
    ASSERT_EQ(shown.size(), kBlows);
    float low = shown[0].first.y, high = shown[0].second.y;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        low = std::min(low, shown[i].first.y);
        high = std::max(high, shown[i].second.y);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(shown[i].first.x < shown[j].second.x && shown[j].first.x < shown[i].second.x &&
                         shown[i].first.y < shown[j].second.y && shown[j].first.y < shown[i].second.y)
                << "blows " << j << " and " << i << " stand on each other";
    }
    const float height = shown[0].second.y - shown[0].first.y;
    EXPECT_LE(high - low, 3.5f * height) << "the blows stand in a column " << (high - low) / height << " high";
}

// Another unit's bar eases to faint where it stands on the leader, and stays whole beside him.
TEST_F(Hud, BarsFadeOverTheLeaderAndNowhereElse) {
    const Vec3 feet = leader().GetPhy()->GetRootPos();
    View::HudItemContainer<View::IHeadHpBar> container;
    const auto alphaOfABarAt = [&](Vec3 pos) {
        auto* anchor = Node::Create("Neighbour")->AddComponent<View::Anchor3dTo2d>();
        anchor->node()->SetPosition(pos);
        auto* bar = dynamic_cast<UI::HeadHpBar*>(ui().MakeHeadHpBar(nullptr, true, anchor, &container));
        if (!bar) return std::numeric_limits<float>::quiet_NaN();
        bar->SetInfinityTimeToLive();
        bar->ShowHP(1);
        driver.RunSeconds(0.5f);
        const float alpha = bar->bar->backBar->node()->GetComponent<Widget>()->alpha();
        bar->Destroy();
        return alpha;
    };
    EXPECT_LT(alphaOfABarAt(feet + Vec3(0, 1.2f, 0)), 0.5f);
    EXPECT_GT(alphaOfABarAt(feet + Vec3(5, 1.2f, 0)), 0.9f);
}

// The labels and pictures that are drawn after a key's cap and reach into it, each as "cap path < its path".
std::vector<std::string> DrawnOverKeyCaps() {
    UiOrder order;
    order.Collect();
    const std::vector<UiOrder::Item>& items = order.items();
    const auto drawn = [](const UiOrder::Item& item) {
        return (dynamic_cast<const Label*>(item.widget) || dynamic_cast<const Sprite*>(item.widget)) && item.alpha > 0;
    };
    std::vector<std::string> over;
    for (auto cap = items.begin(); cap != items.end(); ++cap) {
        if (cap->node->Name() != "KeyCap" || !drawn(*cap)) continue;
        const Rect capRect = WorldRect(*cap->node, cap->widget->rect());
        for (auto later = std::next(cap); later != items.end(); ++later) {
            if (!drawn(*later) || later->node->IsUnder(cap->node)) continue;
            const Rect shared = Intersection(capRect, WorldRect(*later->node, later->widget->rect()));
            if (shared.Size().x > 0 && shared.Size().y > 0)
                over.push_back(cap->node->Path() + " < " + later->node->Path());
        }
    }
    return over;
}

// Each key's cap reads on top of its control, at every shape of screen and in either state of the Follow button,
// whose lit ring the army's following brings up beside it.
class KeyCaps : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(KeyCaps, NothingIsDrawnOverAKeyCapWhileTheArmyFollowsOrRoams) {
    std::ostringstream output;
    Driving::Driver driver({.game = {.stage = "stage:1"}, .width = GetParam().first, .height = GetParam().second},
                           output);
    driver.RunLine("wait-for Controls/Attack 10");
    driver.RunLine("wait 0.5");
    EXPECT_THAT(DrawnOverKeyCaps(), testing::IsEmpty());
    driver.RunLine("key f");
    driver.RunLine("wait-for Controls/Following 1");
    driver.RunLine("wait 0.3");
    EXPECT_THAT(DrawnOverKeyCaps(), testing::IsEmpty());
    driver.RunLine("key f");
    driver.RunLine("wait 0.3");
    driver.RunLine("expect-no Controls/Following");
    EXPECT_THAT(DrawnOverKeyCaps(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyCaps,
                         testing::Values(std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{2560, 1080}));

TEST_F(Hud, OnceWarmItAllocatesNothingForAHitOrAFrame) {
    // The hidden outgame writes its energy counter once a second, which is no work of the HUD's.
    dynamic_cast<Component&>(*UI::IOutgameShell::instance).StopAllSteps();
    auto* anchor = Node::Create("Victim")->AddComponent<View::Anchor3dTo2d>();
    anchor->node()->SetPosition(leader().GetPhy()->GetRootPos());
    View::HudItemContainer<View::IHeadHpBar> slot;
    ui().MakeHeadHpBar(nullptr, false, anchor, &slot)->SetInfinityTimeToLive();

    int damage = 1000;
    const auto fight = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const float ratio = 1 - static_cast<float>(frame % 100) / 101;
            ui().ShowDamageText(anchor, static_cast<float>(-++damage), frame % 2, 1, frame % 3 == 0, false, false);
            slot.GetHudItem()->ShowHP(ratio);
            ui().ShowLeaderHp(damage, ratio);
            ui().ShowLeaderSp(frame % 100, ratio, false);
            ui().ShowLeaderBuff(ImpactType::DamageReduction, false, 0.2f, frame % 20 ? &slot : nullptr);
            driver.RunFrames();
            // What a drawn frame builds of the interface before it goes to the screen.
            Batch2D::Prepare();
        }
    };
    // The pools of numbers and their queues reach their sizes within the first seconds of a hit every frame.
    fight(600);
    const int64_t before = AllocationCount();
    fight(120);
    EXPECT_EQ(AllocationCount() - before, 0);
}

}  // namespace

}  // namespace Ostrevan::Testing
