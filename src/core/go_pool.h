#pragma once

#include <algorithm>
#include <vector>

#include "core/coroutine_timer.h"
#include "core/pool_parts.h"

namespace Ostrevan::inline Tool {

// Holds returned copies, as its node's children, until a later frame.
class GoRecycle : public Component {
public:
    void Add(Node* tr);
    void StopRecycling(Node* objsParent);

private:
    bool _onRecycling = false;
    int _recyclingStartFrame = 0;
};

// A pool of copies of one template. A copy that comes back is not handed out again in the same frame, so whoever still
// looks at it in that frame does not see its next life.
class GoPool : public Component {
public:
    // Null for a null template.
    static GoPool* Make(Node* prefab, Node* parent, bool setPrefabNameAndTrLocal = false, bool staticBatching = false);
    // Takes a copy back; without a pool it is destroyed.
    static void Pooling(Node* tr, GoPool* pool);

    Node* GetPrefab() const { return _prefab; }
    // The copy is inactive.
    Node* GetItem(bool makeIfNull = true);
    // Makes copies until the pool holds that many.
    void SetPooledCount(int count);
    // A holder is one more user that may hold a copy at a time. The pool makes a copy for each as it comes, so that in
    // use it need not make any: it keeps one more copy than it has holders, counting those that are out.
    void AddHolder();
    void RemoveHolder() { _holders = std::max(_holders - 1, 0); }
    // A new inactive copy, of `customPrefab` when there is one. The second form puts it beside the pool.
    Node* InstantiatePrefab(Node* parent, Node* customPrefab);
    Node* InstantiatePrefab(Node* customPrefab) { return InstantiatePrefab(node()->Parent(), customPrefab); }

private:
    void Ready(Node& copy);

    Handle<Node> _prefab;
    Handle<GoRecycle> _recycle;
    PoolOptions _options;
    int _madeCount = 0;  // copies of the pool's own template
    int _holders = 0;
};

// A GoPool for each template that is asked for, under this component's node.
class GoPoolSet : public Component {
public:
    GoPool* GetPool(Node* prefab);
    void SetPooledCount(int count);
    // Gives up the frame between pools when the slice is spent. Without a timer it has one of its own.
    Task SetPooledCountAsync(int count, CoroutineTimer* timer);

private:
    std::vector<Handle<GoPool>> _pools;
};

}  // namespace Ostrevan::inline Tool
