#include "engine/scene/object.h"

#include <deque>
#include <utility>

namespace Ostrevan::inline Engine {
namespace {

ObjectSlot* firstFree = nullptr;

ObjectSlot* TakeSlot() {
    if (firstFree) return std::exchange(firstFree, firstFree->nextFree);
    // Never freed: handles in static storage may be read while the program ends.
    static auto& slots = *new std::deque<ObjectSlot>();
    return &slots.emplace_back();
}

}  // namespace

Object::Object() : _slot(TakeSlot()) {
    _slot->object = this;
}

Object::~Object() {
    EmptyHandles();
}

void Object::EmptyHandles() {
    if (!_slot) return;
    *_slot = {.generation = _slot->generation + 1, .nextFree = firstFree};
    firstFree = std::exchange(_slot, nullptr);
}

}  // namespace Ostrevan::inline Engine
