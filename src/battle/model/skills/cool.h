#pragma once

#include "battle/model/common/pooled.h"

namespace Ostrevan::Ingame::Model {

// The cool-down of a skill or a card. Take one with `Cool::Make(pool)`, then call one of the Init operations.
class Cool : public Pooled<Cool> {
public:
    static constexpr float FloatToler = 1e-4f;

    void InitSkillCool(float maxCool);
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

    bool IsOnCool() const { return _onCool; }
    bool IsForRespawn() const { return _forRespawn; }
    float GetCool() const { return _cool; }
    float GetCoolRatio() const { return _coolRatio; }
    void Destroy() { ReturnToPool(); }

private:
    void Init(float maxCool, float coolUpRatio, bool canMaxCoolMul);
    void UpdateMaxCool();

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
};

}  // namespace Ostrevan::Ingame::Model
