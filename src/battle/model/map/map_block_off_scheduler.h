#pragma once

#include "battle/model/map/map_block_off.h"
#include "battle/model/tilemap/tile_ranges.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Numbers the blocks outward from a start block, along the ground and then into the walls around it, and starts
// their timers so that the highest numbers fall first.
class MapBlockOffScheduler {
public:
    MapBlockOffScheduler(Setting::MapSetting& mapSetting, MapBlockOffGrid& offArr, LinkedList<MapBlockOff>& list)
        : _mapSetting(mapSetting), _offArr(offArr), _list(list) {}

    void Schedule(int worldMask, const Vec3& startPos);

private:
    void StartSearchFrom(int worldMask, const Vec3& pos);
    bool AddNextGround(int x, int z, int distToStart, bool isStartBlock);
    void AddNextGroundsFrom(const MapBlockOff& off);
    bool AddNextWall(int x, int z, int distToStart, bool fromWall);
    void AddNextWallsFrom(const MapBlockOff& off);
    void MakeOff(int blockId_x, int blockId_z, bool isStartBlock);
    void Enqueue(MapBlockOff& off);
    void UpdateOffTimer(const Vec3& startPos);
    template <class Visit>
    void ForEachOff(Visit visit);

    Setting::MapSetting& _mapSetting;
    MapBlockOffGrid& _offArr;
    LinkedList<MapBlockOff>& _list;
    IntRange _bossRoomWallBlocks;
    bool _hasBossRoomWallBlock = false;
    LinkedList<MapBlockOff> _searchList;
};

}  // namespace Ostrevan::Ingame::Model
