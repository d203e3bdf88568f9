#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/models/shapes.h"
#include "engine/base/fields.h"
#include "engine/base/json.h"

namespace Ostrevan::Baking {

class Bake;

// What a part hands down to the parts inside it, unless they say otherwise.
struct Finish {
    Json color;  // a name, or a list of them from bottom to top
    float glow = 0;
    float shine = 0;
    float grain = 0;
    float shade = 0.14f;  // how much darker it is at its bottom
    bool flat = false;
    float rough = 0;
    int sides = 0;
    OSV_FIELDS(color, glow, shine, grain, shade, flat, rough, sides)
};

// One entry of a model's source: at most one shape, and any number of parts inside it. A model is a part too.
struct Part : Finish {
    // Of a whole model.
    Json plan;
    Json joints;
    Json portrait, poster;

    Json use;
    Json colors;
    std::vector<Json> parts;

    Json bone;
    Vec3 at;
    Vec3 turn;
    Vec3 scale = kOne3;
    bool mirror = false;
    int ring = 1;
    Vec4 row{1, 0, 0, 0};  // a count and a step
    bool stick = false;

    std::optional<Vec3> ball, dome, box;
    std::optional<Vec2> hoop, disc, quad;
    std::vector<float> tube, limb;
    std::vector<Vec2> lathe, plate;
    std::vector<Vec3> path;
    float round = 0;
    float taper = 1;
    float thick = 0.1f;

    OSV_DERIVED_FIELDS(Finish, plan, joints, portrait, poster, use, colors, parts, bone, at, turn, scale, mirror, ring,
                       row, stick, ball, dome, box, hoop, disc, quad, tube, limb, lathe, plate, path, round, taper,
                       thick)

    // None for a mere group. Fails at `where` when the measures make no shape.
    std::optional<Shape> MakeShape(const Bake& bake, const Json& where) const;
};

}  // namespace Ostrevan::Baking
