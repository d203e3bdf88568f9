#pragma once

#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "engine/base/json.h"
#include "engine/math/math.h"

namespace Ostrevan::Baking {

class StageGrid;

// A theme as it is written: the few models from which its 19 block pieces are put together, and what surrounds a
// stage. The models are made for a whole block, with the ground's surface at height 0.
struct Theme {
    struct Choice {
        Json mesh;
        int weight = 1;
        Vec2 height{0, 0};  // for the backdrop: ranges to draw from
        Vec2 scale{1, 1};

        OSV_FIELDS(mesh, weight, height, scale)
    };

    int id = 0;
    std::vector<Choice> ground;
    std::vector<Json> walls;  // each wall block shows one of these
    Json corner;              // fills the corner of a wall toward +x and +z
    Json edge;                // hangs on the ground's side, at the +z side of an open block
    Json column;              // one floor of raised ground
    Json ramp;                // rises by 1 toward +z

    std::vector<Choice> backdrop;
    float backdropSpacing = 9;
    Json arena;  // the node that marks the boss room's middle, for a room 10 across
    Json nodes;  // added to every stage: light, weather, the sea
    Json music;
    Json bossMusic;
    Json editorGround;  // the template of the ground that a player lays in the map editor

    OSV_FIELDS(id, ground, walls, corner, edge, column, ramp, backdrop, backdropSpacing, arena, nodes, music, bossMusic,
               editorGround)

    // The template that holds the pieces.
    Json DescribeTemplate(const std::string& path) const;
    // The fields of a MapBlockMaker that builds with the pieces of the template at `path`; an empty path is this one.
    Json DescribeMaker(const std::string& path) const;
    // Scenery scattered over the open space around a stage. The same seed gives the same scenery.
    void Scatter(const StageGrid& grid, uint32_t seed, Json& sceneryNode) const;
};

}  // namespace Ostrevan::Baking
