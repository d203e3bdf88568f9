#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

void Node::SetLocalPosition(const Vec3& position) {
    if (_localPosition == position) return;
    _localPosition = position;
    MarkMoved();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (_localRotation == rotation) return;
    _localRotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (_localScale == scale) return;
    _localScale = scale;
    MarkMoved();
}

void Node::ResetLocal() {
    SetLocalPosition(kZero3);
    SetLocalRotation({});
    SetLocalScale(kOne3);
}

Quat Node::Rotation() const {
    if (_rotationStale) {
        WorldMatrix();
        _worldRotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
        _rotationStale = false;
    }
    return _worldRotation;
}

Vec3 Node::WorldScale() const {
    if (_scaleStale) {
        WorldMatrix();
        _worldScale = _parent ? _parent->WorldScale() * _localScale : _localScale;
        _scaleStale = false;
    }
    return _worldScale;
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

// Undone level by level rather than through an inverse matrix: exact under plain offsets, and safe at scale zero.
Vec3 Node::InverseTransformPoint(const Vec3& point) const {
    Vec3 local = (_parent ? _parent->InverseTransformPoint(point) : point) - _localPosition;
    if (_localRotation != Quat()) local = Inverse(_localRotation) * local;
    if (_localScale == Vec3(1)) return local;
    const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
    return {unscale(local.x, _localScale.x), unscale(local.y, _localScale.y), unscale(local.z, _localScale.z)};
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
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    if (_parent) _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
    _worldStale = false;
    _placementVersion = ++placements;
}

}  // namespace Ostrevan::inline Engine
