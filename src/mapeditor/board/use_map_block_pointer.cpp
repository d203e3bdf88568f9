/*
 * Keeps the tutorial's target cell up to date. Unit changes only mark the pointer stale;
 * UpdateView then searches again and hands the node to the setting mode. The search takes the
 * current palette maker, walks the stage's candidate cells in their listed order and returns the
 * first that is free and accepts the maker.
 */
#include "mapeditor/board/use_map_block_pointer.h"

#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "engine/scene/node.h"
#include "mapeditor/board/board_overlay_stale.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/ui/use_map_trap_mode.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_mngr.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapBlockPointer::HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI*, IUseMapUnitMakerUI*, bool) {
    if (StaleOverlays(changeType) & Stale_Pointer) SetBadPointer();
}

bool UseMapBlockPointer::PopBadPointer() {
    return PopStale(_badPointer);
}

void UseMapBlockPointer::UpdateView(MapSettingMode* mapSettingMode) {
    // Outside the tutorial the flag is left set, so the search is still due when the tutorial is
    // on.
    if (!_badPointer || !mapSettingMode || !mapSettingMode->IsOnMapTutorial()) return;
    _badPointer = false;
    // The result is handed over even when it is null, which replaces an earlier target once no
    // cell fits.
    mapSettingMode->SetNextAllocableBlock(GetNextAllocableBlockTr());
}

UseMapBlockPointerImpl::UseMapBlockPointerImpl(Setting::UseMapSettingData* settingData, UseMapUnitMngr* unitMngr,
                                               UseMapTrapMode* modeCtrl, UseMapBlockArr* blockArr, UseMapBlockGeo* geo)
    : _settingData(settingData), _unitMngr(unitMngr), _modeCtrl(modeCtrl), _blockArr(blockArr), _geo(geo) {}

Node* UseMapBlockPointerImpl::GetNextAllocableBlockTr() {
    // While a unit is in hand or has its popup open, there is no next cell to point at.
    if (_unitMngr && (_unitMngr->GetPopupUnit() || _unitMngr->GetDraggingUnit())) return nullptr;
    const UseMapUnitMaker* maker = _modeCtrl ? _modeCtrl->GetModeMaker() : nullptr;
    if (!maker || !_settingData) return nullptr;
    bool forGround = maker->IsUnitType(UseMapUnitMaker::Type_Ground);
    const std::vector<Setting::UseMapSettingData::Block>& candidates =
        forGround ? _settingData->groundableBlocks : _settingData->trapableBlocks;
    for (const Setting::UseMapSettingData::Block& candidate : candidates) {
        if (Node* tr = GetAllocableBlockTr(maker, candidate.idX, candidate.idZ, forGround)) return tr;
    }
    // Only makers that are not of the ground type fall back on the initial trap places, whose
    // world positions must first be turned into cells.
    if (forGround || !_geo) return nullptr;
    for (const Setting::UseMapSettingData::TrapPrefabPos& initTrap : _settingData->initTraps) {
        if (!initTrap.prefab || !initTrap.pos) continue;
        int blockX = 0;
        int blockZ = 0;
        // A position below the grid's lower edge gives a negative id, for which no block is found,
        // so the entry is skipped.
        _geo->GetBlockIdForPos(initTrap.pos->Position(), blockX, blockZ);
        if (Node* tr = GetAllocableBlockTr(maker, blockX, blockZ, false)) return tr;
    }
    return nullptr;
}

Node* UseMapBlockPointerImpl::GetAllocableBlockTr(const UseMapUnitMaker* unitMaker, int blockX, int blockZ,
                                                  bool forGround) const {
    const UseMapBlock* block = _blockArr ? _blockArr->GetBlock(blockX, blockZ) : nullptr;
    if (!block) return nullptr;
    // Occupancy depends on the kind: a ground maker is stopped by a terrain unit but not by an
    // attached one, any other maker the other way round.
    if (forGround ? block->GetTerrainUnit() != nullptr : block->GetAttachedUnit() != nullptr) return nullptr;
    if (!block->CanBeAllocTo(unitMaker, false)) return nullptr;
    const Setting::MapBlockSetting* blockData = block->GetBlockData();
    return blockData ? blockData->node() : nullptr;
}

}  // namespace Ostrevan::Ingame::UseMap
