/*
 * Runs one effect from Set, which only records what to show, through UpdateView to Clear.
 * UpdateView borrows a node from the template's pool once the tag is on and the effect needs a
 * body, and gives it back when the tag of a lasting effect goes off. A false result frees nothing
 * by itself: the tag and the node are held until Clear.
 */
#include "battle/view/effects/fx.h"

#include "battle/view/hud/hud_space.h"
#include "engine/render/camera.h"
#include "engine/render/watch.h"

namespace Ostrevan::Ingame::View {

using Setting::FxAnchor;
using Setting::FxParam;

namespace {

// An axis that is scaled to nothing cannot be undone; it is left alone.
Vec3 Unscale(Vec3 scale, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis) {
        if (by[axis] != 0) scale[axis] /= by[axis];
    }
    return scale;
}

}  // namespace

void Fx::Set(int makerIngameId, const FxParam* fxParam, Node* parent, Vec3 hitDir, DupHandler::Tag* tag,
             const FxParams* fxParams) {
    _makerIngameId = makerIngameId;
    _param = fxParam;
    _params = fxParams;
    _tag = tag;
    _parent = parent;
    _hitDir = FlatXZ(hitDir);
    // A duration of 1e-4 or less means that the effect lasts until it is stopped or its tag is
    // gone.
    _hasTime = fxParam->duration > FloatToler;
    _restTime = fxParam->duration;
    _uiWorldAnchor = fxParam->onUi && fxParam->onWorld ? parent : nullptr;
    _hasUiWorldPos = false;
    _started = false;
    // The handle is dropped without returning the node, so an object in use needs Clear before it
    // is set again.
    _fxTr = nullptr;
}

void Fx::Set(int makerIngameId, const FxParam* fxParam, Vec3 pos, Vec3 hitDir, DupHandler::Tag* tag,
             const FxParams* fxParams) {
    // This resets the world position's flag, so the position is filled in afterwards.
    Set(makerIngameId, fxParam, nullptr, hitDir, tag, fxParams);
    _pos = _uiWorldPos = pos;
    _hasUiWorldPos = fxParam->onUi && fxParam->onWorld;
}

bool Fx::UpdateView(float elapsedTime) {
    // A timed effect that would come back late is not worth showing.
    if (!_tag || (_hasTime && !_tag->IsOn())) return false;
    // The first update spends no time. A duration of 0.5 at 0.25 a frame leaves 0.5, 0.25 and 0
    // after three updates, and the fourth ends the effect.
    if (std::exchange(_started, true) && _hasTime) {
        if (_restTime <= 0) return false;
        _restTime -= elapsedTime;
    }

    if (!_tag->IsOn()) {
        // Only lasting effects get here. The tag lets go of the node before the pool can lend it
        // to another effect.
        _tag->SetTr(nullptr);
        ReturnFxTr();
        return true;
    }
    // While nothing draws, an effect in the world runs its course without a body.
    if (!_fxTr && _param && !_param->onUi && !Watch::IsOn()) return true;
    if (!_fxTr && !MakeFxTr()) return false;
    if (_uiWorldAnchor) {
        AnchorWorldToUiPos(_fxTr, _uiWorldAnchor->Position());
    } else if (_hasUiWorldPos) {
        AnchorWorldToUiPos(_fxTr, _uiWorldPos);
    }
    return true;
}

bool Fx::MakeFxTr() {
    if (!_param || !_param->objPool) return false;
    _fxTr = _param->objPool->GetItem(true);
    if (!_fxTr) return false;

    const Node& prefab = *_param->objPool->GetPrefab();
    // Without a HUD camera, or when anchored to a camera, even a UI effect is placed as in the
    // world.
    Camera* uiCamera = _param->onUi && _param->anchor != FxAnchor::Camera ? GetHudCamera() : nullptr;
    if (uiCamera) {
        PlaceOnUi(*uiCamera->node(), prefab);
    } else {
        PlaceInWorld(prefab);
    }
    // Replaces the rotation that the placement has just given, so it has to come after it.
    if (_param->withHitDir) _fxTr->SetForward(_hitDir);
    _fxTr->SetActive(_tag->IsOn());
    _tag->SetTr(_fxTr);
    return true;
}

void Fx::PlaceOnUi(Node& uiRoot, const Node& prefab) {
    _fxTr->SetParent(&uiRoot);
    AnchorWorldToUiPos(_fxTr, _parent ? _parent->Position() : _pos);
    _fxTr->SetRotation(_parent ? _parent->Rotation() * prefab.LocalRotation() : prefab.LocalRotation());
    const Vec3 scale =
        _parent && !_param->worldSize ? Unscale(prefab.LocalScale(), _parent->WorldScale()) : prefab.LocalScale();
    // Undoes the scale inherited from the root: a scale of 1 under a root of 0.5 becomes a local
    // 2.
    _fxTr->SetLocalScale(Unscale(scale, uiRoot.WorldScale()));
}

void Fx::PlaceInWorld(const Node& prefab) {
    if (!_parent) {
        _fxTr->SetPosition(_pos + _param->offset);
        _fxTr->SetRotation(prefab.LocalRotation());
        _fxTr->SetLocalScale(prefab.LocalScale());
    } else if (_param->onWorld) {
        // Here the tag's offset serves as a world position. The parent lends its rotation and
        // scale once, and the effect does not follow it.
        _fxTr->SetPosition(_tag->GetOffsetFromAnchor());
        _fxTr->SetRotation(_parent->Rotation() * prefab.LocalRotation());
        _fxTr->SetLocalScale(prefab.LocalScale() * _parent->WorldScale());
    } else {
        _fxTr->SetParent(_parent, false);
        _fxTr->SetLocalPosition(_param->offset);
        _fxTr->SetLocalRotation(prefab.LocalRotation());
        // A prefab scale of 1 under a parent of 2 becomes a local 0.5 when the size is meant in
        // world units.
        _fxTr->SetLocalScale(_param->worldSize ? Unscale(prefab.LocalScale(), _parent->WorldScale())
                                               : prefab.LocalScale());
    }
}

void Fx::AnchorWorldToUiPos(Node* target, Vec3 anchorPos) {
    if (target && GetHudCamera()) target->SetPosition(WorldToHudPos(anchorPos));
}

void Fx::ReturnFxTr() {
    if (_fxTr) GoPool::Pooling(_fxTr, _param->objPool);
    _fxTr = nullptr;
}

void Fx::Clear() {
    // The tag is forgotten as it is released, so a second Clear cannot release it again after it
    // has passed to another effect.
    if (_tag) std::exchange(_tag, nullptr)->Release();
    // Needs the pool that `_param` names, so it runs before `_param` is cleared.
    ReturnFxTr();
    _parent = _uiWorldAnchor = nullptr;
    _param = nullptr;
    _params = nullptr;
}

}  // namespace Ostrevan::Ingame::View
