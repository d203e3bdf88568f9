/*
 * Fills the trap tooltip from the trap table and hands the buy, level-up and close callbacks on to
 * its level-up part. Widgets that the layout lacks are skipped.
 */
#include "mapeditor/panel/trap_tooltip.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "core/tables/db_trap.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "mapeditor/ui/trap_area.h"
#include "mapeditor/ui/trap_level_up.h"

namespace Ostrevan::Ingame::UseMap {

void TrapTooltip::Set(int trapId, const Setting::UseMapUnitData* useMapUnitData, const Setting::UnitData* unitData,
                      SuccessCallback onBuyComplete, SuccessCallback onLvUpComplete, Callback onClose) {
    // Done before the table check, so the level-up part gets the id and its callbacks even for a
    // trap the table lacks.
    if (trapLevelUp) {
        trapLevelUp->Set(trapId, unitData, std::move(onBuyComplete), std::move(onLvUpComplete), std::move(onClose));
    }
    const DbTrap::Row row(trapId);
    // An id of 0 or below, or one without a row, clears what the last trap left behind, so Set(0)
    // empties the tooltip.
    if (trapId <= 0 || !row) {
        if (_icon) _icon->SetEnabled(false);
        if (_name) _name->SetText("");
        if (_cost) _cost->SetText("");
        if (_desc) _desc->SetText("");
        SetActive(_costRoot, false);
        if (_area) _area->Clear();
        return;
    }
    const DbTrap* table = DbTrap::instance();
    if (_icon) {
        table->SetStrSprite(_icon, row, DbTrap::Str::icon);
        _icon->SetEnabled(true);
    }
    if (_name) _name->SetText(table->GetLocalStr(row, DbTrap::Local::name));
    if (_cost) _cost->SetText(std::to_string(table->GetInt(row, DbTrap::Int::cost)));
    // The cost text is filled in regardless, but its root shows only when the map's unit data has
    // costs on; without that data it is hidden.
    SetActive(_costRoot, useMapUnitData && useMapUnitData->IsCostOn());
    if (_desc) _desc->SetText(table->GetLocalStr(row, DbTrap::Local::description));
    if (_area) _area->Set(trapId);
}

}  // namespace Ostrevan::Ingame::UseMap
