/*
 * Tracks the units of a group and returns it to its pool once destruction is requested, no lock is
 * held and no unit is left. Each event that can complete these conditions checks them, so the
 * group may be gone when SetDestroyWhenNoUnit, Unlock or RemoveUnit returns. Count changes only
 * set a flag, and UpdateView passes them on.
 */
#include "battle/model/spawn/bldg_group.h"

namespace Ostrevan::Ingame::Model {

void BldgGroup::Init(int maxCount) {
    _destroyWhenNoUnit = false;
    _maxCount = maxCount;
    Clear();
}

void BldgGroup::Clear() {
    _unitIds.clear();
    _lock = nullptr;
    _countDirty = true;
}

void BldgGroup::Destroy() {
    Clear();
    // Forgets the view before resetting it, so that the pooled object keeps no pointer to it.
    if (_counterView) std::exchange(_counterView, nullptr)->Reset();
    ReturnToPool();
}

void BldgGroup::DestroyIfAbandoned() {
    if (_destroyWhenNoUnit && !IsLocked() && _unitIds.empty()) Destroy();
}

void BldgGroup::SetDestroyWhenNoUnit() {
    _destroyWhenNoUnit = true;
    DestroyIfAbandoned();
}

void BldgGroup::Unlock(const void* key) {
    // Only the key that holds the lock can release it.
    if (key != _lock) return;
    _lock = nullptr;
    DestroyIfAbandoned();
}

void BldgGroup::AddUnit(UnitId* id) {
    if (!id) return;
    _unitIds.push_back(id);
    _countDirty = true;
}

void BldgGroup::RemoveUnit(UnitId* id) {
    std::erase(_unitIds, id);
    _countDirty = true;
    DestroyIfAbandoned();
}

void BldgGroup::SetCounterView(View::IDefenseCounter* counterView) {
    _counterView = counterView;
    _countDirty = true;
}

void BldgGroup::UpdateView(float) {
    // Without a view the flag is not consumed, so changes made before one is attached still reach
    // it.
    if (_counterView && std::exchange(_countDirty, false)) _counterView->Set(GetCount(), _maxCount);
}

IBldgGroup* BldgGroupMngr::Make(int maxCount) {
    BldgGroup* group = BldgGroup::Make(_pool);
    group->Init(maxCount);
    return group;
}

}  // namespace Ostrevan::Ingame::Model
