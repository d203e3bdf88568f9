/*
 * Builds a theme's pieces as hidden template nodes, the setting that binds each piece by name, and
 * the scenery around a stage. DescribeTemplate and DescribeMaker walk the same tables of borders
 * and slopes, so a piece added to a table reaches both; a name changed in only one of them would
 * leave a binding that points at nothing. Scatter stands apart from these and puts its nodes
 * straight into the stage's scenery.
 */
#include "bake/stages/theme.h"

#include <fmt/format.h>

#include <random>

#include "bake/stages/node_json.h"
#include "bake/stages/stage_grid.h"

namespace Ostrevan::Baking {
namespace {

// The border pieces by their suffix, with the turns of their open sides.
const std::pair<const char*, std::vector<float>> kBorders[] = {
    {"1", {0}}, {"2_1", {0, 90}}, {"2_2", {0, 180}}, {"3", {-90, 0, 90}}, {"4", {0, 90, 180, 270}}, {"5", {}}};
// Each pair is a piece and the number of pieces in its slope: {2, 3} is the middle third of a
// climb of one floor.
const std::pair<int, int> kSlopes[] = {{1, 3}, {2, 3}, {3, 3}, {1, 2}, {2, 2}};

constexpr float kBackdropReach = 30;   // beyond the grid
constexpr int kBackdropClearance = 2;  // open blocks around a piece of scenery

Json MeshNode(std::string name, const Json& mesh, const Vec3& at = kZero3, float turn = 0) {
    Json node = NodeJson(std::move(name), at, turn);
    node.Edit("MeshRenderer").Set("mesh", mesh);
    return node;
}

// A block's node is stretched to the block's size, which the models already have. A piece waits hidden until a block
// takes a copy of it: the map editor keeps a copy of the whole theme in its scene.
Json AsPiece(Json node) {
    node.Set("scale", VectorJson({1 / kBlockLength, 1, 1 / kBlockLength}));
    node.Set("active", false);
    return node;
}

std::string SlopeName(int piece, int count) {
    return fmt::format("ground_Normal_Slope_{}_of_{}", piece, count);
}

// Piece 2 of 3 rises 1.2 / 3 = 0.4 and starts at 0.4, so its ramp stands on a column scaled to a
// third of a floor. Piece 3 ends at 0.8 + 0.4 = 1.2, level with the next floor.
Json DescribeSlope(const Theme& theme, int piece, int count) {
    const float rise = kFloorHeight / static_cast<float>(count);
    const float foot = rise * static_cast<float>(piece - 1);
    Json node = MeshNode(SlopeName(piece, count), theme.ground.at(0).mesh);
    AddChild(node, MeshNode("Ramp", theme.ramp, kUp * foot)).Set("scale", VectorJson({1, rise, 1}));
    if (piece > 1) AddChild(node, MeshNode("Base", theme.column)).Set("scale", VectorJson({1, foot / kFloorHeight, 1}));
    return node;
}

// Every block within `reach` of `center` has this symbol.
bool IsAmid(const StageGrid& grid, BlockId center, int reach, char symbol) {
    // Blocks beyond the grid read as kPit, so open space continues past the edge, while a wall on
    // the border is never amid walls.
    for (int x = -reach; x <= reach; ++x) {
        for (int z = -reach; z <= reach; ++z) {
            if (grid.At(center + BlockId(x, z)).symbol != symbol) return false;
        }
    }
    return true;
}

}  // namespace

Json Theme::DescribeTemplate(const std::string& path) const {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    Json root = NodeJson(path.substr(path.rfind('/') + 1));
    root.Set("ThemeSetting", DescribeMaker(""));
    if (!editorGround.IsNull()) root.Edit("ThemeSetting").Set("groundPrefab", editorGround);
    // The reference points into `root`; each piece is completed before the next is added, so none
    // is used after `root` has grown.
    const auto add = [&root](Json piece) -> Json& { return AddChild(root, AsPiece(std::move(piece))); };

    for (size_t index = 0; index < ground.size(); ++index)
        add(MeshNode(fmt::format("ground_{}", index), ground[index].mesh));
    // Border 5 has no open side: its drop is an empty node, kept because the maker binds it, and
    // its wall is the corner mesh without variants.
    for (const auto& [suffix, turns] : kBorders) {
        Json& drop = add(NodeJson(fmt::format("ground_Drop_{}", suffix)));
        for (const float turn : turns) AddChild(drop, MeshNode("Edge", edge, kZero3, turn));

        Json& wall = add(MeshNode(fmt::format("wall_{}", suffix), turns.empty() ? corner : walls.at(0)));
        if (!turns.empty()) wall.Edit("MeshVariant").Set("meshes", Json::List(walls));
    }
    add(MeshNode("underneath", column));
    for (const auto& [piece, count] : kSlopes) add(DescribeSlope(*this, piece, count));
    return root;
}

Json Theme::DescribeMaker(const std::string& path) const {
    Json maker = Json::Object({{"themeId", id}, {"ground_Normal", path + "$ground_0"}});
    const auto bind = [&](const std::string& piece) { maker.Set(piece, path + '$' + piece); };
    for (const auto& border : kBorders) {
        bind(fmt::format("ground_Drop_{}", border.first));
        bind(fmt::format("wall_{}", border.first));
    }
    bind("underneath");
    for (const auto& [piece, count] : kSlopes) bind(SlopeName(piece, count));
    // The two lists run in parallel: the weight at a position belongs to the ground piece at the
    // same position.
    for (size_t index = 0; index < ground.size(); ++index) {
        maker.Edit("ground_Normal_randoms").Append(fmt::format("{}$ground_{}", path, index));
        maker.Edit("ground_Normal_randomPriors").Append(ground[index].weight);
    }
    return maker;
}

void Theme::Scatter(const StageGrid& grid, uint32_t seed, Json& sceneryNode) const {
    // Walls amid walls get no piece, which would leave holes.
    for (const BlockId& block : grid.Blocks()) {
        // The mesh follows from the block alone: with 3 walls, block (2, 5) takes number 7 % 3 =
        // 1.
        if (IsAmid(grid, block, 1, StageGrid::kWall))
            AddChild(sceneryNode, MeshNode("Wall", walls[(block.x + block.y) % walls.size()], grid.Center(block)));
    }

    std::vector<const Choice*> lots;
    // A choice is entered once per unit of weight, so weights of 3 and 1 give four lots and the
    // first is drawn three times in four.
    for (const Choice& choice : backdrop) lots.insert(lots.end(), choice.weight, &choice);
    if (lots.empty()) return;
    // The generator's sequence is fixed by the C++ standard, unlike the results of the library's
    // distributions, so plain remainders keep a seed's scenery the same on every platform.
    std::mt19937 random(seed);
    const auto draw = [&random](Vec2 range) {
        return glm::mix(range.x, range.y, static_cast<float>(random() % 64) / 64);
    };

    const Vec2 half = Vec2(grid.Size()) * kBlockLength / 2.0f;
    // `backdropSpacing` must be above 0, or the loops never advance.
    for (float x = -half.x - kBackdropReach; x < half.x + kBackdropReach; x += backdropSpacing) {
        for (float z = -half.y - kBackdropReach; z < half.y + kBackdropReach; z += backdropSpacing) {
            const Choice& choice = *lots[random() % lots.size()];
            const Vec2 jitter{0, 0.7f * backdropSpacing};
            // Braces evaluate from left to right, which fixes the order of the draws.
            const Vec3 at{x + draw(jitter), draw(choice.height), z + draw(jitter)};
            // The grid is centered on the origin. With a half width of 20, x = -21 gives -0.5,
            // which floor takes to block -1, outside the grid; truncation would give block 0.
            const BlockId block = glm::floor((Vec2(at.x, at.z) + half) / kBlockLength);
            // A skipped piece has not drawn its turn and scale, so changing one block can alter
            // all the scenery drawn after it.
            if (!IsAmid(grid, block, kBackdropClearance, StageGrid::kPit)) continue;
            Json& node = AddChild(sceneryNode, MeshNode("Backdrop", choice.mesh, at, draw({0, 360})));
            node.Set("scale", draw(choice.scale));
            node.Edit("MeshRenderer").Set("castsShadow", false);
        }
    }
}

}  // namespace Ostrevan::Baking
