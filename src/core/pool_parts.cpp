/*
 * Builds the inactive nodes that a pool parks its copies under, and brings each new copy into its
 * parked state.
 */
#include "core/pool_parts.h"

#include "engine/render/static_batch.h"

namespace Ostrevan::inline Tool {

void PoolOptions::Finish(Node& copy, const Node& prefab) const {
    if (staticBatching) StaticBatch::Combine(&copy);
    copy.SetActive(false);
    if (!setPrefabNameAndTrLocal) return;

    // The position is not taken over, just the name, scale and rotation.
    copy.SetName(prefab.Name());
    copy.SetLocalScale(prefab.LocalScale());
    copy.SetLocalRotation(prefab.LocalRotation());
}

PoolNodes PoolNodes::Make(const Node& prefab, Node* parent) {
    Node* holder = Node::Create(prefab.Name(), parent);
    const PoolNodes nodes{Node::Create("_pool_", holder), Node::Create("_recycle_", holder)};
    // The holder is not switched off, as copies in use stand under it.
    nodes.pool->SetActive(false);
    nodes.recycle->SetActive(false);
    return nodes;
}

}  // namespace Ostrevan::inline Tool
