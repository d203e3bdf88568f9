#pragma once

#include "engine/math/fixed.h"

namespace Ostrevan::Ingame::Model {

// A leader's summon points. They tick up to the maximum; only a revival or converted play time can lift them above it.
// The amount is fixed-point, so that thousands of small gains add up without drift.
class Sp {
public:
    void Set(int maxSp, float spTick, float spUpAtTick, int initSp);

    int GetMaxSp() const;
    int GetSp() const;
    bool IsOverMax() const { return _canOverMax; }
    bool HasEnoughSp(int sp) const;

    // Negative to spend.
    void AddSp(float sp);
    void SetSpAfterRevival(float sp);
    // Gains what `time` seconds of ticking would give, also past the maximum.
    void ConvertTimeToSp(float time);
    // Fills up and returns the amount added.
    float Recover();

    void PauseTick() { _pauseTick = true; }
    void ResumeTick() { _pauseTick = false; }
    void CountTimer(float elapsedTime);
    void UpdateView(bool myLeaderSp);

private:
    void UpdateSp();
    bool AddTickSp(float elapsedTime);

    Fixed _maxSp;
    float _spTick = 0;
    float _spUpAtTick = 0;
    Fixed _sp;
    float _spRatio = 0;
    bool _onTick = false;
    float _nextTickRestTime = 0;
    bool _pauseTick = false;
    bool _canOverMax = false;
    bool _badView = true;
};

}  // namespace Ostrevan::Ingame::Model
