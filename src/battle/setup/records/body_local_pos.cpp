/*
 * Shifts a unit's children through one extra node, whose offset is blended from the last position
 * to the next.
 */
#include "battle/setup/records/body_local_pos.h"

#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {

BodyLocalPos* BodyLocalPos::Make(Node* parent) {
    if (!parent) return nullptr;

    // The new node comes last; moving the first child into it until it is first itself keeps the
    // children's order.
    Node* body = Node::Create("BodyLocalPos", parent);
    while (parent->Child(0) != body) parent->Child(0)->SetParent(body, false);
    auto* bodyLocalPos = body->AddComponent<BodyLocalPos>();
    bodyLocalPos->Clear();
    return bodyLocalPos;
}

void BodyLocalPos::SetLastLocalPos(Vec3 localPos) {
    _lastLocalPos = localPos;
    _hasNextLocalPos = false;
    _localPosDirty = true;
}

void BodyLocalPos::SetNextLocalPos(Vec3 localPos) {
    _nextLocalPos = localPos;
    _hasNextLocalPos = true;
    _localPosDirty = true;
}

void BodyLocalPos::UpdateToNextLocalPos() {
    if (_hasNextLocalPos) SetLastLocalPos(_nextLocalPos);
}

void BodyLocalPos::UpdateView(float timeRatio) {
    if (!_localPosDirty) return;
    node()->SetLocalPosition(_hasNextLocalPos ? Lerp(_lastLocalPos, _nextLocalPos, timeRatio) : _lastLocalPos);
    // Stays dirty while a next offset is set, as the ratio changes between calls: from 0 to 2, a
    // ratio of 0.25 gives 0.5.
    _localPosDirty = _hasNextLocalPos;
}

}  // namespace Ostrevan::Ingame::Setting
