#pragma once

#include "battle/battle_fixture.h"

namespace Ostrevan::Testing {

MATCHER_P3(IsNear, x, z, tolerance, "") {
    *result_listener << "at " << arg.x << ", " << arg.z;
    return std::hypot(arg.x - x, arg.z - z) <= tolerance;
}

// A battle that is stepped without decisions, so that its units do only what a test starts.
class FieldTest : public BattleTest {
protected:
    using UnitFlag = Ingame::Model::UnitFlag;

    // For how long the unit keeps the state.
    float SecondsIn(const Unit* unit, uint64_t state) {
        int steps = 0;
        for (; unit->IsFlagOn(state) && steps < 1000; ++steps) RunStepsWithoutAi(1);
        return steps * kStep;
    }

    void RunFor(float seconds) { RunStepsWithoutAi(RoundToInt(seconds / kStep)); }

    // An action that is started between two steps shows in the position one step later.
    static auto Lasts(float seconds) { return testing::FloatNear(seconds + kStep, 1.5f * kStep); }
};

}  // namespace Ostrevan::Testing
