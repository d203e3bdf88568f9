#pragma once

#include <utility>

#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// The base of an object that gives itself back to the pool it came from. Giving it back twice does nothing.
template <class T>
class Pooled : public LinkedListNode<T> {
public:
    void SetPool(LinkedListNodePool<T>* pool) { _pool = pool; }

protected:
    void ReturnToPool() {
        if (LinkedListNodePool<T>* pool = std::exchange(_pool, nullptr)) pool->Add(static_cast<T*>(this));
    }

private:
    LinkedListNodePool<T>* _pool = nullptr;
};

// An object of the pool that knows its way back.
template <class T>
T* TakeFrom(LinkedListNodePool<T>& pool) {
    T* item = pool.MakeItem();
    item->SetPool(&pool);
    return item;
}

}  // namespace Ostrevan::Ingame::Model
