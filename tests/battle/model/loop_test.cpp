/*
 * Checks the update loop with a model that does nothing but write down the calls it gets, and with
 * them the pausing of time and AI. Frame feeds the updater one frame of a chosen length and
 * returns the letters of that frame, so an expected string shows both which calls came and in what
 * order. The last two tests need no loop: they work directly on the time scale and the AI switch.
 */
#include "battle/model/ai_switch.h"
#include "battle/model/common/ingame_updater.h"
#include "battle/model/time_scale_mngr.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::Model {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

constexpr float kStep = IngameUpdater::PhyUpdateInterval;

// Writes down what the loop asks of it: a letter a call, and a space after each step.
class TracingModel : public Component, public IModelToUpdater {
public:
    bool IsUpdateOn() const override { return updateOn; }
    void SetUpdateOnOff(bool onOff) override { updateOn = onOff; }
    // Takes a frame to finish, so a reset has to be run to its end before the first step is
    // expected.
    Task ResetHandlerAsync(CoroutineTimer*) override {
        co_await NextFrame();
        updateOn = true;
    }
    void CountTimer(float, bool firstInFrame) override { trace += firstInFrame ? "C" : "c"; }
    void UpdateLeaderAi() override { trace += "l"; }
    void UpdateWyvelAi() override { trace += "w"; }
    void UpdateBossAi() override { trace += "b"; }
    void UpdateMinionAi(int aiTurn, int turns) override {
        trace += std::to_string(aiTurn) + "/" + std::to_string(turns);
    }
    void ResolveLocalAvoidance(float) override { trace += "a"; }
    void UpdatePhy(float) override { trace += "p "; }
    void UpdateView(float elapsed, float after, float rest, float ratio) override {
        trace += "V";
        view = {elapsed, after, rest, ratio};
    }
    void ApplyBackgroundTime(float time) override { backgroundTimes.push_back(time); }
    void DestroyInstance() override { trace += "X"; }

    bool updateOn = true;
    std::string trace;
    std::vector<float> view;
    std::vector<float> backgroundTimes;
};

class LoopTest : public Testing::WorldTest {
protected:
    // The updater needs its model before the reset, which calls on the model's own reset.
    LoopTest() {
        updater->SetModelHandler(model);
        RunToEnd(updater->ResetUpdaterAsync(nullptr));
    }

    std::string Frame(float seconds) {
        model->trace.clear();
        world.RunFrame(seconds);
        return model->trace;
    }

    static auto Near(float value) { return FloatNear(value, 1e-5f); }

    TracingModel* model = Node::Create("Model")->AddComponent<TracingModel>();
    IngameUpdater* updater = Node::Create("Updater")->AddComponent<IngameUpdater>();
};

TEST_F(LoopTest, FiveStepsMakeACycleAndOnlyAFramesFirstStepTakesEvents) {
    EXPECT_EQ(Frame(0), "Clwbap V");
    // 0.11 seconds hold three whole steps. The leader and the wyvel get a turn in each step, the
    // boss and the avoidance only in the first of a cycle, and the minions are shared out over the
    // other four as 0/4 to 3/4.
    EXPECT_EQ(Frame(0.11f), "Clw0/4p clw1/4p clw2/4p V");
    EXPECT_EQ(Frame(2 * kStep), "Clw3/4p clwbap V");
}

TEST_F(LoopTest, ShortFramesBlendBetweenSteps) {
    Frame(0);
    EXPECT_THAT(model->view, ElementsAre(0, Near(0), Near(kStep), Near(0)));
    EXPECT_EQ(Frame(kStep / 2), "V");
    EXPECT_THAT(model->view, ElementsAre(kStep / 2, Near(kStep / 2), Near(kStep / 2), Near(0.5f)));
    // Half a step was left over, so 0.75 more makes 1.25: one step is run and the view blends a
    // quarter of the way to the next.
    EXPECT_EQ(Frame(kStep * 0.75f), "Clw0/4p V");
    EXPECT_THAT(model->view[3], Near(0.25f));
}

TEST_F(LoopTest, APauseStopsStepsButNotTheViewAndAFreezeStopsBoth) {
    Frame(kStep / 2);
    Time::SetScale(0);
    EXPECT_EQ(Frame(1), "V");
    EXPECT_THAT(model->view, ElementsAre(0, Near(kStep / 2), Near(kStep / 2), Near(0.5f)));

    Time::SetScale(1);
    model->SetUpdateOnOff(false);
    // The frozen time is not made up for. The half step from before is still there, and a quarter
    // more makes 0.75, which is too little for a step.
    EXPECT_EQ(Frame(0.2f), "");
    model->SetUpdateOnOff(true);
    EXPECT_EQ(Frame(kStep / 4), "V");
}

TEST_F(LoopTest, AResetStartsTheCycleAgainAndTheUpdaterTearsTheModelDown) {
    Frame(0.1f);
    RunToEnd(updater->ResetUpdaterAsync(nullptr));
    EXPECT_EQ(Frame(0), "Clwbap V");
    Destroy(updater->node());
    // Frame clears the trace first, so the X shows that the model is torn down while this frame
    // runs, and that no step or view update comes with it.
    EXPECT_EQ(Frame(kStep), "X");
}

TEST_F(LoopTest, OnlyTimeSpentInTheBackgroundIsHandedOver) {
    // Static, so that the stopwatch can read it without a capture.
    static double now;
    Time::SetStopwatch([] { return now; });
    now = 50;
    world.SetPaused(false);
    EXPECT_THAT(model->backgroundTimes, testing::IsEmpty());

    world.SetPaused(true);
    now = 53;
    // A second pause must not move the start: the time handed over is 57 - 50 = 7, not 57 - 53 =
    // 4. The repeated resume hands over nothing more.
    world.SetPaused(true);
    now = 57;
    world.SetPaused(false);
    world.SetPaused(false);
    EXPECT_THAT(model->backgroundTimes, ElementsAre(7));
    Time::SetStopwatch(nullptr);
}

TEST_F(LoopTest, TheTimeScaleComesBackWithTheLastPauser) {
    TimeScaleMngr scale;
    scale.Pause(nullptr);
    EXPECT_EQ(Time::Scale(), 1);
    // The model's node pauses twice but counts once, so one Resume lets it go and the updater's
    // node alone keeps time at 0. The scale of 0.5 set meanwhile is applied when that one resumes
    // too.
    for (Node* pauser : {model->node(), model->node(), updater->node()}) scale.Pause(pauser);
    scale.SetTimeScale(0.5f);
    scale.Resume(model->node());
    EXPECT_EQ(Time::Scale(), 0);
    scale.Resume(updater->node());
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST(AiSwitchTest, TheAiWaitsForEveryHold) {
    AiSwitch ai;
    ai.Pause(2);
    ai.Pause(1);
    ai.SetOnOff(true);
    ai.CountTimer(1.5f);
    EXPECT_FALSE(ai.IsOn()) << "a shorter pause does not replace a longer one";
    ai.SetOnOff(false);
    // The pause of 2 seconds has now run out, 1.5 and 0.5, so it is the switch alone that holds
    // the AI.
    ai.CountTimer(0.5f);
    EXPECT_FALSE(ai.IsOn());
    ai.SetOnOff(true);
    EXPECT_TRUE(ai.IsOn());

    ai.PauseForCam(2);
    ai.PauseForCam(1);
    ai.CountTimer(1);
    EXPECT_TRUE(ai.IsOn()) << "the camera's latest request counts";
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
