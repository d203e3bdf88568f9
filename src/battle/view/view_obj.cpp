/*
 * Moves scene nodes smoothly between game steps. Callers set a last and a next value for position
 * and facing, and UpdateView writes a blend of the two to the nodes. Position and facing have
 * separate flags and may go to different nodes. The UpdateToNext methods make the target the new
 * last value; call them before setting another target, or the blend still starts from the old one.
 */
#include "battle/view/view_obj.h"

#include "battle/view/node_util.h"

namespace Ostrevan::Ingame::View {

ViewObj::ViewObj(Node* tr, Node* rotationTr) : _tr(tr), _rotationTr(rotationTr ? rotationTr : tr) {
    if (!tr) return;
    _lastPos = _nextPos = tr->Position();
    _lastForwardNorm = _nextForwardNorm = tr->Forward();
}

Node* ViewObj::PopTr() {
    Node* tr = _tr;
    SetTr(nullptr);
    return tr;
}

Vec3 ViewObj::GetTrPos() const {
    return _tr ? _tr->Position() : _lastPos;
}

Vec3 ViewObj::GetTrForward() const {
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
        _tr->SetPosition(_hasNextPos ? Lerp(_lastPos, _nextPos, timeRatio) : _lastPos);
        // While a next position is set, the blend changes with timeRatio, so the flag stays up.
        // Without one, a single write is enough.
        _posDirty = _hasNextPos;
    }
    if (_forwardDirty && _rotationTr) {
        _rotationTr->SetForward(_hasNextForward ? Slerp(_lastForwardNorm, _nextForwardNorm, timeRatio)
                                                : _lastForwardNorm);
        _forwardDirty = _hasNextForward;
    }
}

}  // namespace Ostrevan::Ingame::View
