#pragma once

#include <array>

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/unit_processor.h"

namespace Ostrevan::Ingame::Model {

// A unit's running actions, one of each type at most.
class IActionCtrl : public View::IAnimEvHandler {
public:
    using Procs = std::array<IUnitProcessor*, static_cast<size_t>(ActionType::Size)>;

    virtual const Procs& GetProcs() const = 0;
    virtual IUnitProcessor* GetProc(ActionType type) const = 0;
    // The one processor that moves the unit, or none.
    virtual IUnitProcessor* GetPhyCtrl() const = 0;
    virtual bool IsOn(ActionType type) const = 0;
    // Takes the processor over. A dying unit destroys any but a death at once.
    virtual void AddProc(IUnitProcessor* proc) = 0;
    // For a processor that ends itself; it is not destroyed here. False when it is not held.
    virtual bool RemoveProc(IUnitProcessor* proc) = 0;
    virtual void PausePhyCtrl() = 0;
    // Whether a decision may start a new motion.
    virtual bool CanChangePhyCtrl() const = 0;
    // Asks the motion to end at its next safe point; true when it will.
    virtual bool ResvPausePhyCtrl() = 0;
    virtual void UpdatePhy(float interval) = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    // Has a held processor that does not count every step counted from now on.
    virtual void CountFromNow(IUnitProcessor* proc) = 0;
    virtual void Destroy() = 0;

protected:
    ~IActionCtrl() = default;
};

}  // namespace Ostrevan::Ingame::Model
