#pragma once

#include "battle/model/common/model_fwd.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// A leader's call to its followers, which the player switches on and off.
class IFollowedMode {
public:
    virtual bool IsActivated() const = 0;
    virtual void Activate(bool onOff) = 0;
    virtual Vec3 GetPos() const = 0;
    virtual bool HasSelectingRange() const = 0;
    virtual float GetSelectingRange() const = 0;
    virtual float GetMeetingRange() const = 0;
    virtual float GetMaxAwayRange() const = 0;
    virtual void Destroy() = 0;

protected:
    ~IFollowedMode() = default;
};

}  // namespace Ostrevan::Ingame::Model
