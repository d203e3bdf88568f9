/*
 * The entry's kind becomes one type bit, which decides the budget a unit is charged to and what it
 * displaces on a block. CanPayCost tests a placement without changing anything, and AddCount does
 * the charging through the counter. Level, trap id and button also live in the counter, so a
 * change made through one maker shows in every maker that shares it. Without a counter, the
 * getters that read it fall back to zero, false or null, and the setters that forward to it do
 * nothing.
 */
#include "mapeditor/units/use_map_unit_maker.h"

#include "battle/setup/records/unit_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "mapeditor/ui/use_map_trap_ctrl_info.h"
#include "mapeditor/units/no_more_trap_range.h"
#include "mapeditor/units/use_map_unit_counter.h"

namespace Ostrevan::Ingame::UseMap {

using Setting::UseMapUnitData;

namespace {

// The type bit of each editor data kind, by the kind's value.
constexpr int TypeOfKind[] = {
    UseMapUnitMaker::Type_Trap,   UseMapUnitMaker::Type_WyvelSelector, UseMapUnitMaker::Type_WaveBase,
    UseMapUnitMaker::Type_Ground, UseMapUnitMaker::Type_DeathFall,     UseMapUnitMaker::Type_None,
    UseMapUnitMaker::Type_Castle, UseMapUnitMaker::Type_Hero,
};

// (cos, sin) of each quarter-turn count.
constexpr int TurnCos[UseMapUnitMaker::RotationCount] = {1, 0, -1, 0};
constexpr int TurnSin[UseMapUnitMaker::RotationCount] = {0, 1, 0, -1};

}  // namespace

UseMapUnitMaker::UseMapUnitMaker(UseMapUnitData* data, UseMapUnitCounter* counter, int noMoreTrapCounterIndex)
    : _data(data),
      _ingameData(UseMapUnitData::GetUnitData(data)),
      _unitType(ReadUnitType(data)),
      _noMoreTrapCounterIndex(noMoreTrapCounterIndex),
      _counter(counter),
      _ctrlInfo(std::make_unique<UseMapTrapCtrlInfo>(data, counter ? counter->GetLevelUpInfo() : nullptr)) {
    MakeNoMoreTrapRanges(data);
}

UseMapUnitMaker::~UseMapUnitMaker() = default;

int UseMapUnitMaker::ReadUnitType(const UseMapUnitData* data) {
    if (!data) return Type_None;
    const int kind = static_cast<int>(data->unitType);
    // The table covers kinds 0 to 7; anything outside becomes Type_None, which matches no mask.
    // Kind 3, for example, gives Type_Ground, whose value is 4.
    if (kind < 0 || kind >= static_cast<int>(std::size(TypeOfKind))) return Type_None;
    return TypeOfKind[kind];
}

int UseMapUnitMaker::GetUnitDataId() const {
    return _ingameData ? _ingameData->id : -1;
}

bool UseMapUnitMaker::NoDestroy() const {
    return _data && _data->noDestroy;
}

int UseMapUnitMaker::GetLevel() const {
    return _counter ? _counter->GetLevel() : 0;
}
int UseMapUnitMaker::GetTrapId() const {
    return _counter ? _counter->GetTrapId() : 0;
}
bool UseMapUnitMaker::HasTrap() const {
    return _counter && _counter->HasTrap();
}
TrapButton* UseMapUnitMaker::GetButton() const {
    return _counter ? _counter->GetButton() : nullptr;
}
UseMapTrapName* UseMapUnitMaker::GetTrapName() const {
    return _counter ? _counter->GetTrapName() : nullptr;
}

void UseMapUnitMaker::SetTrapId(int trapId) {
    if (_counter) _counter->SetTrapId(trapId);
}

void UseMapUnitMaker::SetLevel(int level, bool canLevelUp) {
    if (_counter) _counter->SetLevel(level, canLevelUp);
}

void UseMapUnitMaker::SetHasNextLevel(bool onOff) {
    if (_counter) _counter->SetHasNextLevel(onOff);
}

void UseMapUnitMaker::SetHasTrap(bool onOff) {
    if (_counter) _counter->SetHasTrap(onOff);
}

void UseMapUnitMaker::ShowButton(bool onOff, bool grey) {
    if (_counter) _counter->ShowButton(onOff, grey);
}

int UseMapUnitMaker::GetCost() const {
    return _data ? _data->cost : 0;
}

// Gives the cost only when asked about the budget this unit draws on: a trap costing 30 returns 30
// for false and 0 for true.
int UseMapUnitMaker::GetCost(bool isOfTerrainCost) const {
    return IsUnitType(TypeMask_OfTerrainCost) == isOfTerrainCost ? GetCost() : 0;
}

const NoMoreTrapRange* UseMapUnitMaker::GetNoMoreTrapRange(int rotationCount) const {
    if (!_noMoreTrapRanges) return nullptr;
    // The remainder of a negative count is negative or zero in C++, so four is added before the
    // second remainder: -1 becomes 3, and 5 becomes 1.
    const int index = (rotationCount % RotationCount + RotationCount) % RotationCount;
    return (*_noMoreTrapRanges)[static_cast<size_t>(index)].get();
}

void UseMapUnitMaker::AddCount(int add) {
    if (!_counter) return;
    _counter->AddCount(IsUnitType(TypeMask_OfTerrainCost), GetCost(), add);
}

// Both are charged to the same budget: ground to the terrain budget, everything else to the trap budget.
bool UseMapUnitMaker::IsOfSameCost(const UseMapUnitMaker* other) const {
    return IsUnitType(TypeMask_OfTerrainCost) == other->IsUnitType(TypeMask_OfTerrainCost);
}

// Replaced units give their cost back only if they draw on the same budget. Take a death fall
// costing 50 put over ground costing 30 that carries a trap costing 20: the death fall is terrain
// but is paid from the trap budget, so only the trap's 20 is refunded and 30 is tested.
bool UseMapUnitMaker::CanPayCost(const UseMapUnitMaker* oldTerrainUnitMaker,
                                 const UseMapUnitMaker* oldAttachedUnitMaker, bool& costOver,
                                 bool& maxCountOver) const {
    costOver = false;
    maxCountOver = false;
    if (!_counter) return false;
    int refund = 0;
    if (IsUnitType(TypeMask_Terrain)) {
        // Replacing a unit of this same maker needs no further cost or count, so it passes even at
        // the maximum.
        if (oldTerrainUnitMaker == this) return true;
        if (oldTerrainUnitMaker && IsOfSameCost(oldTerrainUnitMaker)) refund += oldTerrainUnitMaker->GetCost();
        if (oldAttachedUnitMaker && IsOfSameCost(oldAttachedUnitMaker)) refund += oldAttachedUnitMaker->GetCost();
    } else {
        // A piece that is not terrain leaves the terrain under it in place, so only the attached
        // unit counts as replaced.
        if (oldAttachedUnitMaker == this) return true;
        if (oldAttachedUnitMaker && IsOfSameCost(oldAttachedUnitMaker)) refund += oldAttachedUnitMaker->GetCost();
    }
    return _counter->CanAddCost(IsUnitType(TypeMask_OfTerrainCost), GetCost() - refund, costOver, maxCountOver);
}

// Sets this maker's link only, so each maker of a ring needs its own call. Null removes the link.
void UseMapUnitMaker::SetRotatedMaker(UseMapUnitMaker* maker) {
    _rotatedMaker = maker;
    _ctrlInfo->SetRotatedMaker(maker != nullptr, _data);
}

void UseMapUnitMaker::SetChangedMaker(UseMapUnitMaker* maker) {
    _changedMaker = maker;
    _ctrlInfo->SetChangedMaker(maker != nullptr);
}

void UseMapUnitMaker::MakeNoMoreTrapRanges(const UseMapUnitData* data) {
    if (!data || data->noMoreTrapRange.empty()) return;
    _noMoreTrapRanges = std::make_unique<std::array<std::unique_ptr<NoMoreTrapRange>, RotationCount>>();
    auto& ranges = *_noMoreTrapRanges;
    for (int count = 0; count < RotationCount; ++count)
        ranges[static_cast<size_t>(count)] =
            NoMoreTrapRange::Make(data->noMoreTrapRange, TurnCos[count], TurnSin[count]);
    // Each turn is compared with the lower turns and stops at the first match. Sources that are
    // themselves duplicates are skipped, so a match refers to a first occurrence and not to
    // another copy: if turn 2 equals turn 0 and turn 3 equals turn 1, they are matched with 0 and
    // 1.
    for (int count = 1; count < RotationCount; ++count) {
        NoMoreTrapRange* range = ranges[static_cast<size_t>(count)].get();
        if (!range) continue;
        for (int lower = 0; lower < count; ++lower) {
            const NoMoreTrapRange* src = ranges[static_cast<size_t>(lower)].get();
            if (!src || src->IsDuplicated()) continue;
            if (range->UpdateDuplicated(src, lower)) break;
        }
    }
}

}  // namespace Ostrevan::Ingame::UseMap
