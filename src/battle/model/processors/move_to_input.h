/*
 * Declares the holder of a unit's latest move order, which MoveTo overwrites and TryMove drops on
 * arrival.
 */
#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_move_to_input.h"
#include "battle/model/units/unit_flag.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Turns the order into a walk whenever the unit's decision asks.
class MoveToInput final : public Pooled<MoveToInput>, public IMoveToInput {
public:
    // Square of 0.05, compared with a squared distance on the ground plane.
    static constexpr float MaxMoveEndDistSqr = 0.0025f;
    // Any one of these flags holds the order back without dropping it.
    static constexpr uint64_t NoMoveMask =
        UnitFlag::State_OutOfControl | UnitFlag::State_UnmovableAir | UnitFlag::Inborn_NoMove;

    void SetUnit(Unit* unit);
    void MoveTo(const Vec3& pos, bool ignoreEnemy) override;
    bool TryMove(bool ignoreEnemy) override;
    void Destroy() override;

private:
    Unit* _owner = nullptr;
    Vec3 _dstPos;
    bool _hasDst = false;
    // Set by a new order, so that a walk to the former goal is replaced.
    bool _dstDirty = false;
    bool _ignoreEnemy = false;
};

}  // namespace Ostrevan::Ingame::Model
