/*
 * Runs the effects in one linked list. The `StartFx` overloads settle whose effect it is and where
 * it goes, then `AddFx` reserves a tag from the duplicate handler, takes an `Fx` from the shared
 * pool and lists it. Effects leave through `RemoveFxIf`, which returns them to that pool, except
 * those that `Destroy` moves to the dead list. Changes to the list end in `NoteWork`, which tells
 * the unit how often it must be updated. The pool and the duplicate handler must be set before the
 * first start, or `AddFx` drops the request.
 */
#include "battle/view/effects/fx_ctrl.h"

#include "battle/view/common/unit_parts.h"
#include "battle/view/effects/fx_dup_handler.h"
#include "core/go_pool.h"
#include "engine/render/camera.h"
#include "engine/render/watch.h"

namespace Ostrevan::Ingame::View {

using Setting::FxAnchor;
using Setting::FxParam;

namespace {

// A camera effect does not count as on the UI even when `onUi` is set, so `ResvFx` still applies
// its offset.
bool IsOnUi(const FxParam& fxParam) {
    return fxParam.onUi && fxParam.anchor != FxAnchor::Camera;
}

}  // namespace

void FxCtrl::SetUnitParts(UnitParts* unitParts) {
    _unitParts = unitParts;
    NoteWork();
}

// The most demanding effect decides. An empty list gives None, a list whose effects all wait for
// drawing gives WhenDrawn, and the first one that does not wait gives EveryFrame and ends the
// search.
void FxCtrl::NoteWork() {
    if (!_unitParts) return;
    using FxWork = UnitParts::FxWork;
    FxWork work = FxWork::None;
    for (const Fx* fx : *_fxList) {
        work = fx->WaitsForDrawing() ? FxWork::WhenDrawn : FxWork::EveryFrame;
        if (work == FxWork::EveryFrame) break;
    }
    _unitParts->SetFxWork(work);
}

void FxCtrl::SetPool(LinkedListNodePool<FxCtrl>* ctrlPool, LinkedListNodePool<Fx>* fxPool, LinkedList<Fx>* deadList) {
    _pool = ctrlPool;
    _fxPool = fxPool;
    _deadList = deadList;
}

void FxCtrl::HoldPools(const std::vector<Handle<GoPool>>* pools) {
    // A second call is ignored while pools are held, so `Destroy` removes as many holders as were
    // added. Only the pointer is kept: the vector must stay alive and unchanged until then.
    if (_heldPools || !pools) return;
    _heldPools = pools;
    for (GoPool* pool : *pools) {
        if (pool) pool->AddHolder();
    }
}

bool FxCtrl::HasPriority(const FxParam& fxParam) const {
    return fxParam.alwaysPlay || (_unitParts && (_unitParts->IsMyLeader() || _unitParts->IsMyBoss()));
}

DupHandler::Tag* FxCtrl::ResvFx(const FxParam& fxParam, Node* parent) {
    const Node* key = fxParam.prefab;
    const bool priority = HasPriority(fxParam);
    if (IsOnUi(fxParam)) return _dupHandler->ResvFx(key, parent, kZero3, true, true, priority);
    if (!fxParam.onWorld) return _dupHandler->ResvFx(key, parent, fxParam.offset, false, true, priority);
    // The offset becomes a world point once, here, and no parent is passed on, so the effect stays
    // where it started when the parent moves.
    return _dupHandler->ResvFx(key, nullptr, parent->TransformPoint(fxParam.offset), false, false, priority);
}

DupHandler::Tag* FxCtrl::ResvFx(const FxParam& fxParam, Vec3 pos) {
    const bool onUi = IsOnUi(fxParam);
    return _dupHandler->ResvFx(fxParam.prefab.get(), nullptr, onUi ? pos : pos + fxParam.offset, onUi, false,
                               HasPriority(fxParam));
}

// `place` is a parent node or a world position.
template <class Place>
void FxCtrl::AddFx(int makerIngameId, const FxParam& fxParam, Place place, Vec3 hitDir, const FxParams* fxParams) {
    // While nothing draws, an effect in the world that ends by itself would only count its time down unseen: it is
    // not started at all. One that lasts runs without a body, ready for a frame that draws.
    if (!Watch::IsOn() && !fxParam.onUi && fxParam.duration > Fx::FloatToler) return;
    // Reserved before an effect is taken from the pool, so a refused request leaves nothing to
    // give back.
    DupHandler::Tag* tag = _fxPool && _dupHandler ? ResvFx(fxParam, place) : nullptr;
    if (!tag) return;
    Fx* fx = _fxPool->MakeItem();
    fx->Set(makerIngameId, &fxParam, place, hitDir, tag, fxParams);
    _fxList->Add(fx);
    NoteWork();
}

template <class Predicate>
void FxCtrl::RemoveFxIf(Predicate isOver) {
    // `prev` is the last effect kept. With A, B, C in the list and B over, `prev` stays at A while
    // B is popped, and the next step reads C.
    Fx* prev = nullptr;
    while (Fx* fx = _fxList->GetNext(prev)) {
        if (isOver(*fx)) {
            fx->Clear();
            _fxPool->Add(_fxList->PopNext(prev));
        } else {
            prev = fx;
        }
    }
    NoteWork();
}

// Compares the record's address, not its content: a copy of a record with equal values is not
// found.
Fx* FxCtrl::FindFx(int makerIngameId, const FxParam* fxParam) const {
    for (Fx* fx : *_fxList) {
        if (fx->GetMakerIngameId() == makerIngameId && fx->GetParam() == fxParam) return fx;
    }
    return nullptr;
}

void FxCtrl::StartFx(int makerIngameId, const FxParam* fxParam, Vec3 hitDir, bool ignoreCustomAnchor, bool onlyWithTime,
                     const FxParams* fxParams) {
    if (!fxParam || !_unitParts || !fxParam->objPool) return;
    if (onlyWithTime) {
        if (fxParam->duration <= 0) return;
    } else if (Fx* running = FindFx(makerIngameId, fxParam)) {
        // Only the time is renewed; the running effect keeps its place and its first `hitDir`.
        running->SetRestTime(fxParam->duration);
        return;
    }

    Node* customAnchor = ignoreCustomAnchor ? nullptr : fxParam->customAnchor.get();
    Node* parent = _unitParts->GetFxAnchor(fxParam->anchor, fxParam->fixedAnchor, customAnchor);
    if (parent) AddFx(makerIngameId, *fxParam, parent, hitDir, fxParams);
}

void FxCtrl::StartFx(const FxParam* fxParam, Vec3 hitDir, bool ignoreCustomAnchor, bool onlyWithTime,
                     const FxParams* fxParams) {
    if (_unitParts) StartFx(_unitParts->GetIngameId(), fxParam, hitDir, ignoreCustomAnchor, onlyWithTime, fxParams);
}

void FxCtrl::StartFx(int makerIngameId, const FxParams& fxParams, Vec3 hitDir, bool ignoreCustomAnchor,
                     bool onlyWithTime) {
    // The group's address goes along with each record, because `StopFx` for a group finds its
    // effects by it.
    for (const FxParam& fxParam : fxParams)
        StartFx(makerIngameId, &fxParam, hitDir, ignoreCustomAnchor, onlyWithTime, &fxParams);
}

void FxCtrl::StartFx(const FxParams& fxParams, Vec3 hitDir, bool ignoreCustomAnchor, bool onlyWithTime) {
    if (_unitParts) StartFx(_unitParts->GetIngameId(), fxParams, hitDir, ignoreCustomAnchor, onlyWithTime);
}

void FxCtrl::StartFx(int makerIngameId, const FxParam* fxParam, Vec3 pos, Vec3 hitDir, const FxParams* fxParams) {
    if (!fxParam || !fxParam->objPool) return;
    // A custom anchor wins over `pos`, and so does the camera. Running effects are not looked up
    // here, so a repeated call adds another copy. Without a main camera a camera effect is not
    // started.
    if (fxParam->customAnchor) {
        AddFx(makerIngameId, *fxParam, fxParam->customAnchor.get(), hitDir, fxParams);
    } else if (fxParam->anchor != FxAnchor::Camera) {
        AddFx(makerIngameId, *fxParam, pos, hitDir, fxParams);
    } else if (Camera* camera = Camera::main()) {
        AddFx(makerIngameId, *fxParam, camera->node(), hitDir, fxParams);
    }
}

void FxCtrl::StartFx(int makerIngameId, const FxParams& fxParams, Vec3 pos, Vec3 hitDir) {
    for (const FxParam& fxParam : fxParams) StartFx(makerIngameId, &fxParam, pos, hitDir, &fxParams);
}

void FxCtrl::StopFx(int makerIngameId, const FxParam* fxParam) {
    if (const Fx* first = FindFx(makerIngameId, fxParam)) RemoveFxIf([&](const Fx& fx) { return &fx == first; });
}

void FxCtrl::StopFx(int makerIngameId, const FxParams& fxParams) {
    RemoveFxIf([&](const Fx& fx) { return fx.GetMakerIngameId() == makerIngameId && fx.GetParams() == &fxParams; });
}

void FxCtrl::StopFx(const FxParam* fxParam) {
    if (_unitParts) StopFx(_unitParts->GetIngameId(), fxParam);
}

void FxCtrl::StopFx(const FxParams& fxParams) {
    if (_unitParts) StopFx(_unitParts->GetIngameId(), fxParams);
}

void FxCtrl::UpdateRunning(float elapsedTime) {
    RemoveFxIf([&](Fx& fx) { return !fx.UpdateView(elapsedTime); });
}

void FxCtrl::Destroy() {
    RemoveFxIf([&](const Fx& fx) {
        // What stays in the list is anchored to the camera itself, without a custom anchor.
        // Without a dead list nothing could play the rest out, so all are removed.
        return !_deadList || fx.GetParam()->customAnchor || fx.GetParam()->anchor != FxAnchor::Camera;
    });
    if (_deadList) _deadList->Add(_fxList->PopAll());
    // `PopAll` emptied the list outside `RemoveFxIf`, so the unit is told again, while
    // `_unitParts` is still set.
    NoteWork();
    if (const auto* held = std::exchange(_heldPools, nullptr)) {
        for (GoPool* pool : *held) {
            if (pool) pool->RemoveHolder();
        }
    }
    _unitParts = nullptr;
    // Comes last, because the pool may hand this controller out again. `_pool` is cleared first,
    // so a second `Destroy` does not add it twice.
    if (_pool) std::exchange(_pool, nullptr)->Add(this);
}

}  // namespace Ostrevan::Ingame::View
