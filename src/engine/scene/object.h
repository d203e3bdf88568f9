#pragma once

#include <cstdint>

namespace Ostrevan::inline Engine {

class Object;

// What handles point at. Slots outlive their objects and are reused under a new generation.
struct ObjectSlot {
    uint64_t generation = 0;
    Object* object = nullptr;
    Object* copy = nullptr;  // Set only while the object is being instanced.
    ObjectSlot* nextFree = nullptr;
};

// The base of all that a Handle can refer to: nodes, components, and any class that wants weak references.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the moment of Destroy. The memory lasts until the end of the frame.
    bool IsDestroyed() const { return _slot == nullptr; }

protected:
    void EmptyHandles();

private:
    friend class HandleBase;
    friend class Instancer;

    ObjectSlot* _slot;
};

}  // namespace Ostrevan::inline Engine
