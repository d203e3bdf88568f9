#pragma once

#include <array>
#include <limits>

namespace Ostrevan::Ingame::Model {

// The multipliers by which a boss grows stronger with play time, a step every interval up to a maximum.
// A `type` is the number of a BossTimeBuffType: none, attack or damage reduction.
class BossTimeBuff {
public:
    void SetBuffTime(float buffStartTime, float buffCool);
    void SetBuffSpec(int type, float buffStep, float buffMax);
    // Takes every step that is due at this play time. True when a multiplier changed.
    bool UpdateBuff(float time);
    float GetBuff(int type) const { return IsType(type) ? _buffVals[type] : 1.0f; }

private:
    static constexpr int kTypeCount = 3;

    static bool IsType(int type) { return type >= 0 && type < kTypeCount; }
    void RestartSchedule();
    bool ApplyStep(int step);

    float _buffStartTime = std::numeric_limits<float>::max();
    float _buffCool = std::numeric_limits<float>::max();
    std::array<float, kTypeCount> _buffMaxs{1, 1, 1};
    std::array<float, kTypeCount> _buffSteps{};
    std::array<float, kTypeCount> _buffVals{1, 1, 1};
    std::array<int, kTypeCount> _buffMaxCounts{};
    bool _hasNextBuff = false;
    int _nextBuffIndex = 0;
    float _nextBuffTime = 0;
};

}  // namespace Ostrevan::Ingame::Model
