#pragma once

#include <memory>
#include <vector>

#include "core/coroutine_timer.h"
#include "core/pool_parts.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"

namespace Ostrevan::inline Tool {

// Pooled components, first in, first out. Unlike a deque it stops allocating once it has reached its size.
template <class T>
class MonoQueue {
public:
    int size() const { return static_cast<int>(_items.size() - _front); }

    void Push(T* t) {
        if (_front > 0 && _front * 2 >= _items.size()) {
            _items.erase(_items.begin(), _items.begin() + _front);
            _front = 0;
        }
        _items.emplace_back(t);
    }

    // Passes over those that were destroyed; null when none is left.
    T* Pop() {
        while (_front < _items.size()) {
            if (T* t = _items[_front++]) return t;
        }
        return nullptr;
    }

private:
    std::vector<Handle<T>> _items;
    size_t _front = 0;
};

// Holds returned components until a later frame.
template <class T>
class MonoRecycle {
public:
    explicit MonoRecycle(Node* tr) : _tr(tr) {}

    int GetItemCount() const { return _q.size(); }

    void Add(T* t) {
        if (!t) return;
        t->node()->SetParent(_tr);
        _recyclingStartFrame = Time::FrameCount();
        _q.Push(t);
    }

    void StopRecycling(Node* objsParent, MonoQueue<T>& poolQ) {
        if (!objsParent || _recyclingStartFrame == Time::FrameCount()) return;
        while (T* t = _q.Pop()) {
            t->node()->SetParent(objsParent);
            poolQ.Push(t);
        }
    }

private:
    Handle<Node> _tr;
    int _recyclingStartFrame = 0;
    MonoQueue<T> _q;
};

// A GoPool for those who want the copies by a component of theirs. It is a plain object, owned by its maker.
template <class T>
class MonoPool {
public:
    MonoPool(Node* tr, T* prefab, std::unique_ptr<MonoRecycle<T>> recycle, bool setPrefabNameAndTrLocal,
             bool staticBatching)
        : _tr(tr), _prefab(prefab), _recycle(std::move(recycle)), _options{setPrefabNameAndTrLocal, staticBatching} {}

    // Null for a null template.
    static std::unique_ptr<MonoPool> Make(T* prefab, Node* parent, bool setPrefabNameAndTrLocal = false,
                                          bool staticBatching = false) {
        if (!prefab) return nullptr;
        const PoolNodes nodes = PoolNodes::Make(*prefab->node(), parent);
        return std::make_unique<MonoPool>(nodes.pool, prefab, std::make_unique<MonoRecycle<T>>(nodes.recycle),
                                          setPrefabNameAndTrLocal, staticBatching);
    }

    // Takes a copy back; without a pool, or one whose nodes are gone, it is destroyed.
    static void Pooling(T* t, MonoPool* pool) {
        if (!t) return;
        t->node()->SetActive(false);
        if (!pool || !pool->_tr) return Destroy(t->node());

        if (pool->_recycle) {
            pool->_recycle->StopRecycling(pool->_tr, pool->_q);
            pool->_recycle->Add(t);
        } else {
            t->node()->SetParent(pool->_tr);
            pool->_q.Push(t);
        }
    }

    T* GetPrefab() const { return _prefab; }

    // The copy's node is inactive.
    T* GetItem() {
        if (!_tr) return nullptr;
        if (_recycle) _recycle->StopRecycling(_tr, _q);

        T* t = _q.Pop();
        if (!t) return InstantiatePrefab(_tr->Parent());
        t->node()->SetParent(_tr->Parent());
        return t;
    }

    // Makes copies until the pool holds that many.
    void SetPooledCount(int count) {
        const int held = _recycle ? _recycle->GetItemCount() : 0;
        for (int pooled = _q.size() + held; _tr && pooled < count; ++pooled) InstantiatePrefab(_tr, &_q);
    }

    T* InstantiatePrefab(Node* parent, MonoQueue<T>* poolQ = nullptr) {
        if (!_prefab) return nullptr;
        T* t = Instantiate(_prefab, parent);
        _options.Finish(*t->node(), *_prefab->node());
        if (poolQ) poolQ->Push(t);
        return t;
    }

private:
    Handle<Node> _tr;
    Handle<T> _prefab;
    std::unique_ptr<MonoRecycle<T>> _recycle;
    PoolOptions _options;
    MonoQueue<T> _q;
};

// A MonoPool for each template that is asked for, under one node. The set owns the pools.
template <class T>
class MonoPoolSet {
public:
    explicit MonoPoolSet(Node* tr, bool setPrefabNameAndTrLocal = false, bool staticBatching = false)
        : _tr(tr), _options{setPrefabNameAndTrLocal, staticBatching} {}

    MonoPool<T>* GetPool(T* prefab) {
        if (!prefab) return nullptr;
        for (const auto& pool : _pools) {
            if (pool->GetPrefab() == prefab) return pool.get();
        }
        return _pools
            .emplace_back(MonoPool<T>::Make(prefab, _tr, _options.setPrefabNameAndTrLocal, _options.staticBatching))
            .get();
    }

    void SetPooledCount(int count) {
        for (const auto& pool : _pools) pool->SetPooledCount(count);
    }

    // Gives up the frame between pools when the slice is spent. Without a timer it has one of its own.
    Task SetPooledCountAsync(int count, CoroutineTimer* timer) {
        if (count <= 0) co_return;

        CoroutineTimer ownTimer;
        if (!timer) timer = &ownTimer;
        timer->Start();
        // A copy, since the step belongs to the caller and may outlive this set.
        const auto pools = _pools;
        for (const auto& pool : pools) {
            co_await timer->YieldIfTimeOver();
            pool->SetPooledCount(count);
        }
    }

private:
    Handle<Node> _tr;
    PoolOptions _options;
    std::vector<std::shared_ptr<MonoPool<T>>> _pools;
};

}  // namespace Ostrevan::inline Tool
