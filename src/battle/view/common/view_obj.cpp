#include "battle/view/common/view_obj.h"

#include <utility>

#include "battle/view/common/node_util.h"
#include "engine/render/watch.h"

namespace Ostrevan::Ingame::View {

ViewObj::ViewObj(Node* tr, Node* rotationTr) : _tr(tr), _rotationTr(rotationTr ? rotationTr : tr) {
    if (!tr) return;
    _lastPos = _nextPos = tr->Position();
    _lastForwardNorm = _nextForwardNorm = tr->Forward();
}

ViewObj::~ViewObj() {
    if (_hasNotedPos && _tr) _tr->CancelDeferredPlacement();
}

Node* ViewObj::PopTr() {
    ShowNotedForward();
    Node* tr = _tr;
    SetTr(nullptr);
    return tr;
}

Vec3 ViewObj::GetTrPos() const {
    return _tr ? _tr->Position() : _lastPos;
}

Vec3 ViewObj::GetTrForward() {
    ShowNotedForward();
    return _rotationTr ? _rotationTr->Forward() : _lastForwardNorm;
}

void ViewObj::SetTrPosY(float posY) {
    if (_tr) SetWorldY(*_tr, posY);
}

void ViewObj::ShowObj(bool onOff) {
    SetActive(_tr, onOff);
}

void ViewObj::SetLastPos(Vec3 pos) {
    _lastPos = pos;
    _hasNextPos = false;
    _posDirty = true;
}

void ViewObj::SetNextPos(Vec3 pos) {
    _nextPos = pos;
    _hasNextPos = true;
    _posDirty = true;
}

void ViewObj::UpdateToNextPos() {
    if (_hasNextPos) SetLastPos(_nextPos);
}

void ViewObj::SetLastForwardNorm(Vec3 forwardNorm) {
    _lastForwardNorm = forwardNorm;
    _hasNextForward = false;
    _forwardDirty = true;
}

void ViewObj::SetNextForwardNorm(Vec3 forwardNorm) {
    _nextForwardNorm = forwardNorm;
    _hasNextForward = true;
    _forwardDirty = true;
}

void ViewObj::UpdateToNextForward() {
    if (_hasNextForward) SetLastForwardNorm(_nextForwardNorm);
}

void ViewObj::UpdateView(float timeRatio) {
    if (_posDirty && _tr) {
        const Vec3 pos = _hasNextPos ? Lerp(_lastPos, _nextPos, timeRatio) : _lastPos;
        if (Watch::IsOn()) {
            if (std::exchange(_hasNotedPos, false)) _tr->CancelDeferredPlacement();
            ShowPos(pos);
        } else {
            // The blend is kept rather than the ratio: the next step moves the ends before the node may be read.
            _notedPos = pos;
            if (!std::exchange(_hasNotedPos, true)) _tr->DeferPlacement(this);
        }
        _posDirty = _hasNextPos;
    }
    if (_forwardDirty && _rotationTr) {
        _notedForward = {
            .from = _lastForwardNorm, .to = _nextForwardNorm, .ratio = timeRatio, .blends = _hasNextForward};
        _hasNotedForward = true;
        _forwardDirty = _hasNextForward;
        if (Watch::IsOn()) ShowNotedForward();
    }
}

void ViewObj::ShowNotedForward() {
    if (!std::exchange(_hasNotedForward, false) || !_rotationTr) return;
    const NotedForward& noted = _notedForward;
    ShowForward(noted.blends ? Slerp(noted.from, noted.to, noted.ratio) : noted.from);
}

void ViewObj::ShowNotedPos() {
    if (!std::exchange(_hasNotedPos, false) || !_tr) return;
    _tr->CancelDeferredPlacement();
    ShowPos(_notedPos);
}

void ViewObj::Given::Note(const Node& node) {
    parent = node.Parent();
    parentVersion = parent ? parent->PlacementVersion() : 0;
}

// A unit standing still is given the same place every frame of the step.
void ViewObj::ShowPos(Vec3 pos) {
    if (pos == _givenWorldPos && _tr->LocalPosition() == _givenLocalPos && _givenPos.IsUnmoved(*_tr)) return;
    _tr->SetPosition(pos);
    _givenPos.Note(*_tr);
    _givenWorldPos = pos;
    _givenLocalPos = _tr->LocalPosition();
}

void ViewObj::ShowForward(Vec3 forwardNorm) {
    if (forwardNorm == _givenForwardNorm && _rotationTr->LocalRotation() == _givenLocalRotation &&
        _givenForward.IsUnmoved(*_rotationTr)) {
        return;
    }
    _rotationTr->SetForward(forwardNorm);
    _givenForward.Note(*_rotationTr);
    _givenForwardNorm = forwardNorm;
    _givenLocalRotation = _rotationTr->LocalRotation();
}

}  // namespace Ostrevan::Ingame::View
