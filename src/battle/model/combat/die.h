#pragma once

#include "battle/model/combat/i_die.h"
#include "battle/model/processors/pooled_processor.h"

namespace Ostrevan::Ingame::Model {

// A unit's death. An ordinary one plays the death animation and removes the unit at its end, a death fall sinks it
// into a hole first, and an instant one removes it at once.
//
// The death's work begins only when it gets the motion, so a unit killed in mid-air drops its orbs where it lands.
class Die final : public PooledProcessor<Die>, public IDie {
public:
    static constexpr float RemoveDelay = 0;
    static constexpr float DeathFallDownTime = 1;
    static constexpr float DeathFallDownHeightMargin = 6.7f;
    static constexpr float RemoveDelayAfterDeathFallEnd = 2.1f;

    void SetUnit(Unit& unit, int dealerTeamId, bool deathFall, bool instant, bool toHideGoldBox);

    bool IsStarted() const override { return _started; }
    bool IsInstant() const override { return _instant; }
    bool IsDeathFall() const override { return _deathFall || _deathFallEnd; }

    ActionType GetActionType() const override { return ActionType::Die; }
    bool IsBadView() const override { return !_started; }
    void ResumePhyCtrl() override;
    void PausePhyCtrl() override {}
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;
    void RecvAnimEvent(Setting::AnimEventType type, int paramElem, float floatVal) override;

private:
    void Release() override;
    void ReportToBattle(Unit& unit) const;
    void StopActing(Unit& unit);
    void StopProcs(IActionCtrl& actionCtrl);
    void DropRewards(Unit& unit) const;
    void RemoveAt(float stepTime);
    void Remove();

    bool _started = false;
    bool _hasRemoveTime = false;
    float _removeTime = 0;  // On the model's clock.
    int _dealerTeamId = 0;
    bool _instant = false;
    bool _deathFall = false;
    bool _deathFallEnd = false;
    float _deathFallDownRestTime = 0;
    float _deathFallDownSpeed = 0;
    bool _toHideGoldBox = false;
};

}  // namespace Ostrevan::Ingame::Model
