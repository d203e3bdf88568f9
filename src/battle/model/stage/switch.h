#pragma once

#include <optional>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/unit_cache.h"
#include "core/linked_list.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// A lever or gold box that the leader presses with the attack button. It either toggles or is used up.
class Switch : public LinkedListNode<Switch> {
public:
    // A locked switch opens when its unit learns of enemies.
    void Set(Unit* switchUnit, bool locked);
    void Clear();

    // A used-up switch lives on while it has a message to show.
    bool IsAlive() const { return _alive || _lockMsgData; }
    bool IsGoldBox(int worldMask) const { return _isGoldBox && (_worldMask & worldMask); }
    bool IsInSwitchRange(const Unit* unit) const;
    // Where the unit of a switch that can still be pressed stands; none for a used-up one.
    std::optional<Vec3> GetSpot() const;
    // Where what it opens stands while it is shut, as the gate of a crystal.
    void CollectOpenedSpots(std::vector<Vec3>& spots) const;
    bool IsGoldBox() const { return _isGoldBox; }

    void CountTimer(float elapsedTime);
    void UpdateView(const Unit* myLeader);
    // Whether the switch reacted, if only with its message.
    bool TryPressSwitch(Unit* pressUnit);

private:
    Unit* GetLivingUnit();
    bool CanShowMessageTo(const Unit* pressUnit) const;
    void Press(Unit* switchUnit, Unit* pressUnit);

    UnitCache _switchUnitCache;
    const Setting::SwitchViewData* _lockMsgData = nullptr;
    bool _alive = false;
    bool _isGoldBox = false;
    int _worldMask = 0;
    Vec3 _switchPos{};
    float _switchRadius = 0;
    bool _locked = false;
    bool _detected = false;
    bool _onOff = false;
    bool _onCool = false;
    float _restCool = 0;
    bool _onLockedMsg = false;
    float _restLockedMsgTime = 0;
    bool _destroyed = false;
};

// The switches of a battle, in the order they were placed.
class SwitchMngr {
public:
    void MakeSwitch(Unit* switchUnit, bool locked);
    void ResetMngr();
    void CountTimer(float elapsedTime);
    void UpdateView(const Unit* myLeader);
    // Presses one switch at most.
    bool TryPressSwitch(Unit* pressUnit);
    void KillGoldBoxs(int worldMask);
    // Where the gold boxes, or the other switches, that can still be pressed stand, and what those switches open.
    void CollectSpots(bool goldBoxes, std::vector<Vec3>& spots) const;
    // Where the switches that can still be pressed stand, but the gold boxes, without what they open.
    void CollectPressSpots(std::vector<Vec3>& spots) const;

private:
    LinkedList<Switch> _list;
    LinkedListNodePool<Switch> _pool;
};

}  // namespace Ostrevan::Ingame::Model
