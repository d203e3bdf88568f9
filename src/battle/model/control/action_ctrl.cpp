/*
 * Keeps at most one processor for each action type and lets one of them, `_phyCtrl`, move the
 * unit. AddProc fills a slot and hands over the motion if the new kind may have it; RemoveProc
 * empties a slot and, if the motion goes with it, has FindPhyCtrl resume a waiting one. Both
 * change the masks and the owner's state flag along with the slot, since CountTimer goes by the
 * masks.
 */
#include "battle/model/control/action_ctrl.h"

#include <bit>
#include <ranges>

#include "battle/model/units/unit.h"
#include "battle/view/units/anim_event_recver.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr ActionType PhyCtrlPriorityOrder[] = {ActionType::Airborne, ActionType::Knockback, ActionType::Die,
                                               ActionType::Stun,     ActionType::Panic,     ActionType::NoMove};

uint64_t StateFlagOf(ActionType type) {
    switch (type) {
        case ActionType::Freefall: return UnitFlag::State_Freefall;
        case ActionType::MoveFrontRear: return UnitFlag::State_MoveFrontRear;
        case ActionType::LeapAttack: return UnitFlag::State_LeapAttack;
        case ActionType::Rush: return UnitFlag::State_Rush;
        case ActionType::Die: return UnitFlag::State_Die;
        case ActionType::Airborne: return UnitFlag::State_Airborne;
        case ActionType::Knockback: return UnitFlag::State_Knockback;
        case ActionType::Stun: return UnitFlag::State_Stun;
        case ActionType::Panic: return UnitFlag::State_Panic;
        case ActionType::Shock: return UnitFlag::State_Shock;
        case ActionType::NoMove: return UnitFlag::State_NoMove;
        default: return 0;
    }
}

}  // namespace

void ActionCtrl::SetUnit(Unit* unit, BuffIdMaker* buffIdMaker) {
    _owner = unit;
    _buffIdMaker = buffIdMaker;
    unit->SetActionCtrl(this);
    unit->GetView()->GetAnim()->GetEvRecver()->SetModelHandler(this);
}

void ActionCtrl::AddProc(IUnitProcessor* proc) {
    if (!proc) return;
    const ActionType type = proc->GetActionType();
    // The processor belongs to the controller from this call on, so one that a dead unit refuses
    // has to be destroyed here. A further death is let through and replaces the first.
    if (IsOn(ActionType::Die) && type != ActionType::Die) {
        proc->Destroy();
        return;
    }

    _procMask |= SlotBit(type);
    SetCounted(proc->CountsEveryStep() ? _countedMask | SlotBit(type) : _countedMask & ~SlotBit(type));
    // The newcomer is in its slot before the old one is destroyed. Should that one call RemoveProc
    // on its way out, the slot no longer matches, and the newcomer's bits and flag stay.
    if (IUnitProcessor* replaced = std::exchange(_procs[static_cast<size_t>(type)], proc)) {
        if (replaced == _phyCtrl) SetPhyCtrl(nullptr);
        replaced->Destroy();
    }
    SetStateFlag(type, true);
    if (!CanTakeMotion(type)) return;

    // A motion ends itself when paused, which may already resume the newcomer: processors bear a second resume.
    if (_phyCtrl) _phyCtrl->PausePhyCtrl();
    SetPhyCtrl(proc);
    proc->ResumePhyCtrl();
}

// Decides whether a new action moves the unit at once or just sits in its slot. A stun that comes
// during a knockback waits, its flag already on, until the knockback is removed; a no-move waits
// for a stun or panic as well.
bool ActionCtrl::CanTakeMotion(ActionType type) const {
    const bool thrown = IsOn(ActionType::Airborne) || IsOn(ActionType::Knockback);
    switch (type) {
        case ActionType::Die:
        case ActionType::Stun:
        case ActionType::Panic: return !thrown;
        case ActionType::Shock: return false;
        case ActionType::NoMove: return !thrown && !IsOn(ActionType::Stun) && !IsOn(ActionType::Panic);
        default: return true;
    }
}

bool ActionCtrl::RemoveProc(IUnitProcessor* proc) {
    if (!proc) return false;
    const ActionType type = proc->GetActionType();
    if (GetProc(type) != proc) return false;

    _procs[static_cast<size_t>(type)] = nullptr;
    _procMask &= ~SlotBit(type);
    SetCounted(_countedMask & ~SlotBit(type));
    SetStateFlag(type, false);
    if (proc == _phyCtrl) {
        SetPhyCtrl(nullptr);
        FindPhyCtrl();
    }
    return true;
}

void ActionCtrl::SetStateFlag(ActionType type, bool onOff) {
    if (_owner) _owner->SetFlag(StateFlagOf(type), onOff);
}

void ActionCtrl::FindPhyCtrl() {
    if (!_owner || _phyCtrl) return;
    for (ActionType type : PhyCtrlPriorityOrder) {
        if (!IsOn(type)) continue;
        SetPhyCtrl(GetProc(type));
        _phyCtrl->ResumePhyCtrl();
        return;
    }
}

void ActionCtrl::PausePhyCtrl() {
    if (!_phyCtrl) return;
    IUnitProcessor* paused = _phyCtrl;
    // The motion is given up before the pause, so a processor that removes itself there does not
    // start a second search from RemoveProc. One that stays in its slot may be picked again below
    // if its kind can wait.
    SetPhyCtrl(nullptr);
    paused->PausePhyCtrl();
    FindPhyCtrl();
}

bool ActionCtrl::CanChangePhyCtrl() const {
    if (!_owner || _owner->IsFlagOn(UnitFlag::State_Summoning)) return false;
    if (!_phyCtrl) return true;
    const ActionType type = _phyCtrl->GetActionType();
    // Goes by the order of the ActionType values: a motion from Die through Panic is not
    // displaced, so the place of a new value in that enum decides its answer here.
    return type < ActionType::Die || type > ActionType::Panic;
}

bool ActionCtrl::ResvPausePhyCtrl() {
    return _phyCtrl && _phyCtrl->ResvPausePhyCtrl();
}

void ActionCtrl::UpdatePhy(float interval) {
    if (_phyCtrl) _phyCtrl->UpdatePhy(interval);
}

// The last slot first. A processor may end itself or others on its turn, or have another counted, so the slots are
// looked at afresh each time.
void ActionCtrl::CountTimer(float elapsedTime) {
    uint32_t below = SlotBit(ActionType::Size) - 1;
    while (const uint32_t held = _procMask & _countedMask & below) {
        // With slots 1, 4 and 7 counted, the first turn picks 7 and leaves `below` at 127, the
        // next picks 4 and leaves 15. An action added above the current slot waits for the next
        // call; one added below it still gets its turn.
        const int slot = std::bit_width(held) - 1;
        below = (1u << slot) - 1;
        _procs[slot]->CountTimer(elapsedTime);
    }
}

void ActionCtrl::CountFromNow(IUnitProcessor* proc) {
    if (proc && GetProc(proc->GetActionType()) == proc) SetCounted(_countedMask | SlotBit(proc->GetActionType()));
}

void ActionCtrl::SetPhyCtrl(IUnitProcessor* phyCtrl) {
    _phyCtrl = phyCtrl;
    if (_owner) _owner->SetPhyCtrl(phyCtrl);
}

void ActionCtrl::SetCounted(uint32_t countedMask) {
    _countedMask = countedMask;
    if (_owner) _owner->SetActionsCounted(countedMask != 0);
}

void ActionCtrl::Destroy() {
    _buffIdMaker = nullptr;
    _countedMask = 0;
    // With no owner, SetStateFlag and FindPhyCtrl do nothing, so the processors destroyed below
    // cannot resume one another.
    if (_owner) std::exchange(_owner, nullptr)->SetActionCtrl(nullptr);
    SetPhyCtrl(nullptr);
    for (IUnitProcessor*& proc : _procs | std::views::reverse) {
        if (proc) std::exchange(proc, nullptr)->Destroy();
    }
    _procMask = 0;
    ReturnToPool();
}

void ActionCtrlMngr::MakeCtrl(Unit* unit) {
    if (unit) ActionCtrl::Make(_pool)->SetUnit(unit, &_buffIdMaker);
}

}  // namespace Ostrevan::Ingame::Model
