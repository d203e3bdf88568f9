#pragma once

#include <string>

#include "engine/scene/node.h"

// What the pools of nodes and the pools of components share.
namespace Ostrevan::inline Tool {

// How a pool finishes a copy that it has made.
struct PoolOptions {
    bool setPrefabNameAndTrLocal = false;
    bool staticBatching = false;

    // Leaves the copy inactive.
    void Finish(Node& copy, const Node& prefab) const;
};

// Where a pool keeps its copies: free ones under `pool`, and those returned in this frame under `recycle`. Both are
// inactive; copies in use stand beside them, under a holder that has the template's name.
struct PoolNodes {
    static PoolNodes Make(const Node& prefab, Node* parent);

    Node* pool;
    Node* recycle;
};

}  // namespace Ostrevan::inline Tool
