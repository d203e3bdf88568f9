#pragma once

#include "battle/setup/records/anim_event_type.h"

namespace Ostrevan::Ingame::View {

// The model's side of a unit's clip events.
class IAnimEvHandler {
public:
    virtual void RecvAnimEvent(Setting::AnimEventType type, int paramElem, float floatVal) = 0;

protected:
    ~IAnimEvHandler() = default;
};

}  // namespace Ostrevan::Ingame::View
