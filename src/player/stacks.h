#pragma once

#include <vector>

#include "engine/base/fields.h"

namespace Ostrevan {

// An amount of one kind. In a table's reward it may instead be `count` draws of `min` to `max` of random kinds.
struct Stack {
    Stack() = default;
    explicit Stack(int kind, int amount = 0) : type(kind), stack(amount) {}

    bool IsFixed() const { return type >= 1 && stack >= 1; }

    int type = 0;
    int stack = 0;
    int count = 0;
    int min = 0;
    int max = 0;
    OSV_FIELDS(type, stack, count, min, max)
};

// Upgrades the items of its type.
struct Scroll : Stack {
    using Stack::Stack;
};

// Levels the card whose table id is its type.
struct Token : Stack {
    using Stack::Stack;
};

// The first of that type; good until the list changes.
template <class Kind>
Kind* FindStack(std::vector<Kind>& stacks, int type) {
    for (Kind& stack : stacks) {
        if (stack.type == type) return &stack;
    }
    return nullptr;
}

}  // namespace Ostrevan
