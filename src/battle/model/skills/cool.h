#pragma once

#include <cstdint>

#include "battle/model/common/pooled.h"

namespace Ostrevan::Ingame::Model {

// The cool-down of a skill or a card. Take one with `Cool::Make(pool)`, then call one of the Init operations.
//
// A skill's own cool-down counts on the steps of its unit's skills (`ticks`): the step on which it ends is worked out
// as it starts, and a step costs it nothing. A card's counts at each step, and is the only kind that is shown.
class Cool : public Pooled<Cool> {
public:
    static constexpr float FloatToler = 1e-4f;

    void InitSkillCool(float maxCool, const uint64_t* ticks);
    void InitGlobalSummonCool(float maxCool);
    void InitSummonCool(int summonIndex, float maxCool, float coolUpRatio);

    void Start();
    // With this much time left.
    void Start(float cool);
    // With another maximum, which holds until the maximum is next worked out.
    void Start(float maxCool, bool forRespawn);
    void StartRandom();
    void ClearCool();
    void ClearForRespawn();

    // Both move a running cool-down by as much as they move its maximum.
    void ApplyAttackSpeed(float attackSpeed);
    void SetCoolUpCount(int upCount);

    void CountTimer(float elapsedTime);
    void UpdateView(bool myTeamSummonCool);

    bool IsOnCool() const { return _ticks ? *_ticks < _endTick : _onCool; }
    bool IsForRespawn() const { return _forRespawn; }
    float GetCool() const;
    float GetCoolRatio() const;
    void Destroy() { ReturnToPool(); }

private:
    void Init(float maxCool, float coolUpRatio, bool canMaxCoolMul, const uint64_t* ticks);
    void UpdateMaxCool();
    // Where the cool counts on ticks: the values above hold for `_startTick`, and the end is worked out anew.
    void Rebase();

    bool _onCool = false;
    float _maxCool = 0;
    float _defaultMaxCool = 0;
    float _defaultCoolUpRatio = 0;
    bool _canMaxCoolMul = false;
    float _maxCoolMul = 1;
    float _maxCoolAdd = 0;
    float _cool = 0;
    float _coolRatio = 0;
    int _summonCoolIndex = 0;  // The card's button; -1 for the cool-down that all cards share.
    bool _forRespawn = false;
    bool _badViewForRespawn = false;
    bool _badView = false;
    const uint64_t* _ticks = nullptr;
    uint64_t _startTick = 0;
    uint64_t _endTick = 0;  // The tick whose count ends it; the largest value for one that never ends.
};

}  // namespace Ostrevan::Ingame::Model
