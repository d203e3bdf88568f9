#pragma once

#include "battle/model/units/unit_id.h"
#include "core/linked_list.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
struct DestroyTrapParam;
}

namespace Ostrevan::Ingame::Model {

class Unit;

// A reserved blast over the nine blocks around a point. Each block rolls on its own, and the enemy traps and
// barricades on the winning blocks die.
class DestroyTrap : public LinkedListNode<DestroyTrap> {
public:
    void Set(Unit& unit, const Setting::DestroyTrapParam* destroyTrapParam, const Vec3& pos);
    void Apply();
    void Clear();

private:
    void ShowBlast(int blockX, int blockZ, const Vec3& dir) const;

    UnitId* _makerId = nullptr;
    const Setting::DestroyTrapParam* _destroyTrapParam = nullptr;
    Vec3 _pos{};
};

// Queues the trap blasts of a step and applies them after its hits.
class DestroyTrapMngr {
public:
    void ResvDestroyTrapsAroundLeader(Unit* unit, int paramElem);
    void Apply();
    void ResetMngr();

private:
    LinkedList<DestroyTrap> _list;
    LinkedListNodePool<DestroyTrap> _pool;
};

}  // namespace Ostrevan::Ingame::Model
