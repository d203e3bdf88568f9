/*
 * Raises a boss's multipliers on a schedule that the buff types share: the first step falls at the
 * start time and the next ones a cooldown apart. Setting the times or a spec restarts the count at
 * step one.
 */
#include "battle/model/stats/boss_time_buff.h"

#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

void BossTimeBuff::SetBuffTime(float buffStartTime, float buffCool) {
    _buffStartTime = buffStartTime;
    _buffCool = buffCool;
    RestartSchedule();
}

void BossTimeBuff::SetBuffSpec(int type, float buffStep, float buffMax) {
    if (!IsType(type)) return;
    constexpr float kRoundUp = 0.99f;  // Short of 1, so that a rounding error does not add a step.
    _buffSteps[type] = buffStep;
    _buffMaxs[type] = buffMax + 1;
    // With a step of 0.1 and a maximum of 0.25 this gives 3 steps: 1.1, 1.2, then exactly 1.25. A
    // zero step gives none.
    _buffMaxCounts[type] = buffStep == 0 ? 0 : ToInt(buffMax / buffStep + kRoundUp);
    RestartSchedule();
}

void BossTimeBuff::RestartSchedule() {
    _hasNextBuff = true;
    _nextBuffIndex = 0;
    _nextBuffTime = _buffStartTime;
}

bool BossTimeBuff::UpdateBuff(float time) {
    bool changed = false;
    // A loop, so a late call catches up: start 60, cooldown 30 and time 125 take three steps.
    while (_hasNextBuff && time >= _nextBuffTime) {
        _hasNextBuff = ApplyStep(_nextBuffIndex + 1);
        if (!_hasNextBuff) break;
        ++_nextBuffIndex;
        _nextBuffTime += _buffCool;
        changed = true;
    }
    return changed;
}

bool BossTimeBuff::ApplyStep(int step) {
    bool changed = false;
    for (int type = 0; type < kTypeCount; ++type) {
        if (step > _buffMaxCounts[type]) continue;
        _buffVals[type] =
            step == _buffMaxCounts[type] ? _buffMaxs[type] : 1 + _buffSteps[type] * static_cast<float>(step);
        changed = true;
    }
    return changed;
}

}  // namespace Ostrevan::Ingame::Model
