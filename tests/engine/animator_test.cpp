/*
 * Runs the animator over small graphs given as JSON or built in place. Most tests set parameters,
 * call Advance with chosen lengths of time and compare the state, the fade and the events fired.
 * Events reach a Probe on the animator's node, which writes them to a shared journal, and Journal
 * reads that back and empties it. Two tests also drive the animator through its step in the
 * world's table, which must behave as Advance does.
 */
#include "engine/anim/animator.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/probe.h"

namespace Ostrevan::Testing {
namespace {

// Clips here last one second at speed 1, so exit and event times can be read as seconds. An
// event's value is the number that appears in the journal, and it also picks the reaction a test
// hangs on the probe.
constexpr std::string_view kGraph = R"({
    "parameters": [{"name": "Skill", "kind": "int", "value": -1}, {"name": "Die", "kind": "trigger"},
                   {"name": "Hit", "kind": "trigger"}, {"name": "Rate", "kind": "float", "value": 1}],
    "anyState": [{"to": "Dead", "when": ["Die"]}],
    "states": [
        {"name": "Idle", "loop": true, "events": [{"time": 0.5, "call": "Mark", "value": 0}],
         "transitions": [{"to": "Attack", "when": ["Skill == 2"]}, {"to": "Idle", "when": ["Hit"]}]},
        {"name": "Attack", "speedParameter": "Rate",
         "events": [{"time": 0, "call": "Mark", "value": 1}, {"time": 0.9, "call": "Mark", "value": 3}],
         "transitions": [{"to": "Recover", "exitTime": 0.75, "fade": 0.25}]},
        {"name": "Recover", "events": [{"time": 0.1, "call": "Mark", "value": 2}, {"time": 1, "call": "Mark", "value": 4}],
         "transitions": [{"to": "Idle", "exitTime": 1, "when": ["Skill < 0"]}]},
        {"name": "Dead"}]})";

// Takes the probe's event under another class.
class Echo : public Component {
public:
    // Writes echo before the number, so the journal shows which class took the call.
    void Mark(int number) { Probe::journal.push_back(fmt::format("{}.echo{}", node()->Name(), number)); }
    OSV_METHODS(Mark)
};

class AnimatorTest : public ProbeTest {
protected:
    AnimatorTest() {
        animator->graph = std::make_shared<AnimGraph>(*ParseRecord<AnimGraph>(kGraph));
        // The event late in Attack resets Skill, as a game would when the blow has landed. Without
        // it Recover could not leave for Idle, since that transition asks for a Skill below zero.
        probe->on["3"] = [this] { animator->SetInt(AnimId("Skill"), -1); };
        // Discards what building the nodes has written.
        Journal();
    }

    Probe* probe = Make("p");
    Animator* animator = probe->node()->AddComponent<Animator>();
};

TEST_F(AnimatorTest, OneLongFrameFiresWhatManyShortOnesDo) {
    for (const int frames : {1, 7, 240}) {
        animator->Play(AnimId("Idle"));
        animator->SetInt(AnimId("Skill"), 2);
        for (int frame = 0; frame < frames; ++frame) animator->Advance(4.0f / frames);
        // Attack starts at 0 and fires 1. At 0.75 Recover fades in and fires 2 at 0.85, while
        // Attack, still fading out, fires 3 at 0.9. Recover ends at 1.75 with 4 and Idle begins.
        // The remaining 2.25 seconds pass its 0.5 mark twice, hence two zeros and a time of 2.25.
        // One frame of four seconds must give the same order as 240 short ones.
        EXPECT_EQ(Journal(), "p.1 p.2 p.3 p.4 p.0 p.0") << frames;
        EXPECT_NEAR(animator->Current().normalizedTime, 2.25f, 1e-3f);
    }
}

// Frames leave a stepped animator to its owner, also after it has left their pass, and take it up again when it is
// no longer stepped.
TEST_F(AnimatorTest, FramesRunOnlyAnAnimatorThatIsNotStepped) {
    animator->SetStepped(true);
    RunSeconds(1);
    EXPECT_EQ(animator->Current().normalizedTime, 0);
    animator->Advance(0.25f);
    // Runs frames once more after the owner's own step, to see that this step did not bring the
    // animator back into their pass.
    RunSeconds(1);
    EXPECT_NEAR(animator->Current().normalizedTime, 0.25f, 1e-4f);
    animator->SetStepped(false);
    RunSeconds(1);
    // The clip goes on from where the owner left it: 0.25 plus the one second run by frames.
    EXPECT_NEAR(animator->Current().normalizedTime, 1.25f, 1e-3f);
}

// Most steps of a stepped animator only run its clip on, in the world's table of steps and without opening the
// animator; they must end where the animator's own steps end, to the bit, whatever is done to it between them.
TEST_F(AnimatorTest, StepsThroughTheTableGoAsTheAnimatorsOwn) {
    const auto make = [this](std::string name) {
        Probe* owner = Make(std::move(name));
        Animator* made = owner->node()->AddComponent<Animator>();
        made->graph = animator->graph;
        // Each animator needs a reaction that changes its own Skill, or one of the two would never
        // come out of Recover.
        owner->on["3"] = [made] { made->SetInt(AnimId("Skill"), -1); };
        return made;
    };
    Animator* own = make("a");
    Animator* tabled = make("b");
    tabled->SetStepped(true);
    AnimatorStep* step = tabled->GetStep();
    // Keyed by step number. The same change is made to both animators just before that step, at
    // moments that fall within clips, during standstill and while the node is inactive.
    const std::map<int, std::function<void(Animator*)>> script = {
        {20, [](Animator* a) { a->SetInt(AnimId("Skill"), 2); }},
        {25, [](Animator* a) { a->SetFloat(AnimId("Rate"), 1.7f); }},
        {60, [](Animator* a) { a->SetSpeed(0.5f); }},
        {100, [](Animator* a) { a->SetSpeed(0); }},
        {130, [](Animator* a) { a->SetSpeed(1.3f); }},
        {160, [](Animator* a) { a->node()->SetActive(false); }},
        {170, [](Animator* a) { a->node()->SetActive(true); }},
        {200, [](Animator* a) { a->Play(AnimId("Attack")); }},
        {230, [](Animator* a) { a->SetTrigger(AnimId("Hit")); }},
        {260, [](Animator* a) { a->SetInt(AnimId("Skill"), 2); }},
    };
    int parked = 0;
    for (int index = 0; index < 400; ++index) {
        if (const auto found = script.find(index); found != script.end()) {
            found->second(own);
            found->second(tabled);
        }
        // The direct call has to be left out while the node is inactive. The step is called
        // regardless and must hold still by itself.
        if (own->IsRunning()) own->Advance(1.0f / 30);
        step->Step(1.0f / 30);
        parked += step->parked;
        const Animator::StateInfo a = own->Current();
        const Animator::StateInfo b = tabled->Current();
        // Compared without tolerance, since the two ways of stepping must round alike. A small
        // difference would grow over the steps and move an event to another frame.
        ASSERT_TRUE(a.id == b.id && a.normalizedTime == b.normalizedTime && own->Next().id == tabled->Next().id &&
                    own->FadeWeight() == tabled->FadeWeight())
            << index;
        ASSERT_EQ(own->DrawnCurrent().normalizedTime, tabled->DrawnCurrent().normalizedTime) << index;
    }
    std::vector<std::string> fired[2];
    for (const std::string& entry : std::exchange(Probe::journal, {}))
        fired[entry[0] == 'b'].push_back(entry.substr(1));
    EXPECT_EQ(fired[0], fired[1]);
    // Guards against two empty lists passing as equal.
    EXPECT_GT(fired[0].size(), 10u);
    // Equal results would also come from steps that never used the shortcut, so over half of the
    // 400 must have ended parked.
    EXPECT_GT(parked, 200);
    Destroy(tabled);
    // The step may still be called once its animator is destroyed. After the world has run, its
    // pointer is null, and a further call must do nothing.
    step->Step(1);
    RunSeconds(0.1f);
    EXPECT_EQ(step->animator, nullptr);
    step->Step(1);
}

TEST_F(AnimatorTest, SpeedsScaleTheClipAndZeroHoldsIt) {
    // At rate 2 Attack reaches 0.75 after 0.375 seconds. The other 0.125 seconds are half of the
    // 0.25 second fade.
    animator->SetInt(AnimId("Skill"), 2);
    animator->SetFloat(AnimId("Rate"), 2);
    animator->Advance(0.5f);
    EXPECT_EQ(animator->Current().id, AnimId("Attack"));
    EXPECT_EQ(animator->Next().id, AnimId("Recover"));
    animator->SetSpeed(0);
    // With speed zero even nine seconds must not move the fade on.
    animator->Advance(9);
    EXPECT_NEAR(animator->FadeWeight(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ASpeedSetMidClipTakesHoldFromTheNextFrame) {
    animator->SetInt(AnimId("Skill"), 2);
    animator->Advance(0.2f);
    animator->SetFloat(AnimId("Rate"), 2);
    animator->Advance(0.2f);
    // The first 0.2 seconds ran at rate 1 and the next at rate 2, so the clip stands at 0.2 + 0.4.
    // Applying the new rate to the time already past would give 0.8 and begin the fade too early.
    EXPECT_NEAR(animator->Current().normalizedTime, 0.6f, 1e-4f);
    EXPECT_FALSE(animator->IsInTransition());
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInTransition());
    // The last 0.1 seconds reach 0.75 after 0.075, which leaves 0.025 of a 0.25 second fade.
    EXPECT_NEAR(animator->FadeWeight(), 0.1f, 1e-3f);  // the fade runs in seconds, not in lengths of the clip
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsUsed) {
    animator->SetInt(AnimId("Skill"), 2);
    animator->SetTrigger(AnimId("Hit"));
    animator->Advance(0.8f);
    // Idle tries its transition on Skill first, so Hit is not used there, and neither Attack nor
    // the fade out of it asks for it. It therefore stays set.
    EXPECT_TRUE(animator->GetBool(AnimId("Hit")) && animator->IsInTransition());
    animator->SetTrigger(AnimId("Die"));
    // A step of no length still evaluates transitions, and one from any state takes effect even in
    // the middle of a fade, using up its trigger.
    animator->Advance(0);
    EXPECT_EQ(animator->Current().id, AnimId("Dead"));
    EXPECT_FALSE(animator->GetBool(AnimId("Die")) || animator->Current().loop);
}

// An owner that passes by an animator whose states stay as they were learns of each change of them, and of none while
// a clip only runs on, laps included.
TEST_F(AnimatorTest, TheStateWatchIsRaisedByEachChangeOfStateAlone) {
    bool changed = false;
    animator->SetStateWatch(&changed);
    // Each move goes on from the state the one before it left, so their order matters. The entries
    // of expected below stand in the same order.
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"laps of a looping clip", [&] { animator->Advance(2.3f); }},
        {"a transition without a fade",
         [&] {
             animator->SetInt(AnimId("Skill"), 2);
             animator->Advance(0.1f);
         }},
        {"a clip running on", [&] { animator->Advance(0.2f); }},
        {"a cross-fade that begins", [&] { animator->Advance(0.5f); }},
        {"a cross-fade that ends", [&] { animator->Advance(0.25f); }},
        {"a jump", [&] { animator->Play(AnimId("Idle")); }},
        {"a stepped clip running on through the table",
         [&] {
             animator->SetStepped(true);
             // Forty steps are 1.33 seconds, enough to pass the end of the looping clip once.
             for (int step = 0; step < 40; ++step) animator->GetStep()->Step(1.0f / 30);
         }},
    };
    const bool expected[] = {false, true, false, true, true, true, false};
    for (size_t move = 0; move < std::size(moves); ++move) {
        // Lets a change still pending from the last move happen before the flag is cleared, so
        // that it is not charged to the next one.
        animator->Advance(0);
        changed = false;
        moves[move].second();
        EXPECT_EQ(changed, expected[move]) << moves[move].first;
    }
    // The flag is a local variable, so the animator must let go of its address before the test
    // returns.
    animator->SetStateWatch(nullptr);
    animator->Play(AnimId("Attack"));
    EXPECT_FALSE(changed);
}

TEST_F(AnimatorTest, TimeAloneMayLeaveAStateThroughAnyState) {
    animator->graph = std::make_shared<AnimGraph>(*ParseRecord<AnimGraph>(R"({
        "anyState": [{"to": "B", "exitTime": 2}], "states": [{"name": "A", "loop": true}, {"name": "B"}]})"));
    // The second entry goes on from the first. After 100 frames, 1.67 seconds, A has not finished
    // two laps. After 150 frames, 2.5 seconds, it has, and B has taken over.
    for (const auto& [frames, state] : {std::pair{100, "A"}, {50, "B"}}) {
        for (int frame = 0; frame < frames; ++frame) animator->Advance(1.0f / 60);
        EXPECT_EQ(animator->Current().id, AnimId(state)) << state;
    }
}

TEST_F(AnimatorTest, AnEventMayDeactivateItsOwnNode) {
    probe->on["1"] = [this] { probe->node()->SetActive(false); };
    animator->SetInt(AnimId("Skill"), 2);
    animator->Advance(3);
    // The rest of the three seconds is dropped once the node goes inactive, and so no later event
    // is fired.
    EXPECT_EQ(Journal(), "p.1 p.disable");
    EXPECT_EQ(animator->Current().id, AnimId("Idle"));
    // The reaction to event 3 never ran, so this -1 is the graph's starting value: deactivating
    // puts the parameters and the state back.
    EXPECT_EQ(animator->GetInt(AnimId("Skill")), -1);
}

TEST_F(AnimatorTest, AnEventMayCarryAFloat) {
    animator->graph = std::make_shared<AnimGraph>(AnimGraph{.states = {{.events = {{0, "Weigh", 0.25f}}}}});
    animator->Advance(0.1f);
    EXPECT_EQ(Journal(), "p.0.25");
}

TEST_F(AnimatorTest, AnEventGoesToWhatEachNodeSharingTheGraphHasToTakeIt) {
    RegisterComponents<Echo>();
    Node* other = Node::Create("q");
    other->AddComponent<Echo>();
    Animator* second = other->AddComponent<Animator>();
    second->graph = animator->graph;
    // Whatever receiver one animator found for Mark must not be kept in the graph they share.
    // Alternating twice would show a receiver carried over from the other node.
    for (int round = 0; round < 2; ++round) {
        animator->Advance(1);
        second->Advance(1);
    }
    EXPECT_EQ(Journal(), "p.0 q.echo0 p.0 q.echo0");
}

TEST_F(AnimatorTest, EachOfManyParametersIsFoundByItsName) {
    AnimGraph graph{.states = {{.name = "A"}}};
    for (int index = 0; index < 40; ++index) {
        graph.parameters.push_back({fmt::format("P{}", index), AnimParameter::Kind::Float, static_cast<float>(index)});
    }
    // Repeats a name that exists already, with a value of its own, to see that the lookup does not
    // end at the later entry.
    graph.parameters.push_back({"P7", AnimParameter::Kind::Float, -1});
    animator->graph = std::make_shared<AnimGraph>(std::move(graph));
    for (int index = 0; index < 40; ++index) EXPECT_EQ(animator->GetFloat(AnimId(fmt::format("P{}", index))), index);
    EXPECT_FALSE(animator->HasParameter(AnimId("P40")));
    animator->SetFloat(AnimId("P7"), 70);
    EXPECT_EQ(animator->GetFloat(AnimId("P7")), 70) << "a name given twice means its first parameter";
    // The neighbouring parameter must be untouched by the write to P7.
    EXPECT_EQ(animator->GetFloat(AnimId("P8")), 8);
}

TEST_F(AnimatorTest, BrokenGraphsAreReported) {
    animator->graph = std::make_shared<AnimGraph>(
        AnimGraph{.states = {{.name = "A",
                              .events = {{2, "Nothing"}},
                              .transitions = {{.to = "B"}, {.to = "A", .when = {"X"}}, {.to = "A"}}}}});
    std::vector<std::string> problems;
    // Check only fills the list and leaves the graph in use, so the Advance below runs with the
    // same faults in place.
    animator->Check(problems);
    EXPECT_EQ(problems.size(), 4u);
    animator->Advance(1);  // A state that leaves for itself at once must not hang.
}

}  // namespace
}  // namespace Ostrevan::Testing
