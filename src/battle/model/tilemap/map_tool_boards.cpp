/*
 * Turns the map's blocks into boards with one on/off value per tile. The ground, air and boss-room
 * boards share MeasureBlocks and differ in the test they pass to it. The floor-edge and boss-room
 * boards are measured at the first request and then kept, which is why their getters are not
 * const. Ground and air boards can have the floor edges cut out of them.
 */
#include "battle/model/tilemap/map_tool.h"

#include "battle/setup/records/map_setting.h"

namespace Ostrevan::Ingame::Model {

using Setting::BorderDir;
using Setting::FloorInfo;
using Setting::MapBlockSetting;
using BlockType = MapBlockSetting::BlockType;

void MapTool::MeasureGround(BoolGrid& onOff, bool withFloorSlope) {
    MeasureBlocks(
        onOff, [](const MapBlockSetting& block) { return block._initType == BlockType::Ground; },
        withFloorSlope ? GetFloorDisconnected() : nullptr);
}

// Pits stay on here, since just walls stop an air unit; MeasureGround turns off whatever is not
// ground.
void MapTool::MeasureAir(BoolGrid& onOff, bool withFloorSlope) {
    MeasureBlocks(
        onOff, [](const MapBlockSetting& block) { return block._initType != BlockType::Wall; },
        withFloorSlope ? GetFloorDisconnected() : nullptr);
}

void MapTool::MeasureBossRoom(BoolGrid& onOff) const {
    MeasureBlocks(
        onOff, [](const MapBlockSetting& block) { return block._bossRoom; }, nullptr);
}

void MapTool::MeasureBlocks(BoolGrid& onOff, bool (*isOn)(const MapBlockSetting&),
                            const BoolGrid* floorDisconnected) const {
    // A board passed in empty is created in the map's size. If it is still empty after that, the
    // map has no tiles.
    if (onOff.empty()) onOff = MakeOnOff();
    if (onOff.empty()) return;
    for (int blockId_x = 0; blockId_x < _blockCount_x; ++blockId_x) {
        for (int blockId_z = 0; blockId_z < _blockCount_z; ++blockId_z) {
            const MapBlockSetting* block = GetBlock(blockId_x, blockId_z);
            // Writes off as well as on, so a used board needs no clearing. A cell without a block
            // turns off.
            onOff.FillRange(GetBlockTileIds(blockId_x, blockId_z), block && isOn(*block));
        }
    }
    if (!floorDisconnected) return;
    for (int x = 0; x <= max_x; ++x) {
        // This can turn tiles off but not on, so it has to follow the filling of the blocks.
        for (int z = 0; z <= max_z; ++z) onOff(x, z) &= !(*floorDisconnected)(x, z);
    }
}

const BoolGrid* MapTool::GetFloorDisconnected() {
    // The flag, not an empty board, tells whether measuring is done: a flat map leaves the board
    // empty and would otherwise be measured again at every call.
    if (std::exchange(_badFloorDisconnected, false)) MeasureFloorDisconnected();
    return _floorDisconnected.empty() ? nullptr : &_floorDisconnected;
}

// Two blocks that do not connect get a strip of wall, one tile wide, on each side of their shared edge. Only
// ground has a floor, so on such a map the strip also runs along walls and pits.
void MapTool::MeasureFloorDisconnected() {
    if (!hasFloors && !hasSlope) return;
    _floorDisconnected = MakeOnOff();
    if (_floorDisconnected.empty()) return;

    const auto floorOf = [this](int x, int z) -> const FloorInfo* {
        const MapBlockSetting* block = GetBlock(x, z);
        return block && block->_initType == BlockType::Ground ? &block->_initFloorInfo : nullptr;
    };
    for (int x = 0; x < _blockCount_x; ++x) {
        for (int z = 0; z < _blockCount_z; ++z) {
            // Each block is compared with its lower neighbours only, so a shared edge is tested
            // once and the map's outer edge not at all. With 4 tiles per block, a break between
            // blocks (0, 0) and (0, 1) marks the rows z = 3 and z = 4 for x from 0 to 3.
            if (z > 0 && !FloorInfo::IsConnectedBlock(BorderDir::Bottom, floorOf(x, z), floorOf(x, z - 1))) {
                RecordFloorDisconnected(x, z, TileDir::Minus_z);
                RecordFloorDisconnected(x, z - 1, TileDir::Plus_z);
            }
            if (x > 0 && !FloorInfo::IsConnectedBlock(BorderDir::Left, floorOf(x, z), floorOf(x - 1, z))) {
                RecordFloorDisconnected(x, z, TileDir::Minus_x);
                RecordFloorDisconnected(x - 1, z, TileDir::Plus_x);
            }
        }
    }
}

void MapTool::RecordFloorDisconnected(int blockId_x, int blockId_z, TileDir dir) {
    // Starts from the whole block and narrows it to the line of tiles on the side of `dir`.
    IntRange edge = GetBlockTileIds(blockId_x, blockId_z);
    switch (dir) {
        case TileDir::Minus_x: edge.max_x = edge.min_x; break;
        case TileDir::Plus_x: edge.min_x = edge.max_x; break;
        case TileDir::Minus_z: edge.max_z = edge.min_z; break;
        case TileDir::Plus_z: edge.min_z = edge.max_z; break;
    }
    _floorDisconnected.FillRange(edge, true);
}

const BoolGrid* MapTool::GetBossRoomTiles() {
    if (!_hasBossRoom) return nullptr;
    if (_bossRoomTiles.empty()) MeasureBossRoom(_bossRoomTiles);
    return &_bossRoomTiles;
}

const RunTable* MapTool::GetBossRoomLines() {
    if (!_hasBossRoom) return nullptr;
    // The lines are derived from the tiles, whose getter cannot return null past the check above.
    if (_bossRoomLines.empty()) _bossRoomLines.Measure(*GetBossRoomTiles());
    return &_bossRoomLines;
}

bool MapTool::IsInBossRoom(const Vec3& pos, float radius) {
    // On a map with a boss room the answer stays false until bossRoomOn is set; after that,
    // touching one of its tiles is enough.
    return !_hasBossRoom || (bossRoomOn && DoesOverlap(*GetBossRoomTiles(), pos, radius));
}

}  // namespace Ostrevan::Ingame::Model
