#pragma once

#include <array>

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/unit_processor.h"

namespace Ostrevan::Ingame::Model {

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
    void CountFromNow(IUnitProcessor* proc) override;
    void Destroy() override;

    void RecvAnimEvent(Setting::AnimEventType type, int paramElem, float floatVal) override;

private:
    static uint32_t SlotBit(ActionType type) { return 1u << static_cast<int>(type); }

    bool CanTakeMotion(ActionType type) const;
    void SetStateFlag(ActionType type, bool onOff);
    void FindPhyCtrl();
    // Tells the owner whether a step has anything to count here, so that it need not ask.
    void SetCounted(uint32_t countedMask);
    // Gives the owner the motion too, so that its step moves it without a visit here.
    void SetPhyCtrl(IUnitProcessor* phyCtrl);

    void MakeAttackKey();
    void OnDeal(int paramElem);
    void OnSummonActionEnd();
    void OnCameraFollow(int paramElem);

    Unit* _owner = nullptr;
    Procs _procs{};
    uint32_t _procMask = 0;     // A bit for each slot of `_procs` that holds a processor.
    uint32_t _countedMask = 0;  // Of those, the slots whose processor is counted each step.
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
