/*
 * Floods walking distances out from the start cell, repairs them when one cell changes, and
 * answers from them whether the required units can be reached. InitPath resets the whole board and
 * seeds the start; SetGroundDist and SetDist spread shorter distances from there. UpdatePath goes
 * through UpdateDistFrom, which first invalidates the dependent cells and then rebuilds them with
 * the two Recalculate methods. The sign of a cell's distance carries state throughout: zero or
 * more is walkable, negative is not. HasPath only reads the result, so the distances must be up to
 * date before it is called.
 */
#include "mapeditor/board/use_map_block_path.h"

#include <array>
#include <deque>

#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "engine/scene/node.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/board/use_map_block_list.h"
#include "mapeditor/board/use_map_detached_unit_list.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_mngr.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

using BlockType = Setting::MapBlockSetting::BlockType;

// The four sides, in the order every walk takes them.
constexpr std::array<std::array<int, 2>, 4> NeighborOffsets = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// The largest distance that still counts as reached; InfiniteDist itself stands for unreached.
constexpr int MaxDist = UseMapBlock::InfiniteDist - 1;

bool IsReachedDist(int dist) {
    return dist >= 0 && dist < UseMapBlock::InfiniteDist;
}

// A missing unit or missing data needs no path, so callers may pass an empty cell's unit directly.
bool NeedsGuaranteedPath(const UseMapUnit* unit) {
    const Setting::UseMapUnitData* data = unit ? unit->GetData() : nullptr;
    return data && data->needGuaranteePath;
}

}  // namespace

UseMapBlockPath::UseMapBlockPath(UseMapUnitMngr* unitMngr, UseMapBlockArr* blockArr, UseMapBlockGeo* geo)
    : _unitMngr(unitMngr), _blockArr(blockArr), _geo(geo) {}

// Does nothing unless the path is marked bad. Every cell is reset before the start is seeded,
// since the flood only ever lowers distances and would otherwise stop at old, shorter ones.
void UseMapBlockPath::InitPath(const Node* start) {
    if (!_badPath || !_blockArr) return;
    _badPath = false;
    const std::vector<std::unique_ptr<UseMapBlock>>& blocks = _blockArr->GetBlocks();
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        UseMapBlock* block = it->get();
        if (!block) continue;
        // The initial type, since the population makes the terrain units from it afterwards.
        const Setting::MapBlockSetting* blockData = block->GetBlockData();
        if (blockData && blockData->_initType == BlockType::Ground) {
            block->ClearDist();
        } else {
            block->SetWallDist();
        }
    }
    if (!start || !_geo) return;
    int blockX = 0;
    int blockZ = 0;
    _geo->GetBlockIdForPos(start->Position(), blockX, blockZ);
    SetGroundDist(_blockArr->GetBlock(blockX, blockZ), 0);
}

// Gives the cell this distance and floods outwards from it, first in, first out. A walkable cell
// that already has an equal or shorter distance ends the call at once. A negative distance on the
// cell does not stop it, so the caller decides that the cell is walkable.
void UseMapBlockPath::SetGroundDist(UseMapBlock* block, int dist) {
    if (!block || dist < 0) return;
    if (block->GetDist() >= 0 && block->GetDist() <= dist) return;
    block->SetDist(dist);
    std::deque<UseMapBlock*> queue{block};
    std::vector<UseMapBlock*> found;
    while (!queue.empty()) {
        UseMapBlock* cur = queue.front();
        queue.pop_front();
        found.clear();
        for (const std::array<int, 2>& offset : NeighborOffsets) {
            SetDist(cur->GetX() + offset[0], cur->GetZ() + offset[1], cur->GetDist() + 1, found);
        }
        queue.insert(queue.end(), found.begin(), found.end());
    }
}

// Offers a distance to one cell and queues the cell only if it is walkable and the distance is
// strictly shorter. That strictness ends the flood, as neighbours cannot keep requeuing each
// other.
void UseMapBlockPath::SetDist(int blockX, int blockZ, int dist, std::vector<UseMapBlock*>& queue) {
    UseMapBlock* block = _blockArr ? _blockArr->GetBlock(blockX, blockZ) : nullptr;
    if (!block) return;
    int cur = block->GetDist();
    if (cur < 0) {
        // A non-walkable cell takes the distance but never passes it on.
        if (-static_cast<int64_t>(cur) > dist) block->SetWallDist(dist);
        return;
    }
    if (cur <= dist) return;
    block->SetDist(dist);
    queue.push_back(block);
}

// Non-walkable neighbours are passed over because their distances are negative. With no reached
// neighbour the result is InfiniteDist and founded is false.
int UseMapBlockPath::GetMinGroundDistAtNeighbors(int blockX, int blockZ, bool& founded) const {
    founded = false;
    int min = UseMapBlock::InfiniteDist;
    if (!_blockArr) return min;
    for (const std::array<int, 2>& offset : NeighborOffsets) {
        const UseMapBlock* neighbor = _blockArr->GetBlock(blockX + offset[0], blockZ + offset[1]);
        if (!neighbor || !IsReachedDist(neighbor->GetDist()) || neighbor->GetDist() >= min) continue;
        min = neighbor->GetDist();
        founded = true;
    }
    return min;
}

void UseMapBlockPath::RecalculateDistAtGround(UseMapBlock* block) {
    if (!block) return;
    bool founded = false;
    int min = GetMinGroundDistAtNeighbors(block->GetX(), block->GetZ(), founded);
    // Without a reached neighbour InfiniteDist is passed on as it is, since adding a step would
    // take it past the unreached mark.
    SetGroundDist(block, min + (founded ? 1 : 0));
}

void UseMapBlockPath::RecalculateDistAtWall(UseMapBlock* block) {
    if (!block) return;
    bool founded = false;
    int min = GetMinGroundDistAtNeighbors(block->GetX(), block->GetZ(), founded);
    if (founded) {
        // Next to cells at 4 and 6 the wall takes 4 + 1 = 5, stored negated as -5.
        block->SetWallDist(min + 1);
    } else {
        block->SetWallDist();
    }
}

// Matches both signs, so that walls hanging on a cell are found along with the walkable cells
// behind it.
bool UseMapBlockPath::IsDistBlock(const UseMapBlock* block, int dist) {
    return block && (block->GetDist() == dist || block->GetDist() == -dist);
}

void UseMapBlockPath::FindNeighborDistBlocks(const UseMapBlock* block, int dist,
                                             std::vector<UseMapBlock*>& list) const {
    if (!block || !_blockArr) return;
    for (const std::array<int, 2>& offset : NeighborOffsets) {
        UseMapBlock* neighbor = _blockArr->GetBlock(block->GetX() + offset[0], block->GetZ() + offset[1]);
        if (IsDistBlock(neighbor, dist)) list.push_back(neighbor);
    }
}

// Reads the final type, where InitPath reads the initial one; a cell without a record is treated
// as non-walkable.
void UseMapBlockPath::UpdatePath(UseMapBlock* block) {
    if (!block) return;
    const Setting::MapBlockSetting* blockData = block->GetBlockData();
    UpdateDistFrom(block, blockData && blockData->_finalType == BlockType::Ground);
}

void UseMapBlockPath::UpdateDistFrom(UseMapBlock* block, bool toGround) {
    if (!block) return;
    std::vector<UseMapBlock*> list;
    int d = block->GetDist();
    // A wall or an unreached cell has passed no distance on, so nothing depends on it and there is
    // nothing to collect.
    bool collected = d >= 0 && d + 1 <= MaxDist;
    if (collected) {
        FindNeighborDistBlocks(block, d + 1, list);
        // The list grows while it is walked, so it is walked by index: every cell that may have been reached through
        // this one is found and reset before any is rebuilt.
        for (size_t i = 0; i < list.size(); ++i) {
            UseMapBlock* entry = list[i];
            int e = entry->GetDist();
            // Walls are not followed any further, and they keep their negative sign, by which the
            // rebuild below tells them apart.
            if (e < 0) continue;
            if (e + 1 <= MaxDist) FindNeighborDistBlocks(entry, e + 1, list);
            // Stale distances must go before the rebuild. If the cell at 3 is closed and a dead
            // end behind it kept its 4 and 5, those two would go on vouching for each other. A
            // cell listed twice is already cleared on its second visit.
            entry->ClearDist();
        }
    }
    // The changed cell is settled before the listed ones, which read it as a neighbour; a cell
    // just closed would otherwise still offer them its old distance.
    if (toGround) {
        block->ClearDist();
        RecalculateDistAtGround(block);
    } else {
        RecalculateDistAtWall(block);
    }
    if (!collected) return;
    for (size_t i = 0; i < list.size(); ++i) {
        UseMapBlock* entry = list[i];
        if (entry->GetDist() < 0) {
            RecalculateDistAtWall(entry);
        } else {
            // A distance taken here from a longer way round may still drop: rebuilding a later
            // entry floods any shorter one back.
            RecalculateDistAtGround(entry);
        }
    }
}

// The selector must be attached to a connected cell. After that, one detached unit that needs a
// path, or one attached on an unconnected cell, is enough to fail. A list that was not set is
// skipped.
bool UseMapBlockPath::HasPath() {
    UseMapUnit* wyvelSelector = _unitMngr ? _unitMngr->GetWyvelSelector() : nullptr;
    if (!wyvelSelector || !wyvelSelector->IsAttached()) return false;
    const UseMapBlock* selectorBlock = _blockArr ? _blockArr->GetUnitBlock(wyvelSelector) : nullptr;
    if (!selectorBlock || !selectorBlock->HasPath()) return false;
    if (_detachedUnits) {
        for (UseMapUnit* unit = _detachedUnits->GetNext(nullptr); unit; unit = _detachedUnits->GetNext(unit)) {
            if (NeedsGuaranteedPath(unit)) return false;
        }
    }
    if (_unitAttachedBlockList) {
        for (UseMapBlock* block : *_unitAttachedBlockList) {
            if (NeedsGuaranteedPath(block->GetAttachedUnit()) && !block->HasPath()) return false;
        }
    }
    return true;
}

}  // namespace Ostrevan::Ingame::UseMap
