#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// The sweep of a unit's detect arcs. Angles are degrees from the unit's facing.
class IDetectorCtrl {
public:
    virtual bool IsOnCtrl() const = 0;
    // The angle at the unit's last decision.
    virtual float GetLastAngle() const = 0;
    // The angle at the end of this step.
    virtual float GetNextAngle() const = 0;
    virtual void ClearRotationHistory() = 0;
    // Switches the detector off for this long.
    virtual void ResvStart(float delay) = 0;
    virtual void UpdatePhy(float interval) = 0;
    virtual void UpdateView(float timeRatio) = 0;
    virtual void Destroy() = 0;

protected:
    ~IDetectorCtrl() = default;
};

}  // namespace Ostrevan::Ingame::Model
