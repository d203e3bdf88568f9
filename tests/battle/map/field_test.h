#pragma once

#include "battle/battle_fixture.h"

namespace Ostrevan::Testing {

MATCHER_P3(IsNear, x, z, tolerance, "") {
    *result_listener << "at " << arg.x << ", " << arg.z;
    return std::hypot(arg.x - x, arg.z - z) <= tolerance;
}

// A battle whose units make no decisions, so that they do only what a test starts.
class FieldTest : public BattleTest {
protected:
    using UnitFlag = Ingame::Model::UnitFlag;

    void StartIdle() {
        Start();
        model->SetAiUpdateOnOff(false);
    }

    // For how long the unit keeps the state.
    float SecondsIn(const Unit* unit, uint64_t state) {
        int steps = 0;
        for (; unit->IsFlagOn(state) && steps < 1000; ++steps) RunSteps();
        return steps * kStep;
    }

    void RunFor(float seconds) { RunSteps(RoundToInt(seconds / kStep)); }

    // An action that is started between two steps shows in the position one step later.
    static auto Lasts(float seconds) { return testing::FloatNear(seconds + kStep, 1.5f * kStep); }
};

}  // namespace Ostrevan::Testing
