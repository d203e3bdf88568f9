/*
 * Keeps a node turned toward a target and tints its renderers by range. Setting a direction stores
 * the target and recolours the renderers gathered at creation; each late update then turns the
 * node or hides it.
 */
#include "battle/view/parts/target_direction.h"

#include "engine/render/renderer.h"

namespace Ostrevan::Ingame::View {

namespace {

constexpr Color kInRange{1, 0, 0, 0.25f};
constexpr Color kOutOfRange{0.03f, 0.14f, 0.86f, 0.25f};

}  // namespace

void TargetDirection::OnCreate() {
    for (Renderer* renderer : node()->GetComponentsInChildren<Renderer>()) _renders.emplace_back(renderer);
}

void TargetDirection::SetDirection(Node* tr, bool isInRange) {
    _target = tr;
    node()->SetActive(tr != nullptr);
    for (Renderer* renderer : _renders) {
        if (renderer) renderer->material.color = isInRange ? kInRange : kOutOfRange;
    }
}

void TargetDirection::OnLateUpdate() {
    if (_target) {
        // Both positions are flattened to the ground plane, so a height difference does not tilt
        // the node.
        node()->SetForward(FlatXZ(_target->Position() - node()->Position()));
    } else {
        node()->SetActive(false);
    }
}

}  // namespace Ostrevan::Ingame::View
