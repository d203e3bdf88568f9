/*
 * Checks the drawing of a racing map and binds the map editor's settings to the blocks found in
 * it. The constructor does the checks and keeps the start, wave base, selector and traps; the boss
 * room goes first, because the start is measured against its wave base. HideSymbols changes only
 * the legend, so the grid still knows the symbols when Describe looks them up. Code after a call
 * to Bake::Fail counts on it not returning.
 */
#include "bake/stages/racing_board.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "bake/bake.h"
#include "bake/stages/node_json.h"
#include "engine/base/format.h"

namespace Ostrevan::Baking {
namespace {

// The editor turns a piece by quarter turns, so the wave base faces straight out of the room.
constexpr float kFacingSouth = 180;
constexpr float kFacingWest = 270;
constexpr float kFacingEast = 90;

// The kinds of piece whose battle unit the editor reads: a trap, the wave base and a death fall.
bool NeedsUnit(std::string_view unitType) {
    // Case does not count, so "WaveBase" and "wavebase" are one kind. An empty type needs a unit
    // too.
    std::string kind(unitType);
    std::ranges::transform(kind, kind.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return kind.empty() || kind == "trap" || kind == "wavebase" || kind == "deathfall";
}

// Looks at direct children only. The pointer leads into the list of children, so find it again
// after adding one.
Json* FindChild(Json& node, std::string_view name) {
    if (!node.Has("children")) return nullptr;
    for (Json& child : node.Edit("children").EditElements()) {
        if (child["name"].AsString() == name) return &child;
    }
    return nullptr;
}

const Json* FindChild(const Json& node, std::string_view name) {
    for (const Json& child : node["children"].Elements()) {
        if (child["name"].AsString() == name) return &child;
    }
    return nullptr;
}

Json BlockJson(BlockId block) {
    return Json::Object({{"idX", block.x}, {"idZ", block.y}});
}

}  // namespace

RacingBoard::RacingBoard(Bake& bake, StageGrid& grid, const Json& racing, const Json& where)
    : _bake(bake), _grid(grid) {
    if (!racing.IsObject()) bake.Fail(where, "a racing map needs `racing`, with the traps of a new board");
    CheckBossRoom(where);
    CheckStart(where);
    for (const auto& [key, prefab] : racing["traps"].Items()) {
        // A trap's symbol must be a single character without a meaning of its own on the board:
        // 'X' passes this test, 'XY' and 'W' do not.
        if (key.size() != 1 || std::string_view("#+.@=VW~").find(key[0]) != std::string_view::npos)
            bake.Fail(prefab, fmt::format("'{}' is no symbol that a trap may have", key));
        if (grid.Find(key[0]).empty()) bake.Fail(prefab, fmt::format("there is no '{}' on the map", key));
        CheckEntry(prefab, true);
        _traps.push_back({key[0], prefab});
    }
    // Raised last, so that the checks above read the map as it was drawn.
    for (const BlockId& block : grid.Find(kOpenWall)) grid.RaiseWall(block);
}

void RacingBoard::CheckBossRoom(const Json& where) {
    const std::optional<BlockRange>& room = _grid.BossRoom();
    if (!room) _bake.Fail(where, "a racing map needs a boss room, '='");
    // Both ends belong to the range: columns 4 to 8 make 5, with 6 in the middle, while 4 to 7
    // make 4 and have no middle block.
    const BlockId size = room->max - room->min + 1;
    // The editor turns the room with its ring about the block in the middle.
    if (size.x % 2 == 0 || size.y % 2 == 0)
        _bake.Fail(where, fmt::format("the boss room is {} by {} blocks; it must be of an odd size either way, so "
                                      "that it can turn about its middle",
                                      size.x, size.y));
    // The room is the smallest rectangle around all '=', so an L-shaped room shows here as a
    // foreign symbol in its hollow.
    for (const BlockId& block : _grid.Blocks()) {
        const char symbol = _grid.At(block).symbol;
        if (room->Contains(block) && symbol != StageGrid::kBossRoom && symbol != kSelector)
            _bake.Fail(where,
                       fmt::format("the boss room holds a '{}'; only '=' and the selector 'V' stand in it", symbol));
    }
    _selector = One(kSelector, where);
    _waveBase = One(kWaveBase, where);
    if (!room->Contains(_selector)) _bake.Fail(where, "the Wyvel selector 'V' must stand in the boss room");
    // Comparing whole lists refuses a second opening as well as a wave base that stands elsewhere.
    if (_grid.BossRoomDoor() != std::vector{_waveBase})
        _bake.Fail(where, "the wave base 'W' must be the boss room's door, and its only one");
    // The clamp finds the room's nearest block, and the difference is nonzero along both axes only
    // at a corner. For a room from (4, 10) to (8, 14), a wave base at (6, 9) gives (0, 1) and
    // passes; (3, 9) gives (1, 1) and fails.
    const BlockId corner = glm::abs(_waveBase - glm::clamp(_waveBase, room->min, room->max));
    if (corner.x != 0 && corner.y != 0) _bake.Fail(where, "the wave base must not stand at a corner of the room");
}

// The editor lays a corridor north from the start, so the start must lie south of the room in the door's column.
void RacingBoard::CheckStart(const Json& where) {
    _start = One(StageGrid::kStart, where);
    if (!_grid.IsGround(_start) || _grid.At(_start).floor.floor != 0)
        _bake.Fail(where, "the start '@' must be flat ground");
    // North is greater y, and min.y - 1 is the row of the ring around the room. With min.y at 10
    // the start may lie in row 8 or below.
    if (_start.x != _waveBase.x || _start.y >= _grid.BossRoom()->min.y - 1)
        _bake.Fail(where, "the start '@' must lie south of the boss room, in the column of its wave base");
}

BlockId RacingBoard::One(char symbol, const Json& where) const {
    const std::vector<BlockId> found = _grid.Find(symbol);
    if (found.size() != 1) _bake.Fail(where, fmt::format("a racing map needs exactly one '{}'", symbol));
    return found.front();
}

// A palette entry, the wave base or a trap of a new board: a template that the editor can place.
void RacingBoard::CheckEntry(const Json& name, bool isTrap) const {
    if (!name.IsString() || !_bake.HasSource(name.AsString() + ".yaml"))
        _bake.Fail(name, fmt::format("there is no template {}", name.Dump()));
    const Json entry = _bake.LoadExpanded(name.AsString() + ".yaml");
    if (!entry.Has("UseMapUnitData"))
        _bake.Fail(name, fmt::format("{} has no UseMapUnitData, so the editor cannot place it", name.AsString()));
    const std::string unitType = entry["UseMapUnitData"]["unitType"].AsString();
    // A trap must be of a kind that has a battle unit. A palette piece of another kind passes
    // without one.
    if (isTrap && !NeedsUnit(unitType)) _bake.Fail(name, fmt::format("{} is no trap", name.AsString()));
    if (NeedsUnit(unitType) && !entry["unit"]["id"].IsNumber())
        _bake.Fail(name,
                   fmt::format("{} names no unit with an id, which the editor and the battle place", name.AsString()));
}

// The editor places the castle and the hero from the nodes of the defence setting, and only a piece of the right kind
// that the player cannot remove keeps the board whole.
void RacingBoard::CheckDefense(const Json& maker, const Json& explorer) const {
    const Json& defense = maker["DefenseSetting"];
    if (!defense.IsObject() || maker["IngameMaker"]["_defenseSetting"].IsNull())
        _bake.Fail(maker, "a racing map needs the builder's DefenseSetting, with the castle and the hero of its board");
    // The field must hold '$' and the child's name, and the child must be of exactly this type;
    // case counts here, unlike in NeedsUnit.
    const auto check = [&](const char* field, std::string_view name, std::string_view unitType) {
        if (defense[field].AsString() != '$' + std::string(name))
            _bake.Fail(defense, fmt::format("the defence setting's {} must be ${}", field, name));
        const Json* node = FindChild(explorer, name);
        if (!node) _bake.Fail(explorer, fmt::format("the editor's settings need a child {}", name));
        const Json& data = (*node)["UseMapUnitData"];
        if (data["unitType"].AsString() != unitType || !data["noDestroy"].AsBool())
            _bake.Fail(*node, fmt::format("{} must be a {} piece with noDestroy", name, unitType));
    };
    check("castlePos", "Castle", "Castle");
    check("heroPos", "Hero", "Hero");
}

void RacingBoard::HideSymbols(Json& legend) const {
    for (const char symbol : {kOpenWall, kWaveBase, kSelector}) legend.Set(std::string(1, symbol), ".");
    for (const InitTrap& trap : _traps) legend.Set(std::string(1, trap.symbol), ".");
}

// The ring around the boss room is left out along with the room: a '#' that touches the room may
// change, one two blocks away may not.
bool RacingBoard::IsFixed(BlockId block) const {
    if (_grid.BossRoom()->Grown(1).Contains(block)) return false;
    const char symbol = _grid.At(block).symbol;
    return symbol == StageGrid::kWall || symbol == StageGrid::kPit || symbol == StageGrid::kStart;
}

// CheckBossRoom has made sure that the wave base lies beyond just one side, so the order of these
// tests does not matter. What is left is the north side, with no turn.
float RacingBoard::WaveBaseTurn() const {
    const BlockRange& room = *_grid.BossRoom();
    if (_waveBase.y < room.min.y) return kFacingSouth;
    if (_waveBase.x < room.min.x) return kFacingWest;
    if (_waveBase.x > room.max.x) return kFacingEast;
    return 0;
}

void RacingBoard::Describe(Json& maker, Json& explorer, Json& mapNode) const {
    CheckDefense(maker, explorer);
    Json& settings = explorer.Edit("UseMapSettingData");
    CheckEntry(settings["waveBasePrefab"], false);
    if (settings["deployableObjPrefabs"].Size() == 0) _bake.Fail(explorer, "the editor needs a palette");
    for (const Json& entry : settings["deployableObjPrefabs"].Elements()) CheckEntry(entry, false);

    // Moves an existing child and answers with the reference that the settings use for it.
    // NodeJson leaves out a turn of 0, so the child then keeps the rotation it had.
    const auto place = [&](std::string_view name, BlockId block, float turn) {
        Json* node = FindChild(explorer, name);
        if (!node) _bake.Fail(explorer, fmt::format("the editor's settings need a child {}", name));
        const Json placed = NodeJson(std::string(name), _grid.Center(block), turn);
        for (const char* key : {"at", "rotation"}) {
            if (placed.Has(key)) node->Set(key, placed[key]);
        }
        return '$' + std::string(name);
    };
    settings.Set("startPoint", place("Start", _start, 0));
    settings.Set("wyvelSelector", place("Selector", _selector, kFacingSouth));
    settings.Set("waveBasePos", place("WaveBasePos", _waveBase, WaveBaseTurn()));
    // The references are dropped here, since CheckDefense has seen that the defence setting
    // already names both children.
    place("Castle", _start, 0);
    place("Hero", _start + BlockId(0, 1), 0);
    AddChild(explorer, NodeJson("BossRoomTrigger", _grid.Center(*_grid.BossRoom())));
    settings.Set("bossRoomTrigger", "$BossRoomTrigger");
    settings.Set("objsForBossRoom", Json::List({"$Arena"}));

    for (const InitTrap& trap : _traps) {
        for (const BlockId& block : _grid.Find(trap.symbol)) {
            // The number is the count of traps listed so far, read before this one is appended, so
            // names run on from symbol to symbol: two 'X' and one 'Y' give Trap0, Trap1 and Trap2
            // when the list starts empty.
            const std::string name = fmt::format("Trap{}", settings["initTraps"].Size());
            AddChild(explorer, NodeJson(name, _grid.Center(block), kFacingSouth));
            settings.Edit("initTraps").Append(Json::Object({{"prefab", trap.prefab}, {"pos", '$' + name}}));
        }
    }

    // The cells that the player may change are also those that may hold a trap.
    for (const BlockId& block : _grid.Blocks()) {
        if (IsFixed(block)) continue;
        settings.Edit("groundableBlocks").Append(BlockJson(block));
        settings.Edit("trapableBlocks").Append(BlockJson(block));
    }
    // Every child of the map node is taken for a block and known by the ids that
    // StageGrid::Describe writes, so the blocks must be there first. Those that are not fixed keep
    // the settings they came with.
    for (Json& child : mapNode.Edit("children").EditElements()) {
        Json& block = child.Edit("MapBlockSetting");
        if (!IsFixed({block["_id_x"].AsInt(), block["_id_z"].AsInt()})) continue;
        block.Set("_canChangeType", false);
        block.Set("_canTrap", false);
    }
}

}  // namespace Ostrevan::Baking
