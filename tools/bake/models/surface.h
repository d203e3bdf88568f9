#pragma once

#include <span>

#include "bake/models/shapes.h"
#include "engine/render/mesh.h"

namespace Ostrevan::Baking {

// Adds a placed shape to a mesh. `corners` holds a vertex for each of its points, complete but for the normal; a point
// on a hard edge becomes several vertices.
void AddSurface(Mesh& mesh, const Shape& shape, std::span<const Vertex> corners);

// Lays a corner on the outermost surface of its bone that lies along `facing` through it, `lift` above that.
// False when there is none.
bool StickOn(const Mesh& mesh, std::span<const std::size_t> triangles, Vertex& corner, const Vec3& facing, float lift);

}  // namespace Ostrevan::Baking
