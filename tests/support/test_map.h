// Block grids for tests and benchmarks of the map, without a battle around them.
#pragma once

#include <string>
#include <vector>

#include "battle/setup/records/map_setting.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"

namespace Ostrevan::Testing {

// The first row lies at the highest z. '.' is ground, '#' a wall, 'o' a pit, 'B' the boss room, '1' to '9' ground on
// that floor, and '<' '>' '^' 'v' a ramp of one block from floor 0 to floor 1 that rises that way.
using MapRows = std::vector<std::string>;

inline void ShapeBlock(Ingame::Setting::MapBlockSetting& block, char sign) {
    using BlockType = Ingame::Setting::MapBlockSetting::BlockType;
    block._initType = block._finalType = sign == '#'   ? BlockType::Wall
                                         : sign == 'o' ? BlockType::DeathFall
                                                       : BlockType::Ground;
    block._bossRoom = sign == 'B';
    if (sign >= '1' && sign <= '9') block._initFloorInfo.floor = sign - '0';
    if (const size_t side = std::string_view("^<>v").find(sign); side != std::string_view::npos) {
        block._initFloorInfo.SetSlope(1, 1, 1 << side);
    }
    block._finalFloorInfo = block._initFloorInfo;
}

// Tiles are one unit long.
inline Ingame::Setting::MapSetting* MakeTestMap(const MapRows& rows, int tilesPerBlock = 1) {
    auto* map = Node::Create("Map")->AddComponent<Ingame::Setting::MapSetting>();
    map->tileCountPerBlock_x = map->tileCountPerBlock_z = tilesPerBlock;
    map->blockCount_x = static_cast<int>(rows.front().size());
    map->blockCount_z = static_cast<int>(rows.size());
    for (int x = 0; x < map->blockCount_x; ++x) {
        for (int z = 0; z < map->blockCount_z; ++z) {
            auto* block = Node::Create("Block", map->node())->AddComponent<Ingame::Setting::MapBlockSetting>();
            block->_id_x = x;
            block->_id_z = z;
            ShapeBlock(*block, rows[map->blockCount_z - 1 - z].at(x));
        }
    }
    map->UpdateFloors();
    map->UpdateSlope();
    return map;
}

// A square of signs drawn evenly from `signs`.
inline MapRows RandomRows(RandomStream& random, int size, std::string_view signs) {
    MapRows rows(size, std::string(size, '.'));
    for (std::string& row : rows) {
        for (char& sign : row) sign = signs[random.Range(0, static_cast<int>(signs.size()))];
    }
    return rows;
}

}  // namespace Ostrevan::Testing
