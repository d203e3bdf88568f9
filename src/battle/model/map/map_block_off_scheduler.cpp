/*
 * Gives each block that the search reaches a number and turns the numbers into falling times. The
 * first search spreads over the ground from the start block, side by side; the second carries the
 * numbers into the walls. A record is made when its cell is first reached and lives in the grid.
 * Both lists link these same records, so the search list must have run empty before UpdateOffTimer
 * adds them to the list of falling blocks.
 */
#include "battle/model/map/map_block_off_scheduler.h"

#include <span>

#include "battle/model/common/model_handler.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {
namespace {

// The four sides, then the four corners. Blocks reached from one block are numbered in this order.
constexpr TileId kNeighbors[] = {{0, -1}, {1, 0}, {-1, 0}, {0, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
constexpr int kSideCount = 4;

}  // namespace

// From the highest ids down. Records made on the way are visited if the walk has yet to reach their cell.
template <class Visit>
void MapBlockOffScheduler::ForEachOff(Visit visit) {
    for (int x = _offArr.sizeX() - 1; x >= 0; --x) {
        for (int z = _offArr.sizeZ() - 1; z >= 0; --z) {
            if (_offArr(x, z)) visit(*_offArr(x, z));
        }
    }
}

void MapBlockOffScheduler::Schedule(int worldMask, const Vec3& startPos) {
    if (_offArr.empty()) return;
    IntRange& wall = _bossRoomWallBlocks;
    // If there is no such range the flag is false, and MakeOff does not look at the rectangle.
    _hasBossRoomWallBlock = _mapSetting.TryGetBossRoomWallRange(wall.min_x, wall.max_x, wall.min_z, wall.max_z);
    StartSearchFrom(worldMask, startPos);
    UpdateOffTimer(startPos);
}

void MapBlockOffScheduler::StartSearchFrom(int worldMask, const Vec3& pos) {
    int x, z;
    ModelHandler::instance()->GetBlockIdForPos(worldMask, pos, x, z);
    // A start position outside the grid is moved to the border block nearest on each axis.
    AddNextGround(Clamp(x, 0, _offArr.sizeX() - 1), Clamp(z, 0, _offArr.sizeZ() - 1), 0, true);
    while (MapBlockOff* off = _searchList.PopHead()) {
        AddNextGroundsFrom(*off);
        // Once its mark is off, a block can be queued again when a later step finds a smaller
        // number for it.
        off->SetOnSearchList(false);
    }

    ForEachOff([this](const MapBlockOff& off) {
        // Walls made during this pass may be visited too; they are skipped here, as they wait on
        // the search list for their turn.
        if (!off.IsWall()) AddNextWallsFrom(off);
    });
    while (MapBlockOff* off = _searchList.PopHead()) {
        AddNextWallsFrom(*off);
        off->SetOnSearchList(false);
    }
}

bool MapBlockOffScheduler::AddNextGround(int x, int z, int distToStart, bool isStartBlock) {
    if (!_offArr.Contains(x, z)) return false;
    const bool existed = _offArr(x, z).has_value();
    if (!existed) MakeOff(x, z, isStartBlock);

    MapBlockOff& off = *_offArr(x, z);
    // Walls and blocks that must stay keep their record, but the ground search neither numbers
    // them nor goes on through them. The start block cannot fall either, yet it has to pass, or
    // nothing would be reached.
    if (!isStartBlock && (off.IsWall() || !off.CanBlockOff())) return false;
    // A block reached again keeps the smaller number. Since only a smaller one queues it anew, the
    // search comes to an end.
    if (existed && distToStart >= off.GetDist()) return false;
    off.SetDist(distToStart);
    Enqueue(off);
    return true;
}

void MapBlockOffScheduler::AddNextGroundsFrom(const MapBlockOff& off) {
    int dist = off.GetDist() + 1;
    for (const TileId step : std::span(kNeighbors).first(kSideCount)) {
        // The number rises with each neighbour taken, so neighbours of one block do not fall
        // together. From the start block, with all four sides free, they get 1, 2, 3 and 4.
        if (AddNextGround(off.GetBlockId_x() + step.x, off.GetBlockId_z() + step.z, dist, false)) ++dist;
    }
}

// A wall falls just before the earliest ground beside it. The walls behind it follow, but reach no further.
bool MapBlockOffScheduler::AddNextWall(int x, int z, int distToStart, bool fromWall) {
    if (!_offArr.Contains(x, z)) return false;
    if (!_offArr(x, z)) MakeOff(x, z, false);

    MapBlockOff& off = *_offArr(x, z);
    // Ground can raise a wall's number, while another wall only fills in one that is still 0. A
    // wall offered 7 by one ground block and 10 by another keeps 10.
    if (!off.IsWall() || !off.CanBlockOff() || off.GetDist() >= (fromWall ? 1 : distToStart)) return false;
    off.SetDist(distToStart);
    if (!fromWall) Enqueue(off);
    return true;
}

void MapBlockOffScheduler::AddNextWallsFrom(const MapBlockOff& off) {
    int dist = off.GetDist() + 1;
    for (const TileId step : kNeighbors) {
        if (AddNextWall(off.GetBlockId_x() + step.x, off.GetBlockId_z() + step.z, dist, off.IsWall())) ++dist;
    }
}

void MapBlockOffScheduler::MakeOff(int blockId_x, int blockId_z, bool isStartBlock) {
    const Setting::MapBlockSetting* block = _mapSetting.GetBlock(blockId_x, blockId_z);
    const bool wall = block && block->_finalType == Setting::MapBlockSetting::BlockType::Wall;
    // A block without a setting counts as ground that can fall. The start block and the boss room
    // stay.
    const bool canBlockOff = !isStartBlock && !(block && block->_bossRoom);
    // The walls around the boss room are seen to fall but leave no pit, so units there are not
    // killed.
    const bool inBossRoomWall = _hasBossRoomWallBlock && _bossRoomWallBlocks.Contains(blockId_x, blockId_z);
    _offArr(blockId_x, blockId_z)
        .emplace()
        .Set(blockId_x, blockId_z, wall, canBlockOff, canBlockOff && !inBossRoomWall);
}

void MapBlockOffScheduler::Enqueue(MapBlockOff& off) {
    // A block that is already waiting needs no second entry, as its number is read only when it is
    // popped.
    if (off.IsOnSearchList()) return;
    off.SetOnSearchList(true);
    _searchList.Add(&off);
}

void MapBlockOffScheduler::UpdateOffTimer(const Vec3& startPos) {
    int maxDist = 0;
    ForEachOff([&](const MapBlockOff& off) { maxDist = std::max(maxDist, off.GetDist()); });

    const Setting::SharedSystemData* shared = Setting::SharedSystemData::instance();
    const float timeDiff = shared ? shared->mapBlockOffTimeDiff : 0.0f;
    ForEachOff([&](MapBlockOff& off) {
        // The highest number gets no wait. With a time step of 0.5 and a highest number of 8,
        // block 8 falls first, block 6 one second later, and a block numbered 0 has a timer of 4
        // seconds.
        off.StartTimer(timeDiff * (maxDist - off.GetDist()));
        _list.Add(&off);
    });
    if (View::IViewHandler* view = View::ViewHandler::instance())
        view->StartMapBlockOffFx(startPos, timeDiff * maxDist);
}

}  // namespace Ostrevan::Ingame::Model
