#pragma once

#include <utility>

#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// A pool node that knows its way back, and takes it only once however often it is destroyed.
template <class T>
class Pooled : public LinkedListNode<T> {
public:
    static T* Make(LinkedListNodePool<T>& pool) {
        T* item = pool.MakeItem();
        item->SetPool(&pool);
        return item;
    }

    void SetPool(LinkedListNodePool<T>* pool) { _pool = pool; }

protected:
    void ReturnToPool() {
        if (LinkedListNodePool<T>* pool = std::exchange(_pool, nullptr)) pool->Add(static_cast<T*>(this));
    }

private:
    LinkedListNodePool<T>* _pool = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
