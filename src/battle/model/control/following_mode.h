#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_following_mode.h"
#include "battle/model/units/unit_cache.h"

namespace Ostrevan::Ingame::Model {

// Keeps a unit within reach of its leader, and at the leader's side while the leader calls.
class FollowingMode final : public Pooled<FollowingMode>, public IFollowingMode {
public:
    void SetUnit(Unit* unit, Unit* parent);

    bool TryFollow() override;
    void SetHoldFireOnOff(bool onOff) override { _showHoldFire = onOff; }
    void Destroy() override;

private:
    void ChangeSelected(bool onOff);
    bool Rest();
    bool ContinueFollowMove(const IFollowedMode& mode, float sqrDist);
    bool StartFollowMove(Unit* parent, bool outsideBossRoom);

    Unit* _owner = nullptr;
    UnitCache _parentCache;
    bool _selected = false;  // Answers the call.
    bool _onFollowing = false;
    bool _showHoldFire = false;
};

// Gives units their following modes.
class FollowingModeMngr {
public:
    void MakeCtrl(Unit* unit, Unit* parent);

private:
    LinkedListNodePool<FollowingMode> _pool;
};

}  // namespace Ostrevan::Ingame::Model
