#pragma once

#include <memory>
#include <vector>

#include "core/block_store.h"

namespace Ostrevan::inline Tool {

// The base of everything that lives in a LinkedList. With a single link, a node is in at most one list at a time.
template <class T>
class LinkedListNode {
public:
    T* nextNode = nullptr;
};

// An intrusive singly linked list. It owns nothing and keeps no count. To remove while walking:
//
//     T* prev = nullptr;
//     while (T* cur = list.GetNext(prev)) {
//         if (cur->finished) pool.Add(list.PopNext(prev));
//         else prev = cur;
//     }
template <class T>
class LinkedList {
public:
    // Reads a node's link only when it steps on, so it visits nodes appended on the way. Do not unlink under it.
    class Iterator {
    public:
        explicit Iterator(T* node) : _node(node) {}
        T* operator*() const { return _node; }
        void operator++() { _node = _node->nextNode; }
        bool operator==(const Iterator&) const = default;

    private:
        T* _node;
    };

    LinkedList() = default;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;
    LinkedList(LinkedList&& other) noexcept : _head(other.PopAll()) {}
    LinkedList& operator=(LinkedList&& other) noexcept {
        _head = other.PopAll();
        _tail = nullptr;
        return *this;
    }

    T* GetHead() const { return _head; }
    // Null stands for the front of the list, here and in PopNext.
    T* GetNext(const T* t) const { return t ? t->nextNode : _head; }

    Iterator begin() const { return Iterator(_head); }
    Iterator end() const { return Iterator(nullptr); }

    // Appends one node, or a whole chain from PopAll.
    void Add(T* t) {
        if (!t) return;
        if (!_head) {
            _head = t;
            return;
        }
        if (!_tail) _tail = _head;
        while (_tail->nextNode) _tail = _tail->nextNode;
        _tail->nextNode = t;
    }

    void AddToHead(T* t) {
        if (!t) return;
        t->nextNode = _head;
        _head = t;
    }

    T* PopHead() { return Unlink(_head); }
    T* PopNext(T* t) { return t ? Unlink(t->nextNode) : PopHead(); }

    // Detaches the whole chain; its nodes keep their links.
    T* PopAll() {
        T* chain = _head;
        _head = _tail = nullptr;
        return chain;
    }

private:
    T* Unlink(T*& link) {
        T* node = link;
        if (!node) return nullptr;
        link = node->nextNode;
        if (node == _tail) _tail = nullptr;
        node->nextNode = nullptr;
        return node;
    }

    T* _head = nullptr;
    T* _tail = nullptr;  // Somewhere at or before the last node: Add walks on from here.
};

// A list of free nodes, handed out first in, first out, and given back with Add. The pool owns every node that it
// made, free or not, at a stable address until the pool itself goes. Nodes are not reset on the way back.
template <class T>
class LinkedListNodePool : public LinkedList<T> {
public:
    T* MakeItem() {
        if (T* item = this->PopHead()) return item;
        return _made.Make();
    }
    // Makes free nodes until the pool owns that many, so that a later MakeItem need not allocate.
    void Reserve(size_t count) {
        _made.Reserve(count);
        while (_made.size() < count) this->Add(_made.Make());
    }

private:
    BlockStore<T> _made;
};

}  // namespace Ostrevan::inline Tool
