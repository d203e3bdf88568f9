#pragma once

#include <array>

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/processors/unit_processor.h"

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
    virtual void Destroy() = 0;

protected:
    ~IActionCtrl() = default;
};

// Holds a unit's actions, keeps its state flags in line with them, and turns the events of its clips into model work.
//
// The newest admissible action takes the motion. When the one that has it goes away, a waiting one resumes, in the
// order airborne, knockback, death, stun, panic, no-move; every other kind ends itself on losing the motion.
class ActionCtrl final : public Pooled<ActionCtrl>, public IActionCtrl {
public:
    void SetUnit(Unit* unit, BuffIdMaker* buffIdMaker);

    const Procs& GetProcs() const override { return _procs; }
    IUnitProcessor* GetProc(ActionType type) const override { return _procs[static_cast<size_t>(type)]; }
    IUnitProcessor* GetPhyCtrl() const override { return _phyCtrl; }
    bool IsOn(ActionType type) const override { return GetProc(type) != nullptr; }
    void AddProc(IUnitProcessor* proc) override;
    bool RemoveProc(IUnitProcessor* proc) override;
    void PausePhyCtrl() override;
    bool CanChangePhyCtrl() const override;
    bool ResvPausePhyCtrl() override;
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;
    void Destroy() override;

    void RecvAnimEvent(Setting::AnimEventType type, int paramElem, float floatVal) override;

private:
    static uint32_t SlotBit(ActionType type) { return 1u << static_cast<int>(type); }

    bool CanTakeMotion(ActionType type) const;
    void SetStateFlag(ActionType type, bool onOff);
    void FindPhyCtrl();

    void MakeAttackKey();
    void OnDeal(int paramElem);
    void OnSummonActionEnd();
    void OnCameraFollow(int paramElem);

    Unit* _owner = nullptr;
    Procs _procs{};
    uint32_t _procMask = 0;  // A bit for each slot of `_procs` that holds a processor.
    IUnitProcessor* _phyCtrl = nullptr;
    BuffIdMaker* _buffIdMaker = nullptr;
};

// Gives units their action controllers.
class ActionCtrlMngr {
public:
    explicit ActionCtrlMngr(BuffIdMaker& buffIdMaker) : _buffIdMaker(buffIdMaker) {}

    void MakeCtrl(Unit* unit);

private:
    BuffIdMaker& _buffIdMaker;
    LinkedListNodePool<ActionCtrl> _pool;
};

}  // namespace Ostrevan::Ingame::Model
