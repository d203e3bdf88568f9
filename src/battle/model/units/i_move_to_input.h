#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/unit_flag.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// The place that the player sent a single unit to.
class IMoveToInput {
public:
    virtual void MoveTo(const Vec3& pos, bool ignoreEnemy) = 0;
    // True while the order keeps the unit busy. Answers only for orders given with the same `ignoreEnemy`.
    virtual bool TryMove(bool ignoreEnemy) = 0;
    virtual void Destroy() = 0;

protected:
    ~IMoveToInput() = default;
};

}  // namespace Ostrevan::Ingame::Model
