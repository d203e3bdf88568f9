/*
 * Declares the roaming of a group member and the manager that pools it. A unit roams from SetUnit
 * on, and _onRoaming can go false while the object is still attached to its unit.
 */
#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_roaming.h"
#include "battle/model/units/unit_cache.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Makes a monster trail its group's leader at a fixed offset.
class GroupRoaming final : public Pooled<GroupRoaming>, public IRoaming {
public:
    static constexpr float FloatToler = 1e-4f;
    // Keeps the divisor of the speed scale above zero, even for a unit that stands on its leader.
    static constexpr float MinFollowRange = 0.5f;
    static constexpr float MaxMoveSpeedScale = 2;

    void SetUnit(Unit* unit, Unit* groupLeader, bool isGuard);

    bool IsOnRoaming() const override { return _onRoaming; }
    // Roaming begins at once in SetUnit, so a delay has no effect.
    void ResvStart(float) override {}
    bool TryContinueRoaming() override;
    void UpdatePhy(float interval) override;
    void LeaderMeetsBoss() override;
    void Destroy() override;

private:
    Unit* _owner = nullptr;
    UnitCache _groupLeader;
    bool _isGuard = false;
    bool _onRoaming = false;
    bool _hasFollowOffset = false;
    Vec3 _followOffset{};
    // Both the length of _followOffset and the distance at which the unit moves at normal speed.
    float _followRange = 0;
};

// Makes monsters roam with their groups.
class GroupRoamingMngr {
public:
    void MakeCtrl(Unit* unit, Unit* groupLeader, bool isGuard);

private:
    LinkedListNodePool<GroupRoaming> _pool;
};

}  // namespace Ostrevan::Ingame::Model
