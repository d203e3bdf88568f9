#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_local_avoidance.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Counts the neighbours on either side of the line to the target, and steps toward the emptier one.
class LocalAvoidance final : public Pooled<LocalAvoidance>, public ILocalAvoidance {
public:
    static constexpr float FloatToler = 0.0001f;

    void SetUnit(Unit* unit);
    void StartAvoid() override;
    bool IsOnAvoiding() const override { return _onAvoiding; }
    void ClearOnAvoiding() override { _onAvoiding = false; }
    void AddForce(const Vec3& forceCenter, float forceRadius) override;
    Vec3 ApplyAvoidDelta(float interval) override;
    void Destroy() override;

private:
    bool WouldLeaveTargetTrap(const Vec3& delta) const;

    Unit* _owner = nullptr;
    bool _onAvoiding = false;
    Vec3 _toLeftXZNorm;
    int _forceDirFactor = 0;  // Neighbours on the right, less those on the left.
    bool _fullOverlap = false;
};

}  // namespace Ostrevan::Ingame::Model
