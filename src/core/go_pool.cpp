#include "core/go_pool.h"

#include <bit>

#include "engine/scene/templates.h"
#include "engine/scene/time.h"

namespace Ostrevan::inline Tool {
namespace {

// A destroyed child keeps its place until the frame ends.
Node* LastLivingChild(const Node& parent) {
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        if (!parent.Child(i)->IsDestroyed()) return parent.Child(i);
    }
    return nullptr;
}

}  // namespace

void GoRecycle::Add(Node* tr) {
    if (!tr) return;
    _onRecycling = true;
    _recyclingStartFrame = Time::FrameCount();
    tr->SetParent(node());
}

void GoRecycle::StopRecycling(Node* objsParent) {
    if (!objsParent || !_onRecycling || _recyclingStartFrame == Time::FrameCount()) return;
    _onRecycling = false;
    while (Node* held = LastLivingChild(*node())) held->SetParent(objsParent);
}

GoPool* GoPool::Make(Node* prefab, Node* parent, bool setPrefabNameAndTrLocal, bool staticBatching) {
    if (!prefab) return nullptr;

    const PoolNodes nodes = PoolNodes::Make(*prefab, parent);
    GoPool* pool = nodes.pool->AddComponent<GoPool>();
    pool->_prefab = prefab;
    pool->_recycle = nodes.recycle->AddComponent<GoRecycle>();
    pool->_options = {setPrefabNameAndTrLocal, staticBatching};
    return pool;
}

void GoPool::Pooling(Node* tr, GoPool* pool) {
    if (!tr) return;
    tr->SetActive(false);
    if (!pool) return Destroy(tr);
    if (!pool->_recycle) return tr->SetParent(pool->node());

    pool->_recycle->StopRecycling(pool->node());
    pool->_recycle->Add(tr);
}

Node* GoPool::GetItem(bool makeIfNull) {
    if (_recycle) _recycle->StopRecycling(node());

    Node* item = LastLivingChild(*node());
    if (!item) return makeIfNull ? InstantiatePrefab(nullptr) : nullptr;
    item->SetParent(node()->Parent());
    return item;
}

void GoPool::SetPooledCount(int count) {
    const int held = _recycle ? _recycle->node()->ChildCount() : 0;
    for (int pooled = node()->ChildCount() + held; pooled < count; ++pooled) InstantiatePrefab(node(), nullptr);
}

void GoPool::AddHolder() {
    // The first holder also readies the copies that were made before it.
    if (++_holders == 1) {
        std::vector<Node*> free;
        for (int i = 0; i < node()->ChildCount(); ++i) free.push_back(node()->Child(i));
        for (Node* copy : free) {
            if (!copy->IsDestroyed()) Ready(*copy);
        }
    }
    while (_prefab && _madeCount <= _holders) {
        Node* copy = InstantiatePrefab(node(), nullptr);
        if (!copy) break;
        Ready(*copy);
    }
    // Room for all the copies wherever the pool keeps them: free, just returned, or out beside the pool.
    node()->ReserveChildren(_madeCount);
    if (_recycle) _recycle->node()->ReserveChildren(_madeCount);
    if (Node* holder = node()->Parent()) holder->ReserveChildren(holder->ChildCount() + _madeCount);
}

// Shown once beside the pool, where nothing draws before it is hidden again, the copy's parts make now what they would
// make when first shown.
void GoPool::Ready(Node& copy) {
    copy.SetParent(node()->Parent(), false);
    copy.SetActive(true);
    copy.SetActive(false);
    copy.SetParent(node(), false);
}

Node* GoPool::InstantiatePrefab(Node* parent, Node* customPrefab) {
    const Node* prefab = customPrefab ? customPrefab : _prefab.get();
    Node* copy = Instantiate(prefab, parent);
    if (!copy) return nullptr;
    _options.Finish(*copy, *prefab);
    if (prefab == _prefab) {
        ++_madeCount;
        // Room for every copy wherever the pool keeps them, made in steps of twice as many: a copy that comes back or
        // goes out again finds it, however many are out at once.
        const int room = static_cast<int>(std::bit_ceil(static_cast<unsigned>(_madeCount)));
        node()->ReserveChildren(room);
        if (_recycle) _recycle->node()->ReserveChildren(room);
        if (Node* holder = node()->Parent()) {
            holder->ReserveChildren(
                static_cast<int>(std::bit_ceil(static_cast<unsigned>(holder->ChildCount() + room))));
        }
    }
    return copy;
}

GoPool* GoPoolSet::GetPool(Node* prefab) {
    if (!prefab) return nullptr;
    for (GoPool* pool : _pools) {
        if (pool && pool->GetPrefab() == prefab) return pool;
    }
    return _pools.emplace_back(GoPool::Make(prefab, node()));
}

void GoPoolSet::SetPooledCount(int count) {
    for (GoPool* pool : _pools) {
        if (pool) pool->SetPooledCount(count);
    }
}

Task GoPoolSet::SetPooledCountAsync(int count, CoroutineTimer* timer) {
    if (count <= 0 || _pools.empty()) co_return;

    CoroutineTimer ownTimer;
    if (!timer) timer = &ownTimer;
    timer->Start();
    // A copy, since the step belongs to the caller and may outlive this set.
    const std::vector<Handle<GoPool>> pools = _pools;
    for (const Handle<GoPool>& pool : pools) {
        co_await timer->YieldIfTimeOver();
        if (pool) pool->SetPooledCount(count);
    }
}

}  // namespace Ostrevan::inline Tool
