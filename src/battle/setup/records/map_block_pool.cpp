/*
 * Keeps one shared component per world that maps templates to pools and pieces in use to the pool
 * they came from.
 */
#include "battle/setup/records/map_block_pool.h"

#include "core/go_pool.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace Ostrevan::Ingame::Setting {
namespace {

struct SharedPool {
    Handle<MapBlockPool> pool;
};

Handle<MapBlockPool>& Shared() {
    return World::Current().Service<SharedPool>().pool;
}

}  // namespace

MapBlockPool* MapBlockPool::instance() {
    return Shared();
}

void MapBlockPool::MakeInstance(Node* parentTr) {
    if (!instance()) Shared() = Node::Create("MapBlockPool", parentTr)->AddComponent<MapBlockPool>();
}

// The first component created becomes the shared one; a later one destroys its own node.
void MapBlockPool::OnCreate() {
    if (!instance()) Shared() = this;
    if (instance() != this) Destroy(node());
}

GoPool* MapBlockPool::GetPool(Node* prefab, Node* parentTr) {
    if (!prefab) return nullptr;
    MakeInstance(parentTr);
    // Keyed by template, so makers that use the same template share its pool.
    Handle<GoPool>& pool = instance()->_prefabToPoolDic[prefab];
    if (!pool) pool = GoPool::Make(prefab, instance()->node(), false, false);
    return pool;
}

void MapBlockPool::RegisterObj(Node* obj, GoPool* pool) {
    if (obj && instance()) instance()->_objToPoolDic[obj] = pool;
}

void MapBlockPool::Pooling(Node* obj) {
    if (!obj) return;
    GoPool* pool = nullptr;
    if (instance()) {
        // Taking the entry out means a piece is known only while in use; a second call for it
        // would find no pool.
        if (const auto entry = instance()->_objToPoolDic.extract(obj)) pool = entry.mapped();
    }
    GoPool::Pooling(obj, pool);
}

}  // namespace Ostrevan::Ingame::Setting
