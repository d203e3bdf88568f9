#pragma once

#include <concepts>
#include <cstddef>

#include "engine/scene/object.h"

namespace Ostrevan::inline Engine {

// The part of a handle that does not depend on its type.
class HandleBase {
public:
    Object* GetObject() const { return Address() ? _slot->object : nullptr; }
    // Tells a handle whose object is gone from one that never had any.
    bool WasSet() const { return _slot != nullptr; }
    // While its object is being instanced, turns to the copy.
    void FollowCopy();

protected:
    HandleBase() = default;
    HandleBase(const Object* object, const void* address) {
        if (!object || !object->_slot) return;
        _slot = object->_slot;
        _generation = _slot->generation;
        _address = const_cast<void*>(address);
    }

    void* Address() const { return _slot && _slot->generation == _generation ? _address : nullptr; }

    ObjectSlot* _slot = nullptr;
    uint64_t _generation = 0;
    void* _address = nullptr;
};

// A weak reference that reads as null from the moment its object is destroyed. It converts to and from T*, and T may
// be only declared, or be an interface that the object implements.
template <class T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) : HandleBase(object, static_cast<T*>(object)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : HandleBase(other.GetObject(), static_cast<T*>(other.get())) {}
    Handle(const Object* object, T* as) : HandleBase(object, as) {}

    T* get() const { return static_cast<T*>(Address()); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
};

template <class T>
Handle(T*) -> Handle<T>;

inline void HandleBase::FollowCopy() {
    if (!Address() || !_slot->copy) return;
    // The copy is of the same class, so the part referred to lies at the same offset.
    const ptrdiff_t offset = static_cast<char*>(_address) - reinterpret_cast<char*>(_slot->object);
    *this = HandleBase(_slot->copy, reinterpret_cast<char*>(_slot->copy) + offset);
}

}  // namespace Ostrevan::inline Engine
