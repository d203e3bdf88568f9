#pragma once

#include <span>

#include "bake/models/shapes.h"
#include "engine/render/mesh.h"

namespace Ostrevan::Baking {

// Adds a placed shape to a mesh. `corners` holds a vertex for each of its points, complete but for the normal; a point
// on a hard edge becomes several vertices.
void AddSurface(Mesh& mesh, const Shape& shape, std::span<const Vertex> corners);

// Lays a flat shape's corners on the outermost surface of their bone, along the shape's own z axis, and lifts them
// clear of it. False when there is nothing there.
bool StickOn(const Mesh& mesh, const Shape& shape, std::span<Vertex> corners, const Mat4& shapeToBone, float lift);

}  // namespace Ostrevan::Baking
