#pragma once

#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// Asks `isDone` of each node in list order, and clears and pools those for which it holds.
template <class T, class Predicate>
void RecycleIf(LinkedList<T>& list, LinkedListNodePool<T>& pool, Predicate isDone) {
    T* prev = nullptr;
    while (T* node = list.GetNext(prev)) {
        if (!isDone(*node)) {
            prev = node;
            continue;
        }
        list.PopNext(prev);
        node->Clear();
        pool.Add(node);
    }
}

template <class T>
void RecycleAll(LinkedList<T>& list, LinkedListNodePool<T>& pool) {
    RecycleIf(list, pool, [](const T&) { return true; });
}

}  // namespace Ostrevan::Ingame::Model
