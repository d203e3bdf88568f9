#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_followed_mode.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// While it is on, the leader's team moves with its follow stats and gathers round the leader.
class FollowedMode final : public Pooled<FollowedMode>, public IFollowedMode {
public:
    static float GetFollowSpeedScale();

    void SetUnit(Unit* unit);

    bool IsActivated() const override { return _activated; }
    void Activate(bool onOff) override;
    Vec3 GetPos() const override;
    bool HasSelectingRange() const override;
    float GetSelectingRange() const override;
    float GetMeetingRange() const override;
    float GetMaxAwayRange() const override;
    void Destroy() override;

private:
    bool TryActivate(bool onOff);
    void UpdateHoldFire();

    Unit* _owner = nullptr;
    bool _activated = false;
    // How many followers show the hold-fire mark.
    int _noLeaderRandomCountMin = 0;
    int _noLeaderRandomCountMax = 0;
};

// Gives leaders their followed modes.
class FollowedModeMngr {
public:
    void MakeCtrl(Unit* unit);

private:
    LinkedListNodePool<FollowedMode> _pool;
};

}  // namespace Ostrevan::Ingame::Model
