/*
 * Turns the measures of a part into its shape: each measure that is set adds a candidate to a
 * list, which must end up holding one shape or none. Lengths are checked before a maker indexes
 * into them.
 */
#include "bake/models/part.h"

#include "bake/bake.h"

namespace Ostrevan::Baking {

std::optional<Shape> Part::MakeShape(const Bake& bake, const Json& where) const {
    const auto require = [&](bool holds, std::string_view reason) {
        if (!holds) bake.Fail(where, reason);
    };
    std::vector<Shape> shapes;
    if (ball) shapes.push_back(MakeBall(*ball, sides));
    if (dome) shapes.push_back(MakeDome(*dome, sides));
    if (box) shapes.push_back(MakeBox(*box, round));
    if (hoop) shapes.push_back(MakeHoop(hoop->x, hoop->y, sides));
    if (disc) shapes.push_back(MakeDisc(*disc, sides));
    if (quad) shapes.push_back(MakeQuad(*quad));
    if (!tube.empty()) {
        require(tube.size() == 2 || tube.size() == 3, "a tube is [diameter, height] or [bottom, height, top]");
        shapes.push_back(MakeTube(tube[0], tube[1], tube.size() == 3 ? tube[2] : tube[0], round, sides));
    }
    if (!limb.empty()) {
        // Two equal neighbours at an end of the path would give MakeLimb a heading of zero length,
        // which cannot be normalised.
        require(path.size() >= 2 && std::ranges::adjacent_find(path) == path.end(),
                "a limb needs a path of two or more different points");
        shapes.push_back(MakeLimb(path, limb, sides));
    }
    if (!lathe.empty()) {
        require(lathe.size() >= 2, "a lathe needs two or more [radius, height] pairs");
        shapes.push_back(MakeLathe(lathe, sides));
    }
    if (!plate.empty()) {
        require(plate.size() >= 3, "a plate needs three or more corners");
        shapes.push_back(MakePlate(plate, thick));
    }
    require(shapes.size() <= 1, "a part has one shape; put the others in its `parts`");
    if (shapes.empty()) return std::nullopt;

    Shape& shape = shapes.front();
    // This also catches what the checks above let through: a path from A to B and back to A has no
    // heading at B, so its points are not numbers.
    require(!shape.triangles.empty() && std::ranges::all_of(shape.points, IsFinite), "these measures make no shape");
    if (taper != 1) Taper(shape, taper);
    if (flat) shape.crease = 1;
    // `shape` is a reference into the vector, so without the move it would be copied.
    return std::move(shape);
}

}  // namespace Ostrevan::Baking
