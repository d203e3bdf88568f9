/*
 * Converts between world positions, tiles and blocks, and answers questions about floors and
 * distances. SetMapSetting copies the measurements out of the map setting, and the arithmetic runs
 * on those copies. Block lookups, heights and ray hits still go to the setting itself, so they
 * have fallbacks for when there is none. Ids are mostly not clamped: a caller that needs tiles of
 * the map has to test or clip them.
 */
#include "battle/model/tilemap/map_tool.h"

#include "battle/model/tilemap/grid_walk.h"
#include "battle/setup/records/map_setting.h"

namespace Ostrevan::Ingame::Model {

using Setting::FloorInfo;
using Setting::MapBlockSetting;

MapTool::MapTool(Setting::MapSetting* mapSetting, bool hasBossRoom) : _hasBossRoom(hasBossRoom) {
    SetMapSetting(mapSetting);
}

// With null, the measurements keep the values they had before, and just the setting is dropped.
void MapTool::SetMapSetting(Setting::MapSetting* mapSetting) {
    _mapSetting = mapSetting;
    if (!mapSetting) return;
    tileLen_x = mapSetting->tileLen_x;
    tileLen_z = mapSetting->tileLen_z;
    // GetLooseTileIdForPos multiplies by these instead of dividing, so they must change together
    // with the tile lengths, which must not be zero.
    tileLenRev_x = 1.0f / tileLen_x;
    tileLenRev_z = 1.0f / tileLen_z;
    // These are the last valid indexes, not counts; a map without tiles gets -1.
    max_x = mapSetting->GetTileCount_x() - 1;
    max_z = mapSetting->GetTileCount_z() - 1;
    minPos_x = mapSetting->GetMinPos_x();
    minPos_z = mapSetting->GetMinPos_z();
    blockLen_x = mapSetting->GetBlockLen_x();
    blockLen_z = mapSetting->GetBlockLen_z();
    hasFloors = mapSetting->HasFloors();
    hasSlope = mapSetting->HasSlope();
    _blockCount_x = mapSetting->blockCount_x;
    _blockCount_z = mapSetting->blockCount_z;
    _tileCountPerBlock_x = mapSetting->tileCountPerBlock_x;
    _tileCountPerBlock_z = mapSetting->tileCountPerBlock_z;
}

// A point on a boundary has its high end in the lower tile; putting the ends in order takes in both tiles.
IntRange MapTool::GetOrderedTileIdRange(const Vec3& pos, float radius) const {
    IntRange tiles = GetTileIdRange(pos, radius);
    // With radius 0 at 3.0, tile length 1 and map start 0, the low end gives tile 3 and the high
    // end tile 2; the swap makes it 2 to 3.
    if (tiles.max_x < tiles.min_x) std::swap(tiles.min_x, tiles.max_x);
    if (tiles.max_z < tiles.min_z) std::swap(tiles.min_z, tiles.max_z);
    return tiles;
}

bool MapTool::DoesCoverAll(const RunTable& lines, const Vec3& pos, float radius) const {
    const IntRange tiles = GetOrderedTileIdRange(pos, radius);
    // A square that reaches beyond the map fails, however many of its tiles are on.
    return AreTilesInMap(tiles) && lines.DoesCoverAll(tiles);
}

bool MapTool::DoesOverlap(const BoolGrid& onOff, const Vec3& pos, float radius) const {
    // Here the part beyond the map is cut off and does not count against the square.
    return onOff.IsAnyOn(GetOrderedTileIdRange(pos, radius).Intersect(GetAllTiles()));
}

float MapTool::GetBlockStartPos(bool forIdX, int id) const {
    return GetTileStartPos(forIdX, id * (forIdX ? _tileCountPerBlock_x : _tileCountPerBlock_z));
}

float MapTool::GetBlockCenterPos(bool forIdX, int id) const {
    return GetBlockStartPos(forIdX, id) + (forIdX ? blockLen_x : blockLen_z) * 0.5f;
}

int MapTool::GetBlockIdForPos(bool forIdX, float pos) const {
    const float offset = pos - (forIdX ? minPos_x : minPos_z);
    // ToInt drops the fraction toward zero, so a point just below the map would land in block 0.
    // With block length 10, offset -5 gives 0 - 1 = -1.
    return ToInt(offset / (forIdX ? blockLen_x : blockLen_z)) - (offset < 0.0f ? 1 : 0);
}

IntRange MapTool::GetBlockTileIds(const IntRange& blocks) const {
    // Both ends are inclusive: with 4 tiles per block, blocks 1 to 2 give tiles 4 to 11.
    return {blocks.min_x * _tileCountPerBlock_x, (blocks.max_x + 1) * _tileCountPerBlock_x - 1,
            blocks.min_z * _tileCountPerBlock_z, (blocks.max_z + 1) * _tileCountPerBlock_z - 1};
}

IntRange MapTool::GetBlockIdRange(const Vec3& pos, float radius) const {
    constexpr float kMargin = 0.01f;
    // Keeps the divisions below from dividing by zero.
    if (_tileCountPerBlock_x <= 0 || _tileCountPerBlock_z <= 0) return {-1, -1, -1, -1};
    // The margin takes in a block that the edge merely touches. With tile length 1 and 4 tiles per
    // block, an edge at 4.0 would end in tile 3, block 0; at 4.01 it reaches tile 4, block 1.
    const IntRange tiles = GetTileIdRange(pos, radius + kMargin);
    return {tiles.min_x / _tileCountPerBlock_x, tiles.max_x / _tileCountPerBlock_x, tiles.min_z / _tileCountPerBlock_z,
            tiles.max_z / _tileCountPerBlock_z};
}

// Callers read a null block differently: IsOriginalHighWall takes it as no wall,
// TryGetHitHighFloor as an obstacle.
MapBlockSetting* MapTool::GetBlock(int blockId_x, int blockId_z) const {
    return _mapSetting ? _mapSetting->GetBlock(blockId_x, blockId_z) : nullptr;
}

bool MapTool::IsOriginalHighWall(int x, int z) const {
    if (_tileCountPerBlock_x <= 0 || _tileCountPerBlock_z <= 0) return false;
    const MapBlockSetting* block = GetBlock(x / _tileCountPerBlock_x, z / _tileCountPerBlock_z);
    return block && block->_initType == MapBlockSetting::BlockType::Wall;
}

MapBlockSetting* MapTool::GetHitBlockData(const Vec3& rayOrigin, const Vec3& rayDir, Vec3& hitPos) const {
    // Gives the caller a defined position even without a map setting.
    hitPos = kZero3;
    return _mapSetting ? _mapSetting->GetHitBlockData(rayOrigin, rayDir, hitPos) : nullptr;
}

float MapTool::GetPosY(const Vec3& pos) const {
    return (hasFloors || hasSlope) && _mapSetting ? _mapSetting->GetPosY(pos) : 0.0f;
}

// The result points into the block, so it must not be kept longer than the block lives.
const FloorInfo* MapTool::GetFloorInfo(const Vec3& pos) const {
    const MapBlockSetting* block = GetBlock(GetBlockIdForPos(true, pos.x), GetBlockIdForPos(false, pos.z));
    return block ? &block->_finalFloorInfo : nullptr;
}

const FloorInfo* MapTool::GetHighFloorInfo(const Vec3& pos1, const Vec3& pos2) const {
    return FloorInfo::GetHighFloorInfo(GetFloorInfo(pos1), GetFloorInfo(pos2));
}

bool MapTool::TryGetHitHighFloor(const Vec3& start, const Vec3& delta, float radius, const FloorInfo* floorLimit,
                                 float& hitRatio) const {
    // Reads floorLimit without a null test of its own; the check before the first call has to stay
    // in front of it.
    const auto blocks = [&](int blockId_x, int blockId_z) {
        const MapBlockSetting* block = GetBlock(blockId_x, blockId_z);
        return !block || !floorLimit->IsHigherOrEqualFloor(&block->_finalFloorInfo);
    };
    // The walk is given the block under the centre as its start and the block that the leading
    // edge reaches as its end. The first boundary depends on the direction: with block length 10
    // and map start 0, a centre at 12 lies in block 1, whose boundary is 20 going plus and 10
    // going minus.
    const auto axis = [&](bool forIdX) {
        const float move = Along(forIdX, delta);
        const float edge = GridWalk::GetLeadingEdge(Along(forIdX, start), move, radius);
        const int id = GetBlockIdForPos(forIdX, Along(forIdX, start));
        return GridWalk::Axis(id, GetBlockIdForPos(forIdX, edge + move), edge, move, forIdX ? blockLen_x : blockLen_z,
                              GetBlockStartPos(forIdX, move > 0.0f ? id + 1 : id));
    };

    GridWalk walk(axis(true), axis(false));
    hitRatio = 0.0f;
    // A missing limit, or a start on a blocking block, counts as a hit with ratio 0.
    if (!floorLimit || blocks(walk.x.id, walk.z.id)) return true;
    while (walk.Advance()) {
        // When both axes cross at once, the block beside the corner is tested too. Going from (1,
        // 1) to (2, 2) tests (2, 1) first.
        const bool diagonal = walk.x.crossed && walk.z.crossed;
        if ((diagonal && blocks(walk.x.id, walk.z.id - walk.z.step)) || blocks(walk.x.id, walk.z.id)) {
            hitRatio = walk.GetHitRatio();
            return true;
        }
    }
    hitRatio = 1.0f;
    return false;
}

float MapTool::GetDist(int diff_x, int diff_z) const {
    // Scales each axis by its own tile length: with lengths 1 and 2, differences of 3 and 2 give 3
    // and 4, so the distance is 5.
    return LengthXZ({tileLen_x * diff_x, 0.0f, tileLen_z * diff_z});
}

float MapTool::GetRangeDist(const IntRange& range1, const IntRange& range2) const {
    return GetDist(range1.GetDiffX(range2), range1.GetDiffZ(range2));
}

// The distance is written in either case; false means that the tile lies inside the range.
bool MapTool::TryGetTileToRangeDist(const IntRange& range, int x, int z, float& dist) const {
    dist = GetTileToRangeDist(range, x, z);
    return !range.Contains(x, z);
}

}  // namespace Ostrevan::Ingame::Model
