/*
 * An entry's data id is looked up in the default theme's dictionary to get a trap id, and that id
 * picks the trap table row whose values overwrite the entry. The dictionary is fetched on first
 * need and then kept as a borrowed pointer, so it must outlive the resolver.
 */
#include "mapeditor/units/use_map_unit_data_resolver.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_trap.h"

namespace Ostrevan::Ingame::UseMap {

using Setting::UseMapUnitData;

namespace {

// The off icon of a trap is its idle icon with this letter after it.
constexpr const char* OffIconSuffix = "G";

bool IsResolvedKind(UseMapUnitData::UnitType type) {
    return type == UseMapUnitData::UnitType::Trap || type == UseMapUnitData::UnitType::WaveBase ||
           type == UseMapUnitData::UnitType::DeathFall;
}

}  // namespace

void UseMapUnitDataResolver::UpdateTrapUdiToIdDic() {
    if (_trapUidToIdDic) return;
    _trapUidToIdDic = &DbTheme::instance()->GetDefaultTrapUidToIdDic();
}

// Fetches the dictionary itself, so no earlier call is needed. On failure trapId is 0.
bool UseMapUnitDataResolver::TryGetTrapId(const UseMapUnitData* data, int& trapId) {
    trapId = 0;
    if (!data) return false;
    UpdateTrapUdiToIdDic();
    if (!_trapUidToIdDic) return false;
    const auto found = _trapUidToIdDic->find(UseMapUnitData::GetUnitDataId(data));
    if (found == _trapUidToIdDic->end()) return false;
    trapId = found->second;
    return true;
}

void UseMapUnitDataResolver::InitData(UseMapUnitData* data, Setting::StageMapIO*, bool& hasTrapId, int& trapId) {
    hasTrapId = false;
    trapId = 0;
    if (!data) return;
    UpdateTrapUdiToIdDic();
    // Entries of other kinds keep their own cost, icons and limits and report no trap id.
    if (!_trapUidToIdDic || !IsResolvedKind(data->unitType)) return;
    hasTrapId = TryGetTrapId(data, trapId);
    if (!hasTrapId) return;
    const DbTrap* table = DbTrap::instance();
    const DbTrap::Record* row = table->GetRecord(trapId);
    // An id without a table row still leaves hasTrapId true, with the entry's data untouched.
    if (!row) return;
    const std::string& icon = table->GetStr(row, DbTrap::Str::icon);
    data->iconIdle = icon;
    data->iconOff = icon + OffIconSuffix;
    data->cost = table->GetInt(row, DbTrap::Int::cost);
    data->onGround = table->GetBool(row, DbTrap::Bool::onGround);
    data->onWall = table->GetBool(row, DbTrap::Bool::onWall);
    data->maxCount = table->GetInt(row, DbTrap::Int::maxBuild);
}

// Copies the same six fields that InitData fills, so a field added there must be added here too
// for copies to match.
void UseMapUnitDataResolver::CopyData(UseMapUnitData* unitData, const UseMapUnitData* srcData) {
    if (!unitData || !srcData) return;
    unitData->iconIdle = srcData->iconIdle;
    unitData->iconOff = srcData->iconOff;
    unitData->cost = srcData->cost;
    unitData->onGround = srcData->onGround;
    unitData->onWall = srcData->onWall;
    unitData->maxCount = srcData->maxCount;
}

}  // namespace Ostrevan::Ingame::UseMap
