#include "engine/scene/node.h"

#include <array>
#include <cstring>
#include <utility>

namespace Ostrevan::inline Engine {

void Node::ResetLocal() {
    SetLocalPosition(kZero3);
    SetLocalRotation({});
    SetLocalScale(kOne3);
}

template <class T>
T Node::Derived(T& world, bool& stale, const T& local, T (Node::*ofParent)() const) const {
    if (stale) {
        WorldMatrix();
        world = _parent ? (_parent->*ofParent)() * local : local;
        stale = false;
    }
    return world;
}

Quat Node::Rotation() const {
    return Derived(_worldRotation, _rotationStale, _localRotation, &Node::Rotation);
}

Vec3 Node::WorldScale() const {
    return Derived(_worldScale, _scaleStale, _localScale, &Node::WorldScale);
}

float Node::UnplacedY() const {
    if (!_parent || _deferred) return Position().y;
    // The height in the last column of the product that UpdateWorld makes, term by term in the same order: that
    // column of the node's own placement is (position, 1) whatever its rotation and scale.
    const Mat4& up = _parent->WorldMatrix();
    return up[0].y * _localPosition.x + up[1].y * _localPosition.y + up[2].y * _localPosition.z + up[3].y * 1.0f;
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? glm::normalize(Inverse(_parent->Rotation()) * rotation) : rotation);
}

void Node::SetForward(const Vec3& direction) {
    if (Normalized(direction) != kZero3) SetRotation(LookRotation(direction));
}

namespace {

// The rest of undoing a level once its offset is off. Kept out of line, so that the many levels that are plain
// offsets do not pay for getting ready to turn.
[[gnu::noinline]] Vec3 Unturn(Vec3 local, const Quat& rotation, const Vec3& scale) {
    if (rotation != Quat()) local = Inverse(rotation) * local;
    if (scale == Vec3(1)) return local;
    const auto unscale = [](float value, float factor) { return factor == 0 ? 0 : value / factor; };
    return {unscale(local.x, scale.x), unscale(local.y, scale.y), unscale(local.z, scale.z)};
}

// Unturned and of scale one. Most levels hold exactly the bits of those, which are compared at once; values that
// only equal them, as with a zero of the other sign, are told apart as numbers.
bool IsPlain(const Quat& rotation, const Vec3& scale) {
    static const Quat kNoTurn = Quat();
    static const Vec3 kNoScale = Vec3(1);
    if (std::memcmp(&rotation, &kNoTurn, sizeof(Quat)) == 0 && std::memcmp(&scale, &kNoScale, sizeof(Vec3)) == 0)
        return true;
    return rotation == Quat() && scale == Vec3(1);
}

}  // namespace

// Undone level by level rather than through an inverse matrix: exact under plain offsets, and safe at scale zero.
// The levels are gathered first and undone from the top down in a loop, as a unit is placed every frame.
Vec3 Node::InverseTransformPoint(const Vec3& point) const {
    constexpr int kLevels = 16;
    std::array<const Node*, kLevels> levels;
    int count = 0;
    for (const Node* level = this; level && count < kLevels; level = level->_parent) levels[count++] = level;
    const Node* above = levels[count - 1]->_parent;  // only in a tree deeper than that
    Vec3 local = above ? above->InverseTransformPoint(point) : point;
    for (int index = count - 1; index >= 0; --index) {
        const Node& level = *levels[index];
        local = local - level._localPosition;
        if (!IsPlain(level._localRotation, level._localScale))
            local = Unturn(local, level._localRotation, level._localScale);
    }
    return local;
}

void Node::ClearChanged() {
    WorldMatrix();
    _changed = false;
}

void Node::MarkMoved() {
    if (_worldStale) return;
    _worldStale = _rotationStale = _scaleStale = _changed = true;
    for (const std::unique_ptr<Node>& child : _children) child->MarkMoved();
}

void Node::UpdateWorld() const {
    static uint64_t placements = 0;
    // Placing leaves the node stale, so the matrix is made after it.
    if (_deferred) std::exchange(_deferred, nullptr)->Place();
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    if (_parent) _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
    _worldStale = false;
    _placementVersion = ++placements;
}

}  // namespace Ostrevan::inline Engine
