#pragma once

#include <optional>
#include <span>
#include <vector>

#include "battle/setup/records/floor_info.h"
#include "core/array_2d.h"
#include "engine/base/json.h"
#include "engine/math/math.h"

namespace Ostrevan::Baking {

class Bake;

constexpr float kBlockLength = 2;
constexpr float kFloorHeight = 1.2f;

using BlockId = glm::ivec2;  // y is the block's id along z

// A rectangle of blocks, both corners included.
struct BlockRange {
    BlockId min;
    BlockId max;

    static BlockRange Around(std::span<const BlockId> blocks);
    bool Contains(BlockId block) const { return glm::clamp(block, min, max) == block; }
    BlockRange Grown(int blocks) const { return {min - blocks, max + blocks}; }
    Vec2 Extent() const { return Vec2(max - min + 1) * kBlockLength; }
};

// A piece of a stage as it is written. Its legend and triggers speak of its own symbols only.
struct Room {
    Json map;
    Json floors;
    int shift = 0;  // rows north of the room before it, middle to middle
    Json legend;
    std::vector<Json> triggers;
    std::vector<Json> shuffle;

    OSV_FIELDS(map, floors, shift, legend, triggers, shuffle)
};

// The blocks of a stage: its rooms' character grids side by side from west to east, with open space around them.
class StageGrid {
public:
    static constexpr char kWall = '#';
    static constexpr char kGround = '.';
    static constexpr char kPit = '~';
    static constexpr char kBossRoom = '=';
    static constexpr char kStart = '@';
    static constexpr int kAnyRoom = -1;

    struct Cell {
        char symbol = kPit;
        int room = 0;
        bool isWall = false;
        Ingame::Setting::FloorInfo floor;
    };

    StageGrid(const Bake& bake, std::span<const Room> rooms);

    BlockId Size() const { return {_cells.sizeX(), _cells.sizeZ()}; }
    // Open space beyond the edge.
    Cell At(BlockId block) const { return _cells.Contains(block.x, block.y) ? _cells(block.x, block.y) : Cell{}; }
    // Column by column from the west.
    std::vector<BlockId> Blocks() const;
    std::vector<BlockId> Find(char symbol, int room = kAnyRoom) const;

    bool IsGround(BlockId block) const { return !At(block).isWall && At(block).symbol != kPit; }
    void RaiseWall(BlockId block) { _cells(block.x, block.y).isWall = true; }
    Vec3 Center(BlockId block) const;
    Vec3 Center(const BlockRange& range) const { return (Center(range.min) + Center(range.max)) / 2.0f; }

    // The rectangle around the boss-room symbols, and the ground in the ring around that.
    const std::optional<BlockRange>& BossRoom() const { return _bossRoom; }
    bool IsInBossRoom(BlockId block) const { return _bossRoom && _bossRoom->Contains(block) && IsGround(block); }
    std::vector<BlockId> BossRoomDoor() const;

    // Marks all the ground that can be walked to from `start`.
    void Flood(BlockId start, Array2D<uint8_t>& reached) const;

    // Fills the map's node with its measures and a child for each block.
    void Describe(Json& mapNode) const;

private:
    void ReadFloors(const Bake& bake, const Json& floors, BlockId northWest);

    Array2D<Cell> _cells;
    std::optional<BlockRange> _bossRoom;
    bool _hasFloors = false;
};

}  // namespace Ostrevan::Baking
