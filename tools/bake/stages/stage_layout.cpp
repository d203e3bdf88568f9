/*
 * Turns the symbols of a stage's grid into units, portals, marks and triggers, and writes them as
 * a node tree under the MapData. The constructor makes all the changes: it places what the legends
 * name, lets the triggers claim what waits for them, then groups the remaining monsters into
 * camps. Checks, gold boxes and the tree are read from that result. A place in `_placed` is the
 * identity of a unit or portal, so its order must hold once placing is done. Nodes refer to each
 * other as '$' plus a name.
 */
#include "bake/stages/stage_layout.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/bake.h"
#include "bake/stages/node_json.h"
#include "bake/templates/includes.h"
#include "engine/base/format.h"

namespace Ostrevan::Baking {
namespace {

using Role = Symbol::Role;

// A block with one of these symbols is skipped before any legend is consulted, so a '3' on the map
// places nothing, whatever a legend says about '3'.
constexpr std::string_view kPlainSymbols = "#.~=@0123456789";
constexpr int kCampReach = 2;        // monsters this many blocks apart wake together
constexpr float kPackRadius = 0.6f;  // of several units on one block
// Added to the leader's start along the world's axes; it does not turn with kFacingEast.
constexpr Vec3 kWyvelOffset{-1, 0, -1.6f};
constexpr float kFacingEast = 90;
constexpr float kPortalRadius = 1.1f;
constexpr float kPortalEnemyRadius = 3;
constexpr float kPortalCool = 2;

}  // namespace

std::string SymbolsOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

StageLayout::StageLayout(Bake& bake, StageGrid& grid, std::span<const Room> rooms, const Room& stage)
    : _bake(bake), _grid(grid), _triggers(NodeJson("Triggers")), _shufflers(NodeJson("Shufflers")) {
    for (const BlockId& block : grid.Blocks()) {
        const StageGrid::Cell cell = grid.At(block);
        if (kPlainSymbols.find(cell.symbol) != std::string_view::npos) continue;
        const std::string key(1, cell.symbol);
        const Room& room = rooms[cell.room];
        Json entry = room.legend.Has(key) ? room.legend[key] : stage.legend[key];
        // A legend may map a symbol to '.' to leave its block bare. The symbol stays on the grid,
        // so triggers can still name it as a mark. This has to come before the next line, which
        // would look '.' up in the stage's legend.
        if (entry.AsString() == std::string(1, StageGrid::kGround)) continue;
        // One further lookup, in the stage's legend only: if a room maps 'a' to "g" and the stage
        // maps 'g' to "archer", an 'a' places an archer. It is not repeated, so a "g" that led to
        // another single character would be taken as a unit of that name.
        if (entry.AsString().size() == 1) entry = stage.legend[entry.AsString()];
        if (entry.IsNull()) bake.Fail(room.map, fmt::format("the legend has no meaning for '{}'", key));
        Place(block, entry);
    }
    // Starts at -1, the stage itself, whose triggers search every room. std::ssize keeps the
    // comparison signed; against an unsigned size, -1 would become a huge number and the loop
    // would never run.
    for (int index = StageGrid::kAnyRoom; index < std::ssize(rooms); ++index) {
        const Room& room = index == StageGrid::kAnyRoom ? stage : rooms[index];
        for (const Json& trigger : room.triggers) AddTrigger(trigger, index);
        for (const Json& symbols : room.shuffle) {
            AddChild(_shufflers, NodeJson(fmt::format("Shuffler{}", _shufflers["children"].Size())))
                .Edit("FieldMobShuffler")
                .Set("_fieldMobs", References(symbols, index));
        }
    }
    // A portal that no `open` trigger claimed gets a trigger without a condition. The loop above
    // must be finished first, as it is what sets `waits`.
    for (const Placed& placed : _placed) {
        if (!placed.IsPortal() || placed.waits) continue;
        AddTrigger(Json::Object({{"portal", '$' + placed.name}}), placed.room);
    }
    if (grid.BossRoom()) AddDoorTrigger();
    // Comes after the triggers, because `spawn` sets `waits` and the camp heads of what it brings
    // on, and grouping by distance must leave those alone.
    FormCamps();
}

// Adds `count` records for one block, each at first the head of a camp of its own. The index in
// the name keeps units of the same kind apart, so that references to them are unambiguous.
void StageLayout::Place(BlockId block, const Json& entry) {
    const Symbol symbol = entry.IsObject() ? _bake.Read<Symbol>(entry) : Symbol{.unit = entry};
    if (symbol.inWall) _grid.RaiseWall(block);
    // The two sides are equal both when neither is given and when both are.
    if (symbol.unit.IsNull() == symbol.portal.IsNull()) _bake.Fail(entry, "a symbol is either a unit or a portal");
    for (int member = 0; member < symbol.count; ++member) {
        const int index = static_cast<int>(_placed.size());
        // Several units stand in a ring: with a count of 4 the angles are 0, 90, 180 and 270
        // degrees, which puts the first at (0, 0, 0.6) from the block's center and the second at
        // (0.6, 0, 0).
        const float angle = glm::two_pi<float>() * static_cast<float>(member) / static_cast<float>(symbol.count);
        const Vec3 offset = symbol.count > 1 ? Vec3(std::sin(angle), 0, std::cos(angle)) * kPackRadius : kZero3;
        const std::string kind = symbol.unit.IsNull() ? "Portal" : OneOrMany(symbol.unit).at(0).AsString();
        _placed.push_back({fmt::format("{}_{}", kind, index), symbol, block, _grid.Center(block) + offset,
                           _grid.At(block).room, index});
    }
}

// Merges camps pair by pair, so nearness carries over: monsters at x = 0, 2 and 4 in one row form
// a single camp, though the outer two are 4 blocks apart. The reach is a square, so diagonals
// count as well. Monsters with a route and those that wait for a trigger are left out.
void StageLayout::FormCamps() {
    const auto camps = [](const Placed& placed) {
        return placed.symbol.role == Role::Monster && !placed.IsPortal() && !placed.waits &&
               placed.symbol.route.IsNull();
    };
    for (const Placed& one : _placed) {
        for (const Placed& other : _placed) {
            if (one.campHead == other.campHead || !camps(one) || !camps(other)) continue;
            if (!BlockRange{one.block, one.block}.Grown(kCampReach).Contains(other.block)) continue;
            // Both heads are copied first, since the loop below changes `one.campHead` itself.
            // Keeping the smaller index means that a head never comes after its members, which
            // DescribeMob relies on.
            const int kept = std::min(one.campHead, other.campHead), merged = std::max(one.campHead, other.campHead);
            for (Placed& member : _placed) {
                if (member.campHead == merged) member.campHead = kept;
            }
        }
    }
}

// Blocks come in the order in which the symbols are written, and each symbol must be on the map
// within `room`.
std::vector<BlockId> StageLayout::FindBlocks(const Json& symbols, int room) const {
    std::vector<BlockId> blocks;
    for (const char symbol : SymbolsOf(symbols)) {
        const std::vector<BlockId> found = _grid.Find(symbol, room);
        if (found.empty()) _bake.Fail(symbols, fmt::format("there is no '{}' on the map", symbol));
        blocks.insert(blocks.end(), found.begin(), found.end());
    }
    if (blocks.empty()) _bake.Fail(symbols, "this names no symbol");
    return blocks;
}

std::vector<int> StageLayout::FindPlaced(const Json& symbols, int room) const {
    const std::vector<BlockId> blocks = FindBlocks(symbols, room);
    std::vector<int> found;
    // Walks `_placed` rather than the blocks, so the indices ascend whatever the order of the
    // symbols. ReadActions takes the first as the head of a camp and needs it to be the lowest.
    for (int index = 0; index < std::ssize(_placed); ++index) {
        if (std::ranges::count(blocks, _placed[index].block) > 0) found.push_back(index);
    }
    if (found.empty()) _bake.Fail(symbols, "this names only marks");
    return found;
}

Json StageLayout::References(const Json& symbols, int room) const {
    Json references = Json::List();
    for (const int index : FindPlaced(symbols, room))
        references.Append('$' + _placed[index].name).origin = symbols.origin;
    return references;
}

void StageLayout::CheckWinnable(const Json& where) const {
    const std::vector<BlockId> starts = _grid.Find(StageGrid::kStart);
    if (starts.size() != 1) _bake.Fail(where, "a stage needs exactly one start, '@'");

    // Counts units, not symbols: a boss symbol with a count of 2 makes two bosses and fails.
    const auto bosses = std::ranges::count_if(_placed, [](const Placed& p) { return p.symbol.role == Role::Boss; });
    if (bosses != 1) _bake.Fail(where, "a stage needs exactly one boss");

    const Array2D<uint8_t> reached = Reached(starts[0]);
    // Portals are held to these rules too. Their role is Monster unless the legend gives another,
    // so by default the leader must be able to reach them.
    for (const Placed& placed : _placed) {
        const Role role = placed.symbol.role;
        if (role == Role::Boss && !_grid.IsInBossRoom(placed.block))
            _bake.Fail(where, "the boss must stand in the boss room, '=', or it never fights");
        // Compared with a list of exactly one block, so a door two blocks wide fails even with the
        // base standing in it.
        if (role == Role::Base && _grid.BossRoomDoor() != std::vector{placed.block})
            _bake.Fail(where, "the wave base must fill the boss room's door: all other ground falls when it dies");
        if (role != Role::Object && role != Role::Ally && !reached(placed.block.x, placed.block.y))
            _bake.Fail(where, fmt::format("the leader cannot reach {}", placed.name));
    }
}

Array2D<uint8_t> StageLayout::Reached(BlockId start, const std::vector<BlockId>& barred) const {
    // A barred block reads as reached already, so no flood enters it.
    Array2D<uint8_t> reached(_grid.Size().x, _grid.Size().y);
    for (const BlockId& block : barred) reached(block.x, block.y) = true;
    _grid.Flood(start, reached);
    // Repeats until a pass meets no new exit, as the order of the portals is arbitrary: if the
    // second portal leads to the ground where the first one stands, the first is only followed on
    // the next pass. Portals that still wait for a trigger count as open.
    for (bool grew = true; std::exchange(grew, false);) {
        for (const Placed& portal : _placed) {
            if (!portal.IsPortal() || !reached(portal.block.x, portal.block.y)) continue;
            const BlockId exit = Destination(portal);
            grew |= !reached(exit.x, exit.y);
            _grid.Flood(exit, reached);
        }
    }
    // The barred blocks were marked only to stop the floods; callers must see them as not reached.
    for (const BlockId& block : barred) reached(block.x, block.y) = false;
    return reached;
}

std::vector<GoldBoxSpot> StageLayout::GoldBoxSpots(std::optional<BlockId> start) const {
    constexpr std::string_view kGoldBox = "gold_box_";
    const std::vector<BlockId> starts = _grid.Find(StageGrid::kStart);
    if (!start && starts.empty()) return {};
    // Everything that is lost when the wave base falls is barred, along with the base's own block,
    // so that no path leads through it.
    std::vector<BlockId> barred;
    for (const BlockId& block : _grid.Blocks()) {
        if (_grid.IsInBossRoom(block)) barred.push_back(block);
    }
    for (const Placed& placed : _placed) {
        if (placed.symbol.role == Role::Base) barred.push_back(placed.block);
    }
    const Array2D<uint8_t> reached = Reached(start ? *start : starts.front(), barred);

    std::vector<GoldBoxSpot> spots;
    for (const Placed& placed : _placed) {
        if (placed.IsPortal()) continue;
        const std::string unit = OneOrMany(placed.symbol.unit).at(0).AsString();
        // "gold_box_3" has type 3 and so opens chest 2, counted from 0. Of a list of units only
        // the first is looked at.
        const std::optional<int> type =
            unit.starts_with(kGoldBox) ? ParseNumber<int>(unit.substr(kGoldBox.size())) : std::nullopt;
        if (type) spots.push_back({*type - 1, reached(placed.block.x, placed.block.y) != 0});
    }
    return spots;
}

// A portal's own room is searched first.
BlockId StageLayout::Destination(const Placed& portal) const {
    // Only the first symbol decides whether the search stays in the room.
    const bool staysInRoom = !_grid.Find(SymbolsOf(portal.symbol.portal)[0], portal.room).empty();
    return FindBlocks(portal.symbol.portal, staysInRoom ? portal.room : StageGrid::kAnyRoom)[0];
}

// The number is the count of children so far, which keeps names unique as long as marks are only
// added. After LeaderStart and WyvelStart the first is Mark2.
Json StageLayout::AddMark(Json& marks, const Vec3& position) const {
    const std::string name = fmt::format("Mark{}", marks["children"].Size());
    AddChild(marks, NodeJson(name, position));
    return '$' + name;
}

Json StageLayout::DescribeMob(int index, Json& marks) const {
    const Placed& mob = _placed[index];
    const Placed& head = _placed[mob.campHead];
    const Symbol& symbol = mob.symbol;
    Json node = NodeJson(mob.name, mob.position, mob.Turn());
    // A member is a child of its head's node, so its place and turn are given in the head's frame.
    // With the head facing West, a turn of 270, a world offset of (2, 0, 0) becomes (0, 0, -2).
    if (&head != &mob) {
        const Vec3 offset = glm::angleAxis(glm::radians(-head.Turn()), kUp) * (mob.position - head.position);
        node = NodeJson(mob.name, offset, mob.Turn() - head.Turn());
    }

    Json data = Json::Object({{"inField", !mob.waits},
                              {"boss", symbol.role == Role::Boss},
                              {"monsterAdFxOn", symbol.role == Role::Monster}});
    data.Edit("unitPrefab").Set("prefabs", UnitReferences(symbol.unit));
    if (!symbol.route.IsNull()) {
        // The patrol includes the spot where the unit stands, ahead of the blocks that the route
        // names.
        data.Edit("waypoints").Append(AddMark(marks, mob.position));
        for (const BlockId& block : FindBlocks(symbol.route, mob.room))
            data.Edit("waypoints").Append(AddMark(marks, _grid.Center(block)));
    }
    Merge(data, symbol.mob);
    node.Set("FieldMob", std::move(data));

    // Members always have a higher index than their head, so searching onwards finds them all and
    // the recursion ends.
    for (int member = index + 1; member < std::ssize(_placed); ++member) {
        if (_placed[member].campHead == index) AddChild(node, DescribeMob(member, marks));
    }
    return node;
}

Json StageLayout::DescribePortal(const Placed& portal, Json& marks) const {
    const BlockId exit = Destination(portal);
    Json data = Json::Object({{"destination", AddMark(marks, _grid.Center(exit))},
                              {"entryRadius", kPortalRadius},
                              {"enemyDetectRadius", kPortalEnemyRadius},
                              {"cool", kPortalCool},
                              {"onRoot", "$On"},
                              {"offRoot", "$Off"}});
    // Or whoever arrives on another portal is sent straight on.
    for (const Placed& other : _placed) {
        if (other.IsPortal() && other.block == exit) data.Edit("coolingPortals").Append('$' + other.name);
    }
    Json node = NodeJson(portal.name, portal.position);
    node.Set("PortalData", std::move(data));
    node.Set("children", Json::List({NodeJson("On"), NodeJson("Off")}));
    return node;
}

// Describing mobs and portals adds to `marks`, so the groups are attached to the layout node only
// at the end.
void StageLayout::Describe(Json& layoutNode) const {
    Json marks = NodeJson("Marks"), monsters = NodeJson("Monsters"), allies = NodeJson("Allies");
    Json portals = NodeJson("Portals");
    // The area is given in half sizes: a grid of 20 by 10 blocks of length 2 has a radius of 20
    // and a half length of 10.
    Json data = Json::Object({{"battleAreaIsRect", true},
                              {"battleAreaRadius", kBlockLength * static_cast<float>(_grid.Size().x) / 2},
                              {"battleAreaHalfLength", kBlockLength * static_cast<float>(_grid.Size().y) / 2},
                              {"monsterRoot", "$Monsters"},
                              {"playerMapObjectRoot", "$Allies"},
                              {"triggerRoot", "$Triggers"}});
    for (const BlockId& start : _grid.Find(StageGrid::kStart)) {
        AddChild(marks, NodeJson("LeaderStart", _grid.Center(start), kFacingEast));
        AddChild(marks, NodeJson("WyvelStart", _grid.Center(start) + kWyvelOffset, kFacingEast));
        data.Set("leaderStartPos", "$LeaderStart");
        data.Set("wyvelStartPos", "$WyvelStart");
    }
    if (_grid.BossRoom()) data.Set("bossRoomCenterPos", AddMark(marks, _grid.Center(*_grid.BossRoom())));
    for (const Json& shuffler : _shufflers["children"].Elements())
        data.Edit("monsterShufflers").Append('$' + shuffler["name"].AsString());

    for (int index = 0; index < std::ssize(_placed); ++index) {
        const Placed& placed = _placed[index];
        if (placed.symbol.role == Role::Base) data.Set("waveBase", '$' + placed.name);
        if (placed.IsPortal()) {
            AddChild(portals, DescribePortal(placed, marks));
        } else if (placed.campHead == index) {
            // Only heads are listed here, as DescribeMob brings in their members. A whole camp
            // therefore goes where its head's role puts it.
            AddChild(placed.symbol.role == Role::Ally ? allies : monsters, DescribeMob(index, marks));
        }
    }
    Merge(layoutNode.Edit("MapData"), data);
    for (const Json& child : {marks, monsters, allies, portals, _triggers, _shufflers}) AddChild(layoutNode, child);
}

}  // namespace Ostrevan::Baking
