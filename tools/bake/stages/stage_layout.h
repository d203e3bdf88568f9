#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/stages/stage_grid.h"

namespace Ostrevan::Baking {

// What a symbol of a map stands for: a unit or a portal. A unit's name alone is short for `{unit: name}`, and
// a single character for what that stands for in the stage's legend.
struct Symbol {
    enum class Role { Monster, Object, Boss, Base, Ally };
    // Only quarter turns, which is all that a trap can stand at.
    enum class Facing { North, East, South, West };

    Json unit;  // of a list, one is drawn
    Role role = Role::Monster;
    int count = 1;  // on each of its blocks
    Facing face = Facing::West;
    bool inWall = false;  // its block is a wall, in place of ground
    Json route;           // the marks of a patrol
    Json mob;             // further fields of its FieldMob
    Json portal;          // the symbol that it leads to

    OSV_FIELDS(unit, role, count, face, inWall, route, mob, portal)
};

// A gold box on the map: the stage-goal chest that it opens (box type 1 opens the first), and whether it can be
// walked to while it stands: the boxes vanish when the wave base falls, so the boss room and the ways past the
// base do not count.
struct GoldBoxSpot {
    int chest = 0;
    bool inReach = false;
};

// All that stands on a stage's grid, worked out into the tree under its MapData. Digits are marks: they stand for
// nothing, but triggers, patrols and portals name them.
class StageLayout {
public:
    // The stage's own legend holds wherever a room's is silent, and its triggers see the symbols of every room.
    StageLayout(Bake& bake, StageGrid& grid, std::span<const Room> rooms, const Room& stage);

    // Whether the leader can reach all that it must, and the boss fight can begin.
    void CheckWinnable(const Json& where) const;
    // From the start, or in a defence battle from `start`, where the units sent out set off.
    std::vector<GoldBoxSpot> GoldBoxSpots(std::optional<BlockId> start = {}) const;
    // Adds the tree to the node of the MapData, and binds that to it.
    void Describe(Json& layoutNode) const;

private:
    struct Placed {
        std::string name;
        Symbol symbol;
        BlockId block;
        Vec3 position;
        int room;
        int campHead;        // the index of the first of its camp
        bool waits = false;  // until a trigger brings it on or opens it

        bool IsPortal() const { return !symbol.portal.IsNull(); }
        float Turn() const { return 90.0f * static_cast<float>(symbol.face); }
    };

    void Place(BlockId block, const Json& entry);
    void FormCamps();
    std::vector<BlockId> FindBlocks(const Json& symbols, int room) const;
    std::vector<int> FindPlaced(const Json& symbols, int room) const;
    Json References(const Json& symbols, int room) const;
    BlockId Destination(const Placed& portal) const;
    // The ground that can be walked to from `start`, through portals too; `barred` blocks are never entered.
    Array2D<uint8_t> Reached(BlockId start, const std::vector<BlockId>& barred = {}) const;

    void AddTrigger(Json source, int room);
    void ReadConditions(Json& source, int room, Json& node) const;
    void ReadActions(Json& source, int room, Json& node);
    void AddDoorTrigger();

    Json DescribeMob(int index, Json& marks) const;
    Json DescribePortal(const Placed& portal, Json& marks) const;
    Json AddMark(Json& marks, const Vec3& position) const;

    Bake& _bake;
    StageGrid& _grid;
    std::vector<Placed> _placed;
    Json _triggers;
    Json _shufflers;
};

// The symbols that a value names: `1`, `12` and `gw` are all lists of single characters.
std::string SymbolsOf(const Json& value);

}  // namespace Ostrevan::Baking
