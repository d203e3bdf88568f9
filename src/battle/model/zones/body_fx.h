#pragma once

#include <utility>

#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

// An effect node in a unit's body, switched on for as long as it is held.
class BodyFx {
public:
    void Show(Handle<Node> node) {
        Hide();
        _node = node;
        if (_node) _node->SetActive(true);
    }

    void Hide() {
        if (Handle<Node> node = Release()) node->SetActive(false);
    }

    // Lets go of the node and leaves it on.
    Handle<Node> Release() { return std::exchange(_node, {}); }

private:
    Handle<Node> _node;
};

}  // namespace Ostrevan::Ingame::Model
