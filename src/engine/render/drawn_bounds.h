#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"

namespace Ostrevan::inline Engine {

class MeshRenderer;
class Node;
class SkinnedMeshRenderer;

// The renderers found under a node, in lists that the caller keeps: a search made every frame allocates nothing once
// they are warm.
struct FigureSearch {
    std::vector<SkinnedMeshRenderer*> skins;
    std::vector<MeshRenderer*> meshes;
};

// The box in the world around all the figures drawn under `root`, as they stand at rest. A figure drawn by a combined
// renderer has its own disabled, and is drawn still. None while nothing is drawn.
std::optional<Bounds> DrawnBounds(const Node& root, FigureSearch& search);

}  // namespace Ostrevan::inline Engine
