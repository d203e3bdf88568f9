/*
 * Keeps the ordered list of a squad's units and the record that each unit carries about its place
 * in it. Add and Remove change the list, but removal only empties a slot; UpdateMembers later
 * closes the gaps and renumbers. Two flags mark stale data, so that the list and the joined count
 * are rebuilt only when needed. The list also keeps the selection effects in step with its units
 * while this squad is the selected one.
 */
#include "battle/model/squads/squad_member_list.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "battle/model/common/model_handler.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/view/hud/defense_hud.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

namespace {

ISquadMember* MemberOf(const UnitCache& cache) {
    Unit* unit = cache.GetUnit();
    return unit ? unit->GetSquadMember() : nullptr;
}

void Release(UnitCache& cache) {
    // The record is reached through the cached unit, so it has to go before the cache is cleared.
    if (ISquadMember* member = MemberOf(cache)) member->Destroy();
    cache.Clear();
}

}  // namespace

void SquadMember::SetUnit(Unit* unit) {
    // Links both ways; Destroy undoes both sides before the record returns to the pool.
    _owner = unit;
    unit->SetSquadMember(this);
}

void SquadMember::Clear() {
    _index = 0;
    _joined = false;
    _badNextAction = false;
}

void SquadMember::Destroy() {
    if (_owner) std::exchange(_owner, nullptr)->SetSquadMember(nullptr);
    ReturnToPool();
}

Unit* SquadMemberList::Add(UnitId* unitId, const UnitCache& squadSpawnerCache) {
    Unit* unit = ModelHandler::instance()->GetUnit(unitId);
    if (!unit) return nullptr;

    // A unit that already carries a record keeps it, wiped and renumbered below.
    if (!unit->GetSquadMember()) SquadMember::Make(*_squadMemberPool)->SetUnit(unit);
    unit->GetSquadMember()->Clear();
    // The count is read before the unit is appended, so it equals the new unit's index.
    unit->GetSquadMember()->SetMemberIndex(GetCount());
    _unitCaches.emplace_back().SetUnit(unit);

    UpdateSelectedFxs();
    ShowCount(squadSpawnerCache);
    return unit;
}

// The other members keep their indexes for now. After member 1 of four is removed, the count stays
// 4 until UpdateMembers turns 0, 2, 3 into 0, 1, 2.
void SquadMemberList::Remove(const UnitId* unitId) {
    if (!unitId) return;
    bool found = false;
    for (UnitCache& cache : _unitCaches | std::views::reverse) {
        if (cache.GetUnitId() != unitId) continue;
        Release(cache);
        found = true;
    }
    if (!found) return;
    _badJoinedCount = _badMembers = true;
    UpdateSelectedFxs();
}

void SquadMemberList::UpdateMembers(const UnitCache& squadSpawnerCache) {
    // Called several times a step, so it returns at once unless a removal has set the flag.
    if (!std::exchange(_badMembers, false)) return;
    std::erase_if(_unitCaches, [](const UnitCache& cache) { return !cache.GetUnit(); });
    for (int i = 0; i < GetCount(); ++i) {
        if (ISquadMember* member = MemberOf(_unitCaches[i])) member->SetMemberIndex(i);
    }
    // The units that left may have been joined, so the count is taken afresh.
    SetBadJoinedCount();
    UpdateJoinedCount();
    ShowCount(squadSpawnerCache);
}

void SquadMemberList::Clear() {
    for (UnitCache& cache : _unitCaches | std::views::reverse) Release(cache);
    _unitCaches.clear();
    _joinedCount = 0;
    _badJoinedCount = _badMembers = false;
    UpdateSelectedFxs();
}

Unit* SquadMemberList::GetUnit(int index) const {
    return index >= 0 && index < GetCount() ? _unitCaches[index].GetUnit() : nullptr;
}

void SquadMemberList::UpdateJoinedCount() {
    // Counts again only after something has marked the number stale.
    if (!std::exchange(_badJoinedCount, false)) return;
    _joinedCount = static_cast<int>(std::ranges::count_if(_unitCaches, [](const UnitCache& cache) {
        const ISquadMember* member = MemberOf(cache);
        return member && member->IsJoined();
    }));
}

int SquadMemberList::GetJoinedCount() {
    UpdateJoinedCount();
    return _joinedCount;
}

void SquadMemberList::ShowSelectedFxs(View::IDefenseInputMngr* inputMngr) {
    if (!inputMngr) return;
    // Set before the update, which drops an input manager whose selected key is not this list.
    inputMngr->SetSelectedSquadKey(this);
    _inputMngr = inputMngr;
    UpdateSelectedFxs();
}

void SquadMemberList::UpdateSelectedFxs() {
    if (_inputMngr && _inputMngr->GetSelectedSquadKey() != this) _inputMngr = nullptr;
    if (!_inputMngr) return;
    // Effects are shown by index and indexes shift, so the old ones are hidden before any are
    // drawn anew.
    _inputMngr->HideSelectedFxs(this);
    for (int i = 0; i < GetCount(); ++i) {
        if (Unit* unit = GetUnit(i)) _inputMngr->ShowSelectedFx(i, unit->GetView()->GetUnitViewData()->target);
    }
}

void SquadMemberList::ShowCount(const UnitCache& squadSpawnerCache) const {
    // A squad without a building, or whose building is gone, has nowhere to show the count.
    if (Unit* building = squadSpawnerCache.GetUnit()) building->GetView()->SetCountInSummonTimer(GetCount());
}

}  // namespace Ostrevan::Ingame::Model
