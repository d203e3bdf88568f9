#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// What makes a unit block the map for other alliances.
class IBarricade {
public:
    virtual BarricadeRange* GetBarricadeRange() const = 0;
    virtual void Destroy() = 0;

protected:
    ~IBarricade() = default;
};

}  // namespace Ostrevan::Ingame::Model
