#include "battle/view/common/view_obj.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "battle/view/common/node_util.h"
#include "engine/render/watch.h"
#include "engine/scene/world.h"

namespace Ostrevan::Ingame::View {

ViewFrames::~ViewFrames() {
    for (ViewObj* obj : _dueObjs) obj->_due = false;
}

ViewFrames& ViewFrames::Current() {
    return World::Current().Service<ViewFrames>();
}

ViewObj::ViewObj(Node* tr, Node* rotationTr) : _tr(tr), _rotationTr(rotationTr ? rotationTr : tr) {
    // What a step touches fits the object's first two cache lines.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(ViewObj, _hasBody) < 2 * 64);
#pragma GCC diagnostic pop
    if (!tr) return;
    _lastPos = _nextPos = tr->Position();
    _lastForwardNorm = _nextForwardNorm = tr->Forward();
}

ViewObj::~ViewObj() {
    if (_hasNotedPos && _tr) _tr->CancelDeferredPlacement();
    if (_due) std::erase(_frames->_dueObjs, this);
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
    KeepPosBlend();
    _lastPos = pos;
    _hasNextPos = false;
    _posDirty = true;
}

void ViewObj::SetNextPos(Vec3 pos) {
    KeepPosBlend();
    _nextPos = pos;
    _hasNextPos = true;
    _posDirty = true;
}

void ViewObj::UpdateToNextPos() {
    if (_hasNextPos) SetLastPos(_nextPos);
}

void ViewObj::SetLastForwardNorm(Vec3 forwardNorm) {
    KeepForwardBlend();
    _lastForwardNorm = forwardNorm;
    _hasNextForward = false;
    _forwardDirty = true;
}

void ViewObj::SetNextForwardNorm(Vec3 forwardNorm) {
    KeepForwardBlend();
    _nextForwardNorm = forwardNorm;
    _hasNextForward = true;
    _forwardDirty = true;
}

void ViewObj::UpdateToNextForward() {
    if (_hasNextForward) SetLastForwardNorm(_nextForwardNorm);
}

void ViewObj::UpdateView(float timeRatio) {
    // A frame that started with another ratio is not the one that this object follows.
    if (_frames && !Watch::IsOn() && timeRatio == _frames->_frameRatio) return NoteLive();
    if (_posDirty && _tr) {
        const Vec3 pos = _hasNextPos ? Lerp(_lastPos, _nextPos, timeRatio) : _lastPos;
        _livePos = false;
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
        _liveForward = false;
        _forwardDirty = _hasNextForward;
        if (Watch::IsOn()) ShowNotedForward();
    }
}

void ViewFrames::StartFrame(float timeRatio) {
    ++_frame;
    _frameRatio = timeRatio;
    const bool drawn = Watch::IsOn();
    if (std::exchange(_watchChanges, Watch::Changes()) != Watch::Changes()) _undrawnFrames = 0;
    _undrawnFrames = drawn ? 0 : std::min(_undrawnFrames + 1, 2);
    for (size_t index = 0; index < _dueObjs.size(); ++index) {
        ViewObj* obj = _dueObjs[index];
        obj->_due = false;
        if (!drawn) obj->NoteLive();
    }
    _dueObjs.clear();
}

// What a frame's update notes, for an object whose blend then follows the frames until it is read.
void ViewObj::NoteLive() {
    // From here on the blend follows the ends as they are now, until they next move.
    if (_posDirty && _tr) {
        _livePos = true;
        _posMovedInFrame = 0;
        if (!std::exchange(_hasNotedPos, true)) _tr->DeferPlacement(this);
        _posDirty = _hasNextPos;
    }
    if (_forwardDirty && _rotationTr) {
        _hasNotedForward = _liveForward = true;
        _forwardMovedInFrame = 0;
        _forwardDirty = _hasNextForward;
    }
}

// The ends are about to move: reads until the next frame starts keep the blend that the frame before gave. An object
// that nothing follows any more is noted again when the next frame starts.
void ViewObj::KeepPosBlend() {
    if (!_frames || _posMovedInFrame == _frames->_frame) return;
    if (_hasNotedPos && _livePos) _notedPos = LiveBlend();
    _posMovedInFrame = _frames->_frame;
    if (!_hasNotedPos) Enlist();
}

void ViewObj::KeepForwardBlend() {
    if (!_frames || _forwardMovedInFrame == _frames->_frame) return;
    if (_hasNotedForward && _liveForward) _notedForward = LiveForward();
    _forwardMovedInFrame = _frames->_frame;
    if (!_hasNotedForward) Enlist();
}

void ViewObj::Enlist() {
    if (_due || Watch::IsOn()) return;
    _due = true;
    _frames->_dueObjs.push_back(this);
}

void ViewObj::ShowNotedForward() {
    if (!std::exchange(_hasNotedForward, false) || !_rotationTr) return;
    const bool live = std::exchange(_liveForward, false);
    const NotedForward noted = live && _forwardMovedInFrame != _frames->_frame ? LiveForward() : _notedForward;
    ShowForward(noted.blends ? Slerp(noted.from, noted.to, noted.ratio) : noted.from);
    if (!live) return;
    // What the frames since it was noted would have left to do.
    _forwardDirty = _hasNextForward || _forwardMovedInFrame == _frames->_frame;
    if (_forwardDirty) Enlist();
}

void ViewObj::ShowNotedPos() {
    if (!std::exchange(_hasNotedPos, false) || !_tr) return;
    _tr->CancelDeferredPlacement();
    const bool live = std::exchange(_livePos, false);
    ShowPos(live && _posMovedInFrame != _frames->_frame ? LiveBlend() : _notedPos);
    if (!live) return;
    _posDirty = _hasNextPos || _posMovedInFrame == _frames->_frame;
    if (_posDirty) Enlist();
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
