#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
class Renderer;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::View {

// An arrow on the ground that points at a target, red while the target is in range. It hides without a target.
class TargetDirection : public Component {
public:
    Handle<Node> targetInRange;

    OSV_FIELDS(Optional(targetInRange))

    void SetDirection(Node* tr, bool isInRange);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Handle<Node> _target;
    std::vector<Handle<Renderer>> _renders;
};

}  // namespace Ostrevan::Ingame::View
