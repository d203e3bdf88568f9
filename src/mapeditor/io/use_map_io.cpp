/*
 * Turns the stage's blocks into text counted from the pivot, decides which stored map can be read,
 * and marks the blocks that the player may change. The string writers get the pivot's block from
 * GetPivotBlock and leave the wording to the MapSetting. InitPivot has to run while the wave base
 * still stands at its authored place, because the pivot is made once and then kept.
 * SetNoChangeByUser works in layers: it locks everything, frees the listed blocks, then reopens
 * the boss room.
 */
#include "mapeditor/io/use_map_io.h"

#include <algorithm>
#include <functional>

#include "battle/setup/records/map_setting.h"
#include "core/trap_pos_text.h"
#include "player/custom_map.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::MapBlockSetting;
using Setting::MapSetting;
using Setting::UseMapSettingData;

// Locks every block against one kind of change, then frees the listed ones; with no list, or none of its blocks in
// the grid, everything stays free. Answers whether the lock was set.
bool LockAllBut(MapSetting& mapSetting, const std::vector<UseMapSettingData::Block>& freeBlocks,
                void (MapSetting::*lockAll)(bool), void (MapBlockSetting::*lock)(bool),
                const std::function<void()>& beforeFreeing) {
    const bool anyInGrid = std::ranges::any_of(freeBlocks, [&](const UseMapSettingData::Block& block) {
        return mapSetting.GetBlock(block.idX, block.idZ) != nullptr;
    });
    if (!anyInGrid) {
        (mapSetting.*lockAll)(false);
        return false;
    }
    (mapSetting.*lockAll)(true);
    // Has to follow the lock on all blocks, which would otherwise take back whatever this callback
    // frees.
    if (beforeFreeing) beforeFreeing();
    for (const UseMapSettingData::Block& free : freeBlocks) {
        if (MapBlockSetting* block = mapSetting.GetBlock(free.idX, free.idZ)) (block->*lock)(false);
    }
    return true;
}

}  // namespace

bool UseMapIO::IsValidRotationCount(int rotationCount) {
    // Both ends pass, so with turns of 0 to 3 a stored 3 is valid while -1 and 4 are not.
    return rotationCount >= 0 && rotationCount <= TrapRotConverter::MaxRotationCount;
}

const CustomMap* UseMapIO::FindSavedMap(const std::vector<CustomMap>& maps) {
    // Only the first league map counts: if its version differs, the answer is null even when a
    // later one would match. The pointer leads into `maps`, so it holds only while that list is
    // unchanged.
    const auto map = std::ranges::find(maps, LeagueMapType, &CustomMap::type);
    return map != maps.end() && map->version == Version ? &*map : nullptr;
}

int UseMapIO::ReadThemeId(int storedThemeId) {
    return std::max(storedThemeId, DefaultThemeId);
}

std::string UseMapIO::GetTerrainString(BlockType blockType, MapSetting* mapSetting) {
    if (!mapSetting) return {};
    int pivotX = 0, pivotZ = 0;
    GetPivotBlock(mapSetting, pivotX, pivotZ);
    return mapSetting->GetBlockTypeString(blockType, pivotX, pivotZ);
}

std::string UseMapIO::GetFloorString(MapSetting* mapSetting) {
    if (!mapSetting) return {};
    int pivotX = 0, pivotZ = 0;
    GetPivotBlock(mapSetting, pivotX, pivotZ);
    return mapSetting->GetBlockFloorString(pivotX, pivotZ);
}

std::string UseMapIO::GetSlopeString(MapSetting* mapSetting) {
    if (!mapSetting) return {};
    int pivotX = 0, pivotZ = 0;
    GetPivotBlock(mapSetting, pivotX, pivotZ);
    return mapSetting->GetBlockSlopeString(pivotX, pivotZ);
}

void UseMapIO::InitPivot(UseMapSettingData* settingData) {
    // A second load in the same scene stops here, when a saved map may already have moved the
    // anchor.
    if (_pivotTr || !settingData) return;
    const Node* anchor = settingData->waveBasePos;
    if (!anchor) return;
    // It marks where the wave base was authored: a saved map moves the anchor itself.
    Node* pivot = Node::Create(std::string(PivotName), anchor->Parent());
    // Local values are enough because the pivot is created under the anchor's own parent.
    pivot->SetLocalPosition(anchor->LocalPosition());
    pivot->SetLocalRotation(anchor->LocalRotation());
    pivot->SetLocalScale(anchor->LocalScale());
    _pivotTr = pivot;
}

void UseMapIO::GetPivotBlock(MapSetting* mapSetting, int& pivotX, int& pivotZ) {
    pivotX = pivotZ = 0;
    if (!mapSetting) return;
    // Without a pivot the block is looked up at a default position, so texts written and read in
    // that state still share one origin.
    const Vec3 pivotPos = _pivotTr ? _pivotTr->Position() : Vec3();
    pivotX = mapSetting->GetBlockIdForPos(true, pivotPos.x);
    pivotZ = mapSetting->GetBlockIdForPos(false, pivotPos.z);
}

void UseMapIO::SetNoChangeByUser(MapSetting* mapSetting, UseMapSettingData* settingData) {
    if (!mapSetting) return;
    static const std::vector<UseMapSettingData::Block> none;
    const bool groundLocked = LockAllBut(*mapSetting, settingData ? settingData->groundableBlocks : none,
                                         &MapSetting::SetNoChangeByUser, &MapBlockSetting::SetNoChangeByUser, nullptr);
    // The blocks under the initial traps are freed in between, so they stay open to traps even
    // when `trapableBlocks` does not list them.
    const bool trapLocked =
        LockAllBut(*mapSetting, settingData ? settingData->trapableBlocks : none, &MapSetting::SetNoTrapByUser,
                   &MapBlockSetting::SetNoTrapByUser, [&] { ClearNoTrapByUserForInitTraps(mapSetting, settingData); });
    if (!groundLocked && !trapLocked) return;

    int minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    if (!mapSetting->TryGetBossRoomWallRange(minX, maxX, minZ, maxZ)) return;
    // Both ends belong to the range: x 3..5 and z 2..3 reopen six blocks. Each lock is lifted only
    // if it was set above.
    for (int x = minX; x <= maxX; ++x) {
        for (int z = minZ; z <= maxZ; ++z) {
            MapBlockSetting* block = mapSetting->GetBlock(x, z);
            if (!block) continue;
            if (groundLocked) block->SetNoChangeByUser(false);
            if (trapLocked) block->SetNoTrapByUser(false);
        }
    }
}

void UseMapIO::ClearNoTrapByUserForInitTraps(MapSetting* mapSetting, UseMapSettingData* settingData) {
    if (!mapSetting || !settingData) return;
    for (const UseMapSettingData::TrapPrefabPos& initTrap : settingData->initTraps) {
        const Node* anchor = initTrap.pos;
        MapBlockSetting* block = anchor ? mapSetting->GetBlock(anchor->Position()) : nullptr;
        // A block that cannot hold a trap gets no release here, even with an initial trap standing
        // on it.
        if (block && block->_canTrap) block->SetNoTrapByUser(false);
    }
}

}  // namespace Ostrevan::Ingame::UseMap
