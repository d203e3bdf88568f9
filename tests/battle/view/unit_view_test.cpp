/*
 * Builds a small unit prefab by hand, makes a view of it as a battle would, and checks how its
 * animation events, effects, switched parts, shadow and placement behave over time. Summon sets
 * the unit up and Show plays frames in place of the battle loop. Events reach the test through
 * RecvAnimEvent, which appends them to a list. Further tests use bare ViewObj objects and compare
 * one that is drawn or updated each frame with one whose node is placed or turned only when it is
 * read.
 */
#include "battle/view/units/unit_view.h"

#include <functional>

#include "battle/view/alerts/alert_rectangle.h"
#include "battle/view/sound/sound_dup_handler.h"
#include "battle/view/unit_res_handler.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "battle/view/view_fixture.h"
#include "engine/render/watch.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"

namespace Ostrevan::Ingame::View {

namespace {

using namespace Setting;
using enum AnimEventType;
using testing::ElementsAre;

// A unit that idles in a loop and has one attack, with a spark effect and a blade that clips switch.
class UnitViewTest : public ViewTest, public IAnimEvHandler {
protected:
    // The prefab is finished here but not yet registered, so a test can still change its effects
    // or zones through `params` before it calls Summon.
    UnitViewTest() {
        auto graph = std::make_shared<AnimGraph>();
        // The value -1 stands for no skill. Skill(0) meets the condition that leads from Idle to
        // Attack, and the first test checks that the parameter is back at -1 afterwards, without
        // which the attack would start again.
        graph->parameters = {{"Skill", AnimParameter::Kind::Int, -1}};
        graph->states = {
            {.name = "Idle",
             .length = 0.2f,
             .loop = true,
             .events = {{0.1f, "LookAtTarget"}},
             .transitions = {{.to = "Attack", .when = {"Skill == 0"}}}},
            {.name = "Attack",
             .length = 0.5f,
             .events = {{0.1f, "Missile"}, {0.2f, "Missile"}, {0.3f, "Deal"}, {0.4f, "ActionEnd"}},
             .transitions = {{.to = "Idle", .exitTime = 1}}},
        };
        data = prefab->AddComponent<UnitViewData>();
        data->animator = prefab->AddComponent<Animator>();
        data->animator->graph = graph;
        data->shadow = Node::Create("Shadow", prefab);
        params = prefab->AddComponent<UnitAnimCtrl>();
        params->animEventParam.gameObjParams.push_back({Node::Create("Blade", prefab), 0.5f});
        FxParam& spark = params->animEventParam.fxParams.emplace_back();
        spark.prefab = Templates::Create("Spark");
        spark.anchor = FxAnchor::Center;
        spark.duration = 1;
        MakeView();
        // The team node hangs under the battle root, so destroying the root takes it along.
        resources.emplace(Node::Create("Team", root), &pool);
    }

    // The event parameters, the id and the handler are set between ResetView and SummonBody, so
    // that they are in place before the body can send an event.
    void Summon() {
        resources->RegisterUnit(1, prefab, 1);
        unit = resources->InstantiateUnitView(1, *views);
        unit->ResetView();
        unit->SetEventParams(&unit->GetAnim()->animEventParam, &unit->GetAnim()->passiveSkillEvents);
        unit->SetId(1, 0, 7);
        unit->GetAnim()->GetEvRecver()->SetModelHandler(this);
        unit->SummonBody();
    }

    // Plays whole frames, the time being rounded to the nearest count. HandleEvents is left out on
    // purpose: events that wait for the hand over stay queued until a test calls it. The blend
    // ratio is held at 0.25, so a unit with separate ends is seen a quarter of the way between
    // them.
    void Show(float seconds) {
        for (int frame = RoundToInt(seconds / kFrame); frame > 0; --frame) {
            RunFrames();
            // In a battle the model runs the clips, with its steps.
            unit->GetAnim()->Step(kFrame);
            view->GetFxDupHandler()->Update(kFrame);
            unit->UpdateView(kFrame, 0.25f, true, 0.5f);
            view->UpdateView(kFrame);
        }
    }

    void RecvAnimEvent(AnimEventType type, int, float) override { received.push_back(type); }
    // A part that is switched off and one that is not in the tree both read as not shown.
    bool IsShown(const Node* under, std::string_view name) { return under->FindDeep(name, false) != nullptr; }

    Node* prefab = Templates::Create("Knight");
    UnitViewData* data;
    // This is the prefab's component, not the unit's. The one of the living unit is reached
    // through unit->GetAnim().
    UnitAnimCtrl* params;
    // Members are destroyed in reverse order, so the pool, whose address the resources are given,
    // outlives them, and the views go before both.
    RecvdPool pool;
    std::optional<UnitResHandler> resources;
    // Kept in an optional so that a test can end the views before the scene; in_place makes the
    // store at once.
    std::optional<BlockStore<UnitView>> views{std::in_place};
    UnitView* unit = nullptr;
    std::vector<AnimEventType> received;
};

TEST_F(UnitViewTest, HitsArriveAtOnceAndOtherEventsAtTheHandOver) {
    Summon();
    unit->Skill(0);
    // Long enough to pass the attack's four events, the last at 0.4, but short of its end at 0.5.
    // Deal is the one that does not wait.
    Show(0.45f);
    EXPECT_THAT(received, ElementsAre(Deal));
    unit->GetAnim()->HandleEvents();
    EXPECT_THAT(received, ElementsAre(Deal, Missile, Missile, ActionEnd));
    EXPECT_EQ(unit->GetUnitViewData()->animator->GetInt(AnimId("Skill")), -1);
}

TEST_F(UnitViewTest, ALoopingStateSendsAnEventOnceAVisit) {
    Summon();
    // One second is five rounds of the 0.2-second idle, yet its event counts once. The attack then
    // takes 0.5 seconds and the unit idles again, which is the second visit and makes 2 in all.
    Show(1);
    unit->Skill(0);
    Show(1.5f);
    unit->GetAnim()->HandleEvents();
    EXPECT_EQ(std::ranges::count(received, LookAtTarget), 2);
}

TEST_F(UnitViewTest, NothingOfOneLifeReachesTheNext) {
    Summon();
    unit->GetAnim()->Suicide();
    unit->GetAnim()->StartFx(0);
    Show(0.05f);
    // The effect must be seen first, or its absence after the reset would prove nothing.
    ASSERT_TRUE(IsShown(unit->GetTr(), "Spark"));
    unit->ResetView();
    unit->SummonBody();
    // Hands over whatever is still queued, so an event left from Suicide would turn up in the list
    // here.
    unit->GetAnim()->HandleEvents();
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(IsShown(unit->GetTr(), "Spark"));
}

TEST_F(UnitViewTest, TheRingGoesWithTheBodyAndComesBackWithTheNextLife) {
    Summon();
    const Node* shadow = unit->GetUnitViewData()->shadow;
    ASSERT_TRUE(shadow->IsActive());
    unit->Die();
    // No frame has run since Die, so the shadow goes off within the call itself.
    EXPECT_FALSE(shadow->IsActive());
    unit->ResetView();
    EXPECT_TRUE(shadow->IsActive());
}

TEST_F(UnitViewTest, StartingAnEffectAgainExtendsItWithoutAllocating) {
    Summon();
    const FxParam* spark = &unit->GetAnimEventParam()->fxParams[0];
    unit->StartFx(7, spark, kForward, false, false, nullptr);
    Show(0.8f);
    // Counted after the first start has run for a while, so only the second start and its frames
    // are measured.
    const int64_t allocations = Testing::AllocationCount();
    // The effect lasts 1 second and is started again at 0.8, which moves its end from 1.0 to 1.8.
    // It is therefore still shown at 1.6 and gone at 1.9.
    unit->StartFx(7, spark, kForward, false, false, nullptr);
    Show(0.8f);
    EXPECT_EQ(Testing::AllocationCount(), allocations);
    EXPECT_TRUE(IsShown(unit->GetTr(), "Spark"));
    Show(0.3f);
    EXPECT_FALSE(IsShown(unit->GetTr(), "Spark"));
}

// While nothing draws, an effect that ends by itself is not started, and one that lasts runs without a body until a
// frame is drawn, and stops when asked.
TEST_F(UnitViewTest, WhileNothingDrawsOnlyLastingEffectsRun) {
    FxParam& aura = params->animEventParam.fxParams.emplace_back(params->animEventParam.fxParams[0]);
    aura.prefab = Templates::Create("Aura");
    // A duration of 0 makes the effect last until StopFx, while the spark copied from ends after 1
    // second.
    aura.duration = 0;
    Summon();
    const FxParam* spark = &unit->GetAnimEventParam()->fxParams[0];
    const FxParam* lasting = &unit->GetAnimEventParam()->fxParams[1];
    Watch::Set(false);
    unit->StartFx(7, spark, kForward, false, false, nullptr);
    unit->StartFx(7, lasting, kForward, false, false, nullptr);
    Show(0.1f);
    // Read before drawing is switched back on, because the next drawn frame gives the aura its
    // body.
    const bool bodiless = !IsShown(unit->GetTr(), "Aura") && !IsShown(unit->GetTr(), "Spark");
    Watch::Set(true);
    Show(kFrame);
    EXPECT_TRUE(bodiless);
    EXPECT_TRUE(IsShown(unit->GetTr(), "Aura"));
    EXPECT_FALSE(IsShown(unit->GetTr(), "Spark"));
    unit->StopFx(7, lasting);
    Show(kFrame);
    EXPECT_FALSE(IsShown(unit->GetTr(), "Aura"));
}

// Whatever gives a view at rest work puts its unit back on the list of those that a frame which draws nothing visits.
TEST_F(UnitViewTest, WhatGivesAViewWorkPutsItsUnitOnTheListOfFramesWithWork) {
    Summon();
    FramedUnit owner;
    UnitParts& parts = *unit->GetUnitParts();
    parts.SetFramedUnit(&owner);
    const FxParam* spark = &unit->GetAnimEventParam()->fxParams[0];
    AnimEventRecver& events = *unit->GetAnim()->GetEvRecver();
    const std::pair<std::string_view, std::function<void()>> cases[] = {
        {"an effect that runs every frame", [&] { unit->StartFx(7, spark, kForward, false, false, nullptr); }},
        {"a part that goes off after a delay", [&] { events.RecvEvent(GameObjectOff, 0, 0, false, false); }},
        {"the dust of a walk that stops", [&] { unit->Move(false); }},
        {"a body lifted off the ground",
         [&] {
             unit->SetNextLocalPos({0, 1, 0});
         }},
        {"an effect that keeps upright", [&] { parts.GetFxAnchor(FxAnchor::Center, true, unit->GetTr()); }},
    };
    for (const auto& [what, giveWork] : cases) {
        // Each case starts with the unit off the list, so an entry found afterwards can come only
        // from that case's work.
        UnitFrameWork::Current().Units().clear();
        parts.LeaveFrameWork();
        giveWork();
        EXPECT_THAT(UnitFrameWork::Current().Units(), ElementsAre(&owner)) << what;
        // Work given to a unit that is already listed must not add it a second time, or a frame
        // would visit it twice.
        giveWork();
        EXPECT_EQ(UnitFrameWork::Current().Units().size(), 1u) << what << ", once";
    }
    // The owner is a local object. The list and the parts must let go of its address before it
    // goes out of scope.
    UnitFrameWork::Current().Units().clear();
    parts.SetFramedUnit(nullptr);
}

TEST_F(UnitViewTest, AScreenEffectOutlivesItsUnitButNotTheBattle) {
    params->animEventParam.fxParams[0].anchor = FxAnchor::Camera;
    Summon();
    unit->GetAnim()->StartFx(0);
    Show(0.1f);
    // Ends the unit's life, but the spark hangs under the camera and not under the unit, so it is
    // still there after more frames.
    unit->ResetView();
    Show(0.1f);
    EXPECT_TRUE(IsShown(camera->node(), "Spark"));

    // The unit views go first, then the view, then the scene nodes under the root. The rig is not
    // under that root, so it remains and can be checked for leftovers.
    views.reset();
    view.reset();
    Destroy(root);
    RunFrames();
    EXPECT_EQ(camera->node()->ChildCount(), 0);
    // The one child that may remain is the camera.
    EXPECT_EQ(rig->ChildCount(), 1) << "the listener goes with the battle too";
}

TEST_F(UnitViewTest, ASwitchedPartGoesOffAfterItsFirstDelay) {
    Summon();
    EXPECT_FALSE(IsShown(unit->GetTr(), "Blade"));
    AnimEventRecver& events = *unit->GetAnim()->GetEvRecver();
    events.RecvEvent(GameObjectOn, 0, 0, false, false);
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_TRUE(IsShown(unit->GetTr(), "Blade"));
        // The blade's delay is 0.5 seconds. The first request comes at 0 and the second at 0.3,
        // when the blade is still on. It is off at 0.6, whereas a delay restarted by the second
        // request would have kept it until 0.8.
        events.RecvEvent(GameObjectOff, 0, 0, false, false);
        Show(0.3f);
    }
    EXPECT_FALSE(IsShown(unit->GetTr(), "Blade"));
    EXPECT_FALSE(events.RecvEvent(ShowWarning, 0, 0, false, false));
}

TEST_F(UnitViewTest, BlendsBetweenStepsAndLeavesItsShadowOnTheGround) {
    shared->minShadowHeight = 4;
    shared->minShadowScale = 0.5f;
    Summon();
    unit->SetLastPos({0, 2, 0});
    unit->SetNextPos({4, 2, 0});
    unit->SetLastForwardNorm(kForward);
    // The two facings are exactly opposite, so the shortest turn has no axis of its own. A quarter
    // of the half turn is 45 degrees, and the check that y stays 0 shows that the unit turns about
    // the vertical instead of tipping over.
    unit->SetNextForwardNorm(-kForward);
    Show(kFrame);
    EXPECT_NEAR(Distance(unit->GetTrPos(), {1, 2, 0}), 0, 1e-4f);
    EXPECT_NEAR(AngleBetween(unit->GetTrForward(), kForward), 45, 0.1f);
    EXPECT_NEAR(unit->GetTrForward().y, 0, 1e-4f);
    const Node* shadow = unit->GetUnitViewData()->shadow;
    // At height 2 the body is halfway to minShadowHeight, so the scale is halfway from 1 to 0.5,
    // which is 0.75.
    EXPECT_NEAR(shadow->LocalScale().x, 0.75f, 1e-4f);
    EXPECT_NEAR(shadow->Position().y, shared->shadowPosY, 1e-4f);
}

TEST_F(UnitViewTest, AUnitStandingStillStaysPutWhenWhatHoldsItMoves) {
    Summon();
    const Vec3 place{3, 0, 1};
    const Vec3 facing = Normalized(Vec3(1, 0, 1));
    unit->SetLastPos(place);
    unit->SetNextPos(place);
    unit->SetLastForwardNorm(facing);
    unit->SetNextForwardNorm(facing);
    // This frame settles the unit. In the next one its ends are unchanged, so a shortcut that
    // looked at them alone would let the unit ride along with its holder.
    Show(kFrame);
    Node* holder = unit->GetTr()->Parent();
    holder->SetPosition({5, 1, -2});
    holder->SetEulerAngles({0, 90, 0});
    Show(kFrame);
    EXPECT_NEAR(Distance(unit->GetTrPos(), place), 0, 1e-4f);
    EXPECT_NEAR(AngleBetween(unit->GetTrForward(), facing), 0, 0.1f);
}

// While nothing draws, the node keeps its turn until its facing is asked for, and then has the one a drawn frame gives.
TEST_F(UnitViewTest, AViewObjTurnsItsNodeOnlyWhenDrawnOrAsked) {
    Node* drawn = Node::Create("Drawn");
    Node* undrawn = Node::Create("Undrawn");
    ViewObj shown(drawn, nullptr);
    ViewObj noted(undrawn, nullptr);
    const Quat start = undrawn->Rotation();
    for (ViewObj* obj : {&shown, &noted}) {
        obj->SetLastForwardNorm(Normalized(Vec3(1, 0, 1)));
        obj->SetNextForwardNorm(Normalized(Vec3(-1, 0, 2)));
    }
    shown.UpdateView(0.3f);
    Watch::Set(false);
    noted.UpdateView(0.7f);  // Overtaken by the next frame.
    noted.UpdateView(0.3f);
    Watch::Set(true);

    // This has to be checked before GetTrForward is called, since asking for the facing is what
    // turns the node.
    EXPECT_EQ(undrawn->Rotation(), start);
    EXPECT_EQ(noted.GetTrForward(), shown.GetTrForward());
    EXPECT_EQ(undrawn->Rotation(), drawn->Rotation());
}

// While nothing draws, the node is placed where the last frame would have placed it once it, or a node under it, is
// read: also after the next step has moved on, and for a node handed back.
TEST_F(UnitViewTest, AViewObjPlacesItsNodeOnlyWhenDrawnOrRead) {
    Node* drawn = Node::Create("Drawn");
    Node* undrawn = Node::Create("Undrawn");
    Node* mark = Node::Create("Mark", undrawn);
    mark->SetLocalPosition({0, 1, 0});
    ViewObj shown(drawn, nullptr);
    ViewObj noted(undrawn, nullptr);
    for (ViewObj* obj : {&shown, &noted}) {
        obj->SetLastPos({1, 0, 2});
        obj->SetNextPos({5, 0, -2});
    }
    shown.UpdateView(0.3f);
    Watch::Set(false);
    noted.UpdateView(0.7f);  // Overtaken by the next frame.
    noted.UpdateView(0.3f);
    // The step moves on after the frame at 0.3. The node must still be placed by the ends of that
    // frame, at 0.3 of the way from (1, 0, 2) to (5, 0, -2), which is (2.2, 0, 0.8).
    noted.UpdateToNextPos();
    noted.SetNextPos({9, 4, 9});
    // Reading the local position does not place the node, so it still shows zero. The read of the
    // mark below it on the next line is what places it.
    const Vec3 unplaced = undrawn->LocalPosition();
    const float markY = mark->PositionY();
    const Vec3 markPos = mark->Position();
    Watch::Set(true);

    EXPECT_EQ(unplaced, kZero3);
    EXPECT_EQ(markY, drawn->Position().y + 1);
    EXPECT_EQ(markPos, drawn->Position() + Vec3(0, 1, 0));
    EXPECT_EQ(undrawn->Position(), drawn->Position());

    Watch::Set(false);
    noted.UpdateView(0.5f);
    Watch::Set(true);
    // The ends are now (5, 0, -2) and (9, 4, 9), so half of the way gives y = 2. This world read
    // places the node and must come before the local position is read.
    EXPECT_EQ(undrawn->PositionY(), 2);
    EXPECT_EQ(undrawn->LocalPosition(), Lerp(Vec3(5, 0, -2), Vec3(9, 4, 9), 0.5f));
}

// A view object that follows the frames is left out of them while nothing draws, and every read gives what one updated
// every frame gives: between frames, after a step has moved its ends (once or twice), and after it was read.
TEST_F(UnitViewTest, AViewObjThatFollowsTheFramesReadsAsOneUpdatedEachFrame) {
    Node* updated = Node::Create("Updated");
    Node* following = Node::Create("Following");
    Node* mark = Node::Create("Mark", following);
    mark->SetLocalPosition({0, 1, 0});
    ViewObj noted(updated, nullptr);
    ViewObj followed(following, nullptr);
    followed.FollowFrames();
    Watch::Set(false);
    const auto step = [&](Vec3 next, Vec3 forward) {
        for (ViewObj* obj : {&noted, &followed}) {
            obj->UpdateToNextPos();
            obj->SetNextPos(next);
            obj->UpdateToNextForward();
            obj->SetNextForwardNorm(Normalized(forward));
        }
    };
    // Only the first object is updated. The follower gets nothing but the ratio that the world's
    // frames announce, and has to work out its place from that when read.
    const auto frame = [&](float ratio) {
        ViewFrames::Current().StartFrame(ratio);
        noted.UpdateView(ratio);
    };
    const auto expectSame = [&](const char* when) {
        EXPECT_EQ(following->Position(), updated->Position()) << when;
        EXPECT_EQ(followed.GetTrForward(), noted.GetTrForward()) << when;
    };
    for (ViewObj* obj : {&noted, &followed}) {
        obj->SetLastPos({1, 0, 2});
        obj->SetLastForwardNorm(kForward);
    }
    step({5, 0, -2}, {1, 0, 1});
    frame(0.25f);
    expectSame("in the first frame");
    frame(0.75f);
    // The step changes the ends after the frame at 0.75, and no frame follows before the check.
    // The read must give 0.75 between the old ends, not the new ones.
    step({9, 4, 9}, {-1, 0, 2});
    expectSame("after a step, before the next frame");
    frame(0.5f);
    EXPECT_EQ(mark->Position(), updated->Position() + Vec3(0, 1, 0));
    expectSame("in a frame after a read");
    frame(1);
    // Two steps follow each other with no read between them, so the follower's ends move twice
    // before it is asked again.
    step({0, 0, 3}, {0, 0, -1});
    step({2, 2, 2}, {1, 0, 0});
    frame(0.5f);
    frame(0.25f);
    expectSame("after two steps in a frame");
    // Only the ends of the position are closed up. The place then stays the same at any ratio,
    // while the facing still blends between its two ends.
    for (ViewObj* obj : {&noted, &followed}) obj->UpdateToNextPos();
    frame(0.5f);
    frame(0.75f);
    expectSame("standing");
    Watch::Set(true);
}

// The frames that view objects follow are the world's own: a new world starts unfollowed, whatever the last one ran,
// and an object still listed when its world ends is let go safely.
TEST(ViewFrames, EachWorldFollowsItsOwnFrames) {
    Watch::Set(false);
    // Made outside both worlds, so that it outlives the first one and is destroyed inside the
    // second.
    auto listed = std::make_unique<ViewObj>();
    {
        World world;
        listed->FollowFrames();
        ViewFrames::Current().StartFrame(0.5f);
        ViewFrames::Current().StartFrame(0.5f);
        EXPECT_TRUE(listed->FramesAreFollowed());
        listed->SetNextPos({1, 0, 0});
    }
    {
        World world;
        ViewObj fresh;
        fresh.FollowFrames();
        // No frame has been started in this world, and those of the first one must not count.
        EXPECT_FALSE(fresh.FramesAreFollowed());
        // The object was listed with the frames of a world that is gone, so its destruction must
        // not reach for that list or disturb the new one.
        listed.reset();
    }
    Watch::Set(true);
}

// A node destroyed before it was read is not placed by its view object, which may already be gone.
TEST_F(UnitViewTest, ADestroyedNodeIsNotPlacedOnReading) {
    Node* node = Node::Create("Gone");
    auto obj = std::make_unique<ViewObj>(node, nullptr);
    obj->SetLastPos({1, 0, 0});
    Watch::Set(false);
    // With nothing drawn, the place (1, 0, 0) is only noted, which leaves the node waiting to be
    // placed on its next read.
    obj->UpdateView(0);
    Watch::Set(true);
    Destroy(node);
    obj.reset();
    // The node can still be read after Destroy, but the object that would have placed it is gone.
    // Zero shows that the read no longer calls on it.
    EXPECT_EQ(node->Position(), kZero3);
}

TEST_F(UnitViewTest, RegistrationFollowsSummonsAndBindsEachZoneToOnePool) {
    Node* warning = Templates::Create("Warning");
    warning->AddComponent<AlertRectangle>();
    params->modelEventParam.zoneParams.resize(2);
    params->modelEventParam.zoneParams[0].prefab = warning;
    params->modelEventParam.zoneParams[1].prefab = Templates::Create("Fire");
    // The unit summons its own kind. Registration has to follow this entry without going round for
    // ever, and bind it to the id that the unit itself gets.
    params->modelEventParam.summonUnitParams.emplace_back().units.prefabs = {prefab};
    UnitModelId::Init();

    const int id = resources->RegisterUnitPrefabs({prefab}, {}, {}, 5).GetIds()[0];
    unit = resources->InstantiateUnitView(id, *views);
    const ModelEventParam& bound = unit->GetAnim()->modelEventParam;
    // The first zone's prefab carries an AlertRectangle and gets an alert pool. The second has
    // none and gets an object pool. Each zone has exactly one of the two.
    EXPECT_TRUE(bound.zoneParams[0].alertPool && !bound.zoneParams[0].objPool);
    EXPECT_TRUE(!bound.zoneParams[1].alertPool && bound.zoneParams[1].objPool);
    EXPECT_EQ(bound.zoneParams[1].objPool->node()->ChildCount(), 1);
    EXPECT_THAT(bound.summonUnitParams[0].GetModelId()->GetIds(), ElementsAre(id));
    // An id that was not registered gives no view.
    EXPECT_FALSE(resources->InstantiateUnitView(id + 1, *views));
}

}  // namespace

}  // namespace Ostrevan::Ingame::View
