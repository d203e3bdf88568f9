#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/view/units/anim_ev_handler.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// The kinds of action, which are also the slots of a unit's action controller.
enum class ActionType {
    None,
    ZeroUpdate,
    LookTarget,
    LookingTarget,
    Move,
    MoveIntoField,
    Freefall,
    Turn,
    MoveFrontRear,
    LeapAttack,
    Rush,
    TurnAttack,
    Die,
    Airborne,
    Knockback,
    Stun,
    Panic,
    Shock,
    NoMove,
    Size,
};

// One short-lived action of one unit. The unit's action controller keeps one of each type and lets just one of
// them, the phy ctrl, move the unit.
class IUnitProcessor : public View::IAnimEvHandler {
public:
    virtual ActionType GetActionType() const = 0;
    // Who asked for the action, so that a controller can tell whether the running move is its own.
    virtual const void* GetCaller() const = 0;
    // True while the view is not showing this action's animation.
    virtual bool IsBadView() const = 0;
    // Leaves the controller's slot, ends the animation, then destroys the processor.
    virtual void Stop() = 0;
    virtual void ResumePhyCtrl() = 0;
    virtual void PausePhyCtrl() = 0;
    // Asks for the motion back. True when the processor first finishes a stride and then ends by itself.
    virtual bool ResvPausePhyCtrl() = 0;
    // Once a step, on the phy ctrl only.
    virtual void UpdatePhy(float interval) = 0;
    // Once a step, on every processor of the unit that counts every step, and on one that has asked to be counted.
    virtual void CountTimer(float elapsedTime) = 0;
    // False for a processor whose count does nothing until something it hears asks for it.
    virtual bool CountsEveryStep() const { return true; }
    // A new hit of the same lasting effect.
    virtual void Add(const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId) = 0;
    // Lets go of everything and returns to the pool, without telling the controller or the view.
    virtual void Destroy() = 0;

protected:
    ~IUnitProcessor() = default;
};

}  // namespace Ostrevan::Ingame::Model
