#pragma once

#include "engine/scene/node.h"

namespace Ostrevan::inline Tool {
class Shake;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::UseMap {

// Shakes the whole board when a placed unit's clip asks for it.
class UseMapAnimEventHandler {
public:
    // Shakes `fieldRootObj` through its Shake, adding one when it has none; nothing without a node.
    explicit UseMapAnimEventHandler(Node* fieldRootObj);

    // The curve is the shared system data's curve of that index, or none for a negative or unknown index.
    void ShakeField(float duration, float power, int curveIndex);
    void EnableShake();
    void DisableShake();

private:
    Handle<Shake> _fieldShaker;
};

}  // namespace Ostrevan::Ingame::UseMap
