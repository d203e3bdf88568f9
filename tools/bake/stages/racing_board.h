#pragma once

#include <string>
#include <vector>

#include "bake/stages/stage_grid.h"

namespace Ostrevan::Baking {

class Bake;

// The board of a racing map, which a player builds in the map editor. Its map speaks of the board:
//
//   #   a wall that stays
//   +   a wall that the player may turn into ground
//   .   ground that the player may change
//   @   where the attackers start: fixed ground, south of the boss room in the wave base's column
//   =   the boss room, of an odd size either way, so that it turns about its middle block
//   V   its Wyvel selector
//   W   the wave base, alone in the room's door
//
// and `racing: {traps: {X: units/gold_box_1}}` names the traps that stand on a new board. The walls around the room
// and the room itself may change too: the player moves the room with its wave base. The castle stands on the start
// and the hero just north of it, and the editor finds both through the stage's defence setting.
class RacingBoard {
public:
    static constexpr char kOpenWall = '+';
    static constexpr char kWaveBase = 'W';
    static constexpr char kSelector = 'V';

    // Checks the map and raises the walls that the player may open.
    RacingBoard(Bake& bake, StageGrid& grid, const Json& racing, const Json& where);

    // The symbols of the board, which the layout treats as plain ground.
    void HideSymbols(Json& legend) const;
    // Binds the editor's settings under `explorer` to the places of the map, puts the castle and the hero that the
    // defence setting under `maker` names, and marks the blocks under `mapNode` that the player may not change.
    void Describe(Json& maker, Json& explorer, Json& mapNode) const;

private:
    struct InitTrap {
        char symbol;
        Json prefab;
    };

    void CheckBossRoom(const Json& where);
    void CheckStart(const Json& where);
    void CheckEntry(const Json& name, bool isTrap) const;
    void CheckDefense(const Json& maker, const Json& explorer) const;
    BlockId One(char symbol, const Json& where) const;
    bool IsFixed(BlockId block) const;
    float WaveBaseTurn() const;

    Bake& _bake;
    StageGrid& _grid;
    std::vector<InitTrap> _traps;
    BlockId _start{};
    BlockId _waveBase{};
    BlockId _selector{};
};

}  // namespace Ostrevan::Baking
