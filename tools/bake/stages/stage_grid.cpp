/*
 * Joins the drawings of a stage's rooms into one grid of cells and writes that grid as the blocks
 * and settings of a map. The constructor measures every room, sizes the grid, then fills in
 * symbols and floors and finally finds the boss room's range; searches, Flood and Describe read
 * the result. Drawings run downwards by row while z, the y of a BlockId, grows northwards, so rows
 * are subtracted wherever the two meet.
 */
#include "bake/stages/stage_grid.h"

#include <algorithm>

#include "bake/bake.h"
#include "bake/stages/node_json.h"
#include "engine/base/format.h"

namespace Ostrevan::Baking {
namespace {

using Ingame::Setting::BorderDir;
using Ingame::Setting::FloorInfo;

// The open blocks around the rooms carry the cliffs of their edges.
constexpr int kMargin = 1;
// Floors make the tiles along every wall unwalkable, so such maps need small ones or their corridors close.
constexpr int kTilesPerFlatBlock = 2;
// In a corridor one block wide the tiles along both walls are lost: of four, two stay walkable,
// while of two none would.
constexpr int kTilesPerBlockWithFloors = 4;

struct Direction {
    char arrow;
    BlockId step;
    int border;
};

const Direction kDirections[] = {{'^', {0, 1}, BorderDir::Top},
                                 {'<', {-1, 0}, BorderDir::Left},
                                 {'>', {1, 0}, BorderDir::Right},
                                 {'v', {0, -1}, BorderDir::Bottom}};

// A character grid, read by column and by row from the top.
class Drawing {
public:
    // Trailing empty rows are dropped, as they would shift the room, which is centred by its
    // height. The rows are views, so the text must outlive the drawing.
    explicit Drawing(const Json& text) : _rows(Split(text.AsString(), '\n')) {
        while (!_rows.empty() && _rows.back().empty()) _rows.pop_back();
        for (const std::string_view row : _rows) _width = std::max(_width, static_cast<int>(row.size()));
    }

    int width() const { return _width; }
    int height() const { return static_cast<int>(_rows.size()); }
    // Beyond the drawing, past the end of a short row and at a blank this answers kPit, so callers
    // may probe any neighbour.
    char At(int column, int row) const {
        const bool inside = row >= 0 && row < height() && column >= 0 && column < std::ssize(_rows[row]);
        return inside && _rows[row][column] != ' ' ? _rows[row][column] : StageGrid::kPit;
    }

private:
    std::vector<std::string_view> _rows;
    int _width = 0;
};

// Whatever is not a digit counts as floor 0, so a slope whose foot is blank starts there.
int FloorOf(char symbol) {
    return symbol >= '0' && symbol <= '9' ? symbol - '0' : 0;
}

}  // namespace

BlockRange BlockRange::Around(std::span<const BlockId> blocks) {
    BlockRange range{blocks.front(), blocks.front()};
    for (const BlockId& block : blocks) range = {glm::min(range.min, block), glm::max(range.max, block)};
    return range;
}

StageGrid::StageGrid(const Bake& bake, std::span<const Room> rooms) {
    std::vector<BlockId> corners;  // north-west and south-east, room by room
    BlockId westMiddle{0, 0};
    for (const Room& room : rooms) {
        const Drawing map(room.map);
        if (map.width() == 0) bake.Fail(room.map, "a room needs a map");
        // Each shift counts from the middle of the room before. A first room 5 wide and 7 high,
        // with no shift, spans (0, 3) to (4, -3); a second, 4 by 4 with shift 2, spans (5, 4) to
        // (8, 1). With the margin the grid is 11 by 10.
        westMiddle.y += room.shift;
        corners.push_back(westMiddle + BlockId(0, map.height() / 2));
        corners.push_back(corners.back() + BlockId(map.width() - 1, 1 - map.height()));
        westMiddle.x += map.width();
    }
    const BlockRange whole = BlockRange::Around(corners).Grown(kMargin);
    _cells = Array2D<Cell>(whole.max.x - whole.min.x + 1, whole.max.y - whole.min.y + 1);

    for (int index = 0; index < std::ssize(rooms); ++index) {
        const Drawing map(rooms[index].map);
        // Moves the lowest corner, margin included, to (0, 0): the corner (0, 3) of that first
        // room becomes (1, 7).
        const BlockId northWest = corners[2 * index] - whole.min;
        for (int row = 0; row < map.height(); ++row) {
            for (int column = 0; column < map.width(); ++column) {
                const char symbol = map.At(column, row);
                _cells(northWest.x + column, northWest.y - row) = {symbol, index, symbol == kWall, {}};
            }
        }
        // Comes after the room's cells, because filling a cell resets its floor.
        if (!rooms[index].floors.IsNull()) ReadFloors(bake, rooms[index].floors, northWest);
    }
    if (const std::vector<BlockId> room = Find(kBossRoom); !room.empty()) _bossRoom = BlockRange::Around(room);
}

// A digit is a floor. A run of arrows is a slope that climbs one floor from the block at its foot.
void StageGrid::ReadFloors(const Bake& bake, const Json& floors, BlockId northWest) {
    _hasFloors = true;
    const Drawing drawing(floors);
    // Undoes the placement of the cells: with the corner at (1, 7), block (3, 5) is column 2, row
    // 2.
    const auto symbolAt = [&](BlockId block) { return drawing.At(block.x - northWest.x, northWest.y - block.y); };
    for (const BlockId& block : Blocks()) {
        const char symbol = symbolAt(block);
        if (symbol == kPit) continue;
        FloorInfo& info = _cells(block.x, block.y).floor;
        info.floor = FloorOf(symbol);
        const auto slope = std::ranges::find(kDirections, symbol, &Direction::arrow);
        if (slope == std::end(kDirections)) continue;

        // The piece counts from 1 at the foot, and above counts the arrows still ahead. In '0>>1'
        // the first arrow gets piece 1 and above 1, the second piece 2 and above 0; both take
        // floor 0 from the foot.
        int piece = 1, above = 0;
        while (symbolAt(block - slope->step * piece) == symbol) ++piece;
        while (symbolAt(block + slope->step * (above + 1)) == symbol) ++above;
        if (piece + above < 2 || piece + above > 3) bake.Fail(floors, "a slope is two or three blocks long");
        info.floor = FloorOf(symbolAt(block - slope->step * piece));
        info.SetSlope(piece + above, piece, slope->border);
    }
}

std::vector<BlockId> StageGrid::Blocks() const {
    std::vector<BlockId> blocks;
    for (int x = 0; x < _cells.sizeX(); ++x) {
        for (int z = 0; z < _cells.sizeZ(); ++z) blocks.emplace_back(x, z);
    }
    return blocks;
}

std::vector<BlockId> StageGrid::Find(char symbol, int room) const {
    std::vector<BlockId> found;
    for (int x = 0; x < _cells.sizeX(); ++x) {
        for (int z = 0; z < _cells.sizeZ(); ++z) {
            const Cell& cell = _cells(x, z);
            if (cell.symbol == symbol && (room == kAnyRoom || room == cell.room)) found.emplace_back(x, z);
        }
    }
    return found;
}

Vec3 StageGrid::Center(BlockId block) const {
    // The middle of the grid is the origin: of 11 columns, column 5 lies at 0 and column 0 five
    // blocks west. A slope has the height of its foot.
    const Vec2 center = (Vec2(block) + 0.5f - Vec2(Size()) / 2.0f) * kBlockLength;
    return {center.x, kFloorHeight * static_cast<float>(At(block).floor.floor), center.y};
}

std::vector<BlockId> StageGrid::BossRoomDoor() const {
    std::vector<BlockId> door = Blocks();
    // Keeps the ground in the ring one block wide around the room, corners included; without a
    // boss room nothing is left.
    std::erase_if(door, [this](BlockId block) {
        return !_bossRoom || !_bossRoom->Grown(1).Contains(block) || _bossRoom->Contains(block) || !IsGround(block);
    });
    return door;
}

// Marks a block when it is taken from the stack, so one pushed by several neighbours is spread
// from only once. Blocks already marked in `reached` stop the flood, and that array must be as
// large as the grid.
void StageGrid::Flood(BlockId start, Array2D<uint8_t>& reached) const {
    for (std::vector<BlockId> open{start}; !open.empty();) {
        const BlockId block = open.back();
        open.pop_back();
        if (std::exchange(reached(block.x, block.y), true)) continue;
        for (const Direction& direction : kDirections) {
            const BlockId next = block + direction.step;
            const FloorInfo from = At(block).floor, to = At(next).floor;
            if (IsGround(next) && FloorInfo::IsConnectedBlock(direction.border, &from, &to)) open.push_back(next);
        }
    }
}

void StageGrid::Describe(Json& mapNode) const {
    const int tiles = _hasFloors ? kTilesPerBlockWithFloors : kTilesPerFlatBlock;
    int topFloor = 0;
    bool hasSlope = false;
    for (const BlockId& block : Blocks()) {
        const Cell cell = At(block);
        const char* type = IsGround(block) ? "Ground" : cell.isWall ? "Wall" : "DeathFall";
        Json setting =
            Json::Object({{"_id_x", block.x}, {"_id_z", block.y}, {"_initType", type}, {"_finalType", type}});
        if (IsInBossRoom(block)) setting.Set("_bossRoom", true);
        // A defence battle builds wherever a trap may stand.
        if (_hasFloors && (cell.symbol != kGround || cell.floor.IsSlope())) setting.Set("_canTrap", false);
        if (cell.floor != FloorInfo{}) {
            const Json floor = Json::Object({{"floor", cell.floor.floor},
                                             {"maxSlopePieceNumber", cell.floor.maxSlopePieceNumber},
                                             {"slopePieceNumber", cell.floor.slopePieceNumber},
                                             {"slopeDir", cell.floor.slopeDir}});
            setting.Set("_initFloorInfo", floor);
            setting.Set("_finalFloorInfo", floor);
            topFloor = std::max(topFloor, cell.floor.floor);
            hasSlope |= cell.floor.IsSlope();
        }
        AddChild(mapNode, NodeJson("Block")).Set("MapBlockSetting", std::move(setting));
    }

    Json& map = mapNode.Edit("MapSetting");
    for (const std::string axis : {"_x", "_z"}) {
        map.Set("tileLen" + axis, kBlockLength / static_cast<float>(tiles));
        map.Set("tileCountPerBlock" + axis, tiles);
    }
    map.Set("blockCount_x", Size().x);
    map.Set("blockCount_z", Size().y);
    map.Set("blockLen_y", kFloorHeight);
    map.Set("_maxFloor", topFloor);
    // This is not the member _hasFloors: a floors drawing of zeros only still gives the small
    // tiles, but false here.
    map.Set("_hasFloors", topFloor > 0);
    map.Set("_hasSlope", hasSlope);
}

}  // namespace Ostrevan::Baking
