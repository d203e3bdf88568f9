/*
 * Checks when coroutine steps run, wait and end, and what happens when a step or an event's
 * listener changes the very thing that is calling it. The fixture's nested steps write a note
 * between their waits, so the journal tells how far each has come.
 */
#include "engine/scene/probe.h"
#include "engine/scene/time.h"

namespace Ostrevan::Testing {
namespace {

class Steps : public ProbeTest {
protected:
    // The probe is disabled so that its own update hooks stay out of the journal. Steps still run,
    // as they need just an active node.
    Steps() {
        probe->SetEnabled(false);
        Journal();
    }

    Task Inner(bool waits) {
        probe->Note("in");
        if (waits) co_await NextFrame();
        probe->Note("out");
    }
    Task Outer(bool waits) {
        co_await Inner(waits);
        probe->Note("back");
        co_await NextFrame();
        probe->Note("end");
    }
    Task After(Wait wait) {
        co_await wait;
        probe->Note("due");
    }

    Probe* probe = Make("p");
};

TEST_F(Steps, RunAtOnceAndANestedStepCostsOnlyItsOwnWaits) {
    probe->StartStep(Outer(false));
    EXPECT_EQ(Journal(), "p.in p.out p.back");
    RunFrames();
    EXPECT_EQ(Journal(), "p.end");

    // Only "in" comes at once. The first frame ends the inner wait and runs through to "back", the
    // second reaches "end".
    const StepHandle step = probe->StartStep(Outer(true));
    RunFrames();
    EXPECT_EQ(Journal(), "p.in p.out p.back");
    RunFrames();
    EXPECT_FALSE(step.IsRunning());
    step.Stop();
    RunToEnd(Outer(true));
    EXPECT_EQ(Journal(), "p.end p.in p.out p.back p.end");
}

TEST_F(Steps, OnlyRealSecondsPassAtTimeScaleZero) {
    Time::SetScale(0);
    const StepHandle scaled = probe->StartStep(After(Seconds(0.5f)));
    const StepHandle real = probe->StartStep(After(RealSeconds(0.5f)));
    // At 60 frames a second, 0.5 s are 30 frames, so the real wait is still on after 29. The
    // scaled one has not moved yet; at scale 2 it needs 15 frames.
    RunFrames(29);
    EXPECT_TRUE(real.IsRunning());
    RunFrames();
    EXPECT_TRUE(!real.IsRunning() && scaled.IsRunning());
    Time::SetScale(2);
    RunFrames(15);
    EXPECT_FALSE(scaled.IsRunning());
}

TEST_F(Steps, AStepThatEndsItselfRunsOnToItsNextWait) {
    StepHandle step;
    // Each way ends the step from within its own "back" note. The code up to the next wait still
    // runs, but "end" must not follow. Destroying the node has to stay last, as the rounds before
    // it need the probe.
    const std::function<void()> ways[] = {
        [&] { step.Stop(); },
        [&] { probe->StopAllSteps(); },
        [&] {
            probe->node()->SetActive(false);
            probe->node()->SetActive(true);
        },
        [&] { Destroy(probe->node()); },
    };
    for (const std::function<void()>& way : ways) {
        probe->on["back"] = way;
        step = probe->StartStep(Outer(true));
        RunFrames(3);
        EXPECT_THAT(Journal(), testing::AnyOf("p.in p.out p.back", "p.in p.out p.back p.destroy"));
    }
}

TEST_F(Steps, StoppingInsideANestedStepDoesNotReturnToItsCaller) {
    probe->on["out"] = [this] { probe->StopAllSteps(); };
    // The inner step is stopped once without having waited and once after a wait. In neither case
    // may the outer step go on to "back".
    for (const bool waits : {false, true}) {
        probe->StartStep(Outer(waits));
        RunFrames(3);
        EXPECT_EQ(Journal(), "p.in p.out");
    }
}

TEST_F(Steps, NoneStartsOnAnInactiveNode) {
    probe->node()->SetActive(false);
    EXPECT_FALSE(probe->StartStep(Outer(true)).IsRunning());
    EXPECT_EQ(Journal(), "");
    EXPECT_TRUE(log.Has("inactive node p"));
}

TEST_F(Steps, AnEventsListMayChangeWhileItIsCalled) {
    Event event;
    Probe* gone = Make("gone");
    // Declared ahead of the listener that uses it and filled in below, before the first call.
    Event::Id removed = 0;
    event.AddOnce(nullptr, [&] {
        event.Remove(removed);
        Destroy(gone);
        event.Add([&] { probe->Note("added"); });
    });
    removed = event.Add([&] { probe->Note("removed"); });
    event.Add(gone, [&] { probe->Note("orphan"); });
    event.Add([&] { probe->Note("kept"); });
    Journal();
    // The first call skips the removed listener and the one whose owner was destroyed, and leaves
    // the added one for the next call. The second no longer has the one-time listener, so it notes
    // "kept" and then "added".
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(Journal(), "gone.disable p.kept p.kept p.added");
}

}  // namespace
}  // namespace Ostrevan::Testing
