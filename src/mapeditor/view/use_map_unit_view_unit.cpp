/*
 * Applies queued changes to the pooled scene objects of the units, and manages the records that
 * hold them. A change sets bits on a record and puts the record on the dirty stack; UpdateUnits
 * later empties that stack and lets each living record bring its object into line. A record's flag
 * bits say what is wanted, and its dirty bits say what has still to be applied. Objects and
 * effects are borrowed from pools and must go back to the pool they came from. Clearing only marks
 * a record dead; UpdateList takes it out of the list afterwards and keeps it for reuse.
 */
#include "mapeditor/view/use_map_unit_view_unit.h"

#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "core/go_pool.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "mapeditor/view/use_map_anim_ctrl.h"
#include "mapeditor/view/use_map_unit_view_pool.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::UseMapUnitData;

// Everything that an object swap applies again to the new object; the move sound is not played twice.
constexpr int Dirty_AfterSwap =
    UseMapUnitView::Bit_Pos | UseMapUnitView::Bit_Parent | UseMapUnitView::Bit_Rot | UseMapUnitView::Bit_Body |
    UseMapUnitView::Bit_ImpactArea | UseMapUnitView::Bit_Attachable | UseMapUnitView::Bit_Unattachable |
    UseMapUnitView::Bit_NoMoreTrapWarning | UseMapUnitView::Bit_Anim | UseMapUnitView::Bit_Malfunctioning;

void ShowFx(Node* node, bool onOff) {
    if (node) node->SetActive(onOff);
}

// The offset is zeroed after the parenting, so the effect sits at its new parent's origin whatever
// offset it had before.
void PutUnder(Node* fx, Node* parent) {
    if (!fx || !parent) return;
    fx->SetParent(parent, false);
    fx->SetLocalPosition(Vec3(0));
}

GoPool* MakeFxPool(Node* prefab, Node* objsRoot) {
    return prefab ? GoPool::Make(prefab, objsRoot, false, false) : nullptr;
}

}  // namespace

// Without settings data, or for a missing prefab, the pool stays null, and the code that shows the
// effects then skips that effect.
UseMapUnitView::UnitCommon::UnitCommon(Setting::MapSetting* mapSetting, const Setting::UseMapSettingData* settingData,
                                       Node* objsRoot)
    : _mapSetting(mapSetting),
      _animEventHandler(std::make_shared<UseMapAnimEventHandler>(mapSetting ? mapSetting->node() : nullptr)) {
    if (!settingData) return;
    _attachablePool = MakeFxPool(settingData->deployableFxPrefab, objsRoot);
    _unattachablePool = MakeFxPool(settingData->undeployableFxPrefab, objsRoot);
    _noMoreTrapWarningPool = MakeFxPool(settingData->noMoreTrapWarningFxPrefab, objsRoot);
}

UseMapUnitView::UnitCommon::~UnitCommon() = default;

float UseMapUnitView::UnitCommon::GetGroundHeight(const Vec3& pos) const {
    return _mapSetting ? _mapSetting->GetPosY(pos) : 0.0f;
}

void UseMapUnitView::Unit::Make(UnitCommon* unitCommon, UseMapUnitData* key, GoPool* pool, Node* tr) {
    // The stack links stay: a record can still sit on the warning stack from its last life.
    _unitCommon = unitCommon;
    _objPoolKey = key;
    _unitObjPool = pool;
    _changedObjPool = nullptr;
    // Needs _unitCommon, set above: a newly added animation controller gets its event handler from
    // there.
    SetTr(tr);
    // Only recorded for now: Dirty_NewUnit has no position bit, so the object stays where it is
    // until a position is queued or a swap applies this one to the new object.
    _pos = tr ? tr->Position() : Vec3(0);
    _parent = nullptr;
    _parentSet = false;
    _rot = Quat(1, 0, 0, 0);
    _nextAnimState = AnimState::None;
    _flag = 0;
    // The bits are set directly because SetFlag would see no change: with _flag at 0, asking for a
    // hidden body returns false, yet the object may come out of its pool switched on.
    _dirty = Dirty_NewUnit;
    _alive = true;
}

// With _flag at 8, SetFlag(16, true) makes it 24 and marks 16 dirty; the same call again returns
// false and marks nothing. Switching on and off before an update leaves the bit dirty, and the
// update applies the final value.
bool UseMapUnitView::Unit::SetFlag(int bit, bool onOff) {
    if (((_flag & bit) != 0) == onOff) return false;
    _flag = onOff ? _flag | bit : _flag & ~bit;
    _dirty |= bit;
    return true;
}

// Rebuilds everything cached from the object, so nothing still points into the previous one. An
// object without unit data gets neither a controller nor render queue changers.
void UseMapUnitView::Unit::SetTr(Node* tr) {
    _tr = tr;
    _unitData = tr ? tr->GetComponent<UseMapUnitData>() : nullptr;
    _animCtrl = nullptr;
    _renderQueueChangers.clear();
    if (!_unitData) return;
    if (Animator* animator = _unitData->animator) {
        UseMapAnimCtrl* ctrl = animator->node()->GetComponent<UseMapAnimCtrl>();
        // A reused object may already carry a controller, which is then kept along with the
        // handler it was given.
        if (!ctrl) {
            ctrl = animator->node()->AddComponent<UseMapAnimCtrl>();
            if (_unitCommon) ctrl->SetEventHandler(_unitCommon->_animEventHandler);
            ctrl->SetUseMapUnitData(_unitData);
        }
        _animCtrl = ctrl;
        if (ctrl->IsPlaying()) ctrl->StopAnim();
        // ClearTr stops the animation but leaves the malfunction state, so a reused object has to
        // be reset here.
        if (ctrl->IsMalfunctioning()) ctrl->SetMalfunctioning(false, false);
    }
    Node* anchorParent = _unitData->colliderAnchor ? _unitData->colliderAnchor->Parent() : nullptr;
    _renderQueueChangers = Outgame::RenderQueueChanger::Make(anchorParent ? anchorParent : tr);
}

// Must run while _unitData and _unitObjPool still belong to the object being returned: the sound
// is stopped through the first, and the second decides where the object goes. _unitData itself is
// left for SetTr or Clear to replace.
void UseMapUnitView::Unit::ClearTr() {
    if (_unitData && _unitData->moveSound && _unitData->moveSound->isPlaying()) _unitData->moveSound->Stop();
    if (_animCtrl) _animCtrl->StopAnim();
    _animCtrl = nullptr;
    if (Node* tr = _tr.get()) GoPool::Pooling(tr, _unitObjPool);
    _tr = nullptr;
    _renderQueueChangers.clear();
}

void UseMapUnitView::Unit::ReleaseFx(Handle<Node>& fx, GoPool* pool) {
    if (Node* node = fx.get()) GoPool::Pooling(node, pool);
    fx = nullptr;
}

void UseMapUnitView::Unit::Clear() {
    GoPool* attachablePool = _unitCommon ? _unitCommon->_attachablePool.get() : nullptr;
    GoPool* unattachablePool = _unitCommon ? _unitCommon->_unattachablePool.get() : nullptr;
    GoPool* warningPool = _unitCommon ? _unitCommon->_noMoreTrapWarningPool.get() : nullptr;
    // The effects hang under the unit's object, so they are released first; otherwise they would
    // go into the unit's pool along with it.
    ReleaseFx(_attachableFxTr, attachablePool);
    ReleaseFx(_unattachableFxTr, unattachablePool);
    ReleaseFx(_noMoreTrapWarningFxTr, warningPool);
    _noMoreTrapWarningParticles.clear();
    ClearTr();
    _unitCommon = nullptr;
    _objPoolKey = nullptr;
    _unitData = nullptr;
    _unitObjPool = nullptr;
    _changedObjPool = nullptr;
    _parent = nullptr;
    _alive = false;
}

Node* UseMapUnitView::Unit::WarningAnchor() const {
    if (_unitData && _unitData->noMoreTrapWarningAnchor) return _unitData->noMoreTrapWarningAnchor;
    return _tr;
}

void UseMapUnitView::Unit::ApplyObjChange() {
    // The request is used up even if the pool yields no object; the record then keeps the one it
    // has.
    GoPool* pool = std::exchange(_changedObjPool, nullptr);
    Node* tr = pool ? pool->GetItem() : nullptr;
    if (!tr) return;
    // Comes before the new pool is stored, or the old object would be returned to the wrong pool.
    ClearTr();
    _unitObjPool = pool;
    SetTr(tr);
    PutUnder(_attachableFxTr, tr);
    PutUnder(_unattachableFxTr, tr);
    // The anchor is looked up after SetTr because it belongs to the new object's data.
    PutUnder(_noMoreTrapWarningFxTr, WarningAnchor());
    _dirty |= Dirty_AfterSwap;
}

void UseMapUnitView::Unit::ApplyTransform(int dirty) {
    Node* tr = _tr;
    if (!tr) return;
    if (dirty & Bit_Pos) {
        // With a grid, the requested height is ignored: for (3, 5, 2) on ground of height 0.5 the
        // object goes to (3, 0.5, 2).
        const float y = _unitCommon && _unitCommon->HasMapSetting() ? _unitCommon->GetGroundHeight(_pos) : _pos.y;
        tr->SetPosition(Vec3(_pos.x, y, _pos.z));
    }
    // _parentSet tells a parent never asked for from a null parent asked for; the latter is passed
    // on.
    if ((dirty & Bit_Parent) && _parentSet) tr->SetParent(_parent, true);
    if (dirty & Bit_Rot) tr->SetRotation(_rot);
    if (dirty & Bit_Body) {
        const bool show = (_flag & Bit_Body) != 0;
        // Read before the switch, as afterwards a change from hidden to shown could not be
        // recognised.
        const bool wasShown = tr->IsActive();
        tr->SetActive(show);
        // Switching an object on resets its animator.
        if (show && !wasShown && _animCtrl) _animCtrl->RestoreAnimState();
    }
}

// Looks at both marks whichever bit was dirty. Only when neither is wanted do the effects go back
// to their pools; when one replaces the other, the unwanted one is just hidden and kept for the
// next change. _unitCommon is used unchecked, so the record must be alive.
void UseMapUnitView::Unit::ApplyPlacementMarks() {
    const bool attachable = (_flag & Bit_Attachable) != 0;
    const bool unattachable = (_flag & Bit_Unattachable) != 0;
    if (!attachable && !unattachable) {
        ReleaseFx(_attachableFxTr, _unitCommon->_attachablePool);
        ReleaseFx(_unattachableFxTr, _unitCommon->_unattachablePool);
        return;
    }
    if (attachable && !_attachableFxTr && _unitCommon->_attachablePool) {
        _attachableFxTr = _unitCommon->_attachablePool->GetItem();
        PutUnder(_attachableFxTr, _tr);
    }
    if (unattachable && !_unattachableFxTr && _unitCommon->_unattachablePool) {
        _unattachableFxTr = _unitCommon->_unattachablePool->GetItem();
        PutUnder(_unattachableFxTr, _tr);
    }
    ShowFx(_attachableFxTr, attachable);
    ShowFx(_unattachableFxTr, unattachable);
}

// The effect is taken on the first showing and its particle systems are collected once. Hiding
// keeps it on the record, and Clear returns it.
void UseMapUnitView::Unit::ApplyWarning() {
    const bool show = (_flag & Bit_NoMoreTrapWarning) != 0;
    if (show && !_noMoreTrapWarningFxTr && _unitCommon->_noMoreTrapWarningPool) {
        _noMoreTrapWarningFxTr = _unitCommon->_noMoreTrapWarningPool->GetItem();
        PutUnder(_noMoreTrapWarningFxTr, WarningAnchor());
        _noMoreTrapWarningParticles.clear();
        if (_noMoreTrapWarningFxTr) {
            for (ParticleSystem* particles : _noMoreTrapWarningFxTr->GetComponentsInChildren<ParticleSystem>(true)) {
                _noMoreTrapWarningParticles.emplace_back(particles);
            }
        }
    }
    Node* fx = _noMoreTrapWarningFxTr;
    if (!fx) return;
    fx->SetActive(show);
    if (!show) return;
    // Each showing starts the warning over.
    for (int i = static_cast<int>(_noMoreTrapWarningParticles.size()) - 1; i >= 0; --i) {
        ParticleSystem* particles = _noMoreTrapWarningParticles[static_cast<size_t>(i)];
        if (!particles) continue;
        particles->Stop();
        particles->Clear();
        particles->Play();
    }
}

void UseMapUnitView::Unit::RaiseOrLower(bool raise) {
    if (_unitData) _unitData->SetColliderUpDown(raise);
    Outgame::RenderQueueChanger::ChangeQueue(_renderQueueChangers, RenderQueue_Low, RenderQueue_High, raise);
}

// The state is kept after it is applied, so an object swap, which marks the animation dirty, plays
// it again on the new object.
void UseMapUnitView::Unit::ApplyAnim() {
    switch (_nextAnimState) {
        case AnimState::Start:
            if (_animCtrl && !_animCtrl->IsPlaying()) _animCtrl->PlayAnim(UseMapAnimCtrl::ClipType::Floating);
            RaiseOrLower(true);
            break;
        case AnimState::StartDown:
            if (_animCtrl && !_animCtrl->IsPlaying()) _animCtrl->PlayAnim(UseMapAnimCtrl::ClipType::Floating);
            // The landing follows in the next frame.
            _nextAnimState = AnimState::Attached;
            // Survives this update because UpdateView has already emptied _dirty. StartDown thus
            // floats and lowers the unit in one frame, and PlayAttached follows in the next.
            _dirty |= Bit_Anim;
            RaiseOrLower(false);
            break;
        case AnimState::Attached:
            if (_animCtrl) _animCtrl->PlayAttached();
            RaiseOrLower(false);
            break;
        case AnimState::Detached:
            if (_animCtrl) _animCtrl->PlayDetached();
            RaiseOrLower(true);
            break;
        case AnimState::None: break;
    }
}

void UseMapUnitView::Unit::UpdateView() {
    if (!_alive) return;
    // The swap goes first, since it replaces the object and adds dirty bits that this same update
    // must apply.
    if (_changedObjPool) ApplyObjChange();
    if (_dirty == 0) return;
    const int dirty = std::exchange(_dirty, 0);
    ApplyTransform(dirty);
    if ((dirty & Bit_ImpactArea) && _unitData && _unitData->impactAreaObj) {
        _unitData->impactAreaObj->SetActive((_flag & Bit_ImpactArea) != 0);
    }
    if (dirty & (Bit_Attachable | Bit_Unattachable)) ApplyPlacementMarks();
    if (dirty & Bit_NoMoreTrapWarning) ApplyWarning();
    if ((dirty & Bit_MoveSound) && _unitData && _unitData->moveSound) _unitData->moveSound->Play();
    if (dirty & Bit_Anim) ApplyAnim();
    if ((dirty & Bit_Malfunctioning) && _animCtrl) {
        const bool malfunctioning = (_flag & Bit_Malfunctioning) != 0;
        // SetTr leaves a new object's controller without a malfunction, so after a swap a flag
        // that is still set differs from it and is applied again.
        if (_animCtrl->IsMalfunctioning() != malfunctioning) _animCtrl->SetMalfunctioning(malfunctioning, false);
    }
}

UseMapUnitView::UnitList::UnitList(Setting::MapSetting* mapSetting, const Setting::UseMapSettingData* settingData,
                                   Node* objsRoot, UseMapUnitViewPool* unitPool)
    : _unitPool(unitPool), _unitCommon(mapSetting, settingData, objsRoot) {}

UseMapUnitView::Unit* UseMapUnitView::UnitList::MakeUnit(UseMapUnitData* key) {
    GoPool* pool = _unitPool ? _unitPool->GetUnitPool(key) : nullptr;
    Node* tr = pool ? pool->GetItem() : nullptr;
    if (!tr) return nullptr;
    return MakeUnit(key, pool, tr);
}

UseMapUnitView::Unit* UseMapUnitView::UnitList::MakeUnit(UseMapUnitData* key, GoPool* pool, Node* tr) {
    if (!pool || !tr) return nullptr;
    Unit* unit = _pool.MakeItem();
    unit->Make(&_unitCommon, key, pool, tr);
    Add(unit);
    // Lists the record so that the next update hides what Make marked dirty.
    AddDirtyUnit(unit);
    return unit;
}

// A second call for the same record does nothing. The record stays linked, and may stay on either
// stack, so code that walks them has to check IsAlive.
void UseMapUnitView::UnitList::ClearUnit(Unit* unit) {
    if (!unit || !unit->IsAlive()) return;
    unit->Clear();
    _hasRemovedUnits = true;
}

void UseMapUnitView::UnitList::AddDirtyUnit(Unit* unit) {
    // The flag is needed because the bottom record's link is null, just like that of an unlisted
    // one. Adding A, B and A again leaves B on top of A.
    if (!unit || unit->_onDirtyList) return;
    unit->_onDirtyList = true;
    unit->_nextDirtyUnit = _dirtyUnits;
    _dirtyUnits = unit;
}

void UseMapUnitView::UnitList::AddNoMoreTrapWarningUnit(Unit* unit) {
    if (!unit || unit->_onNoMoreTrapWarningList) return;
    unit->_onNoMoreTrapWarningList = true;
    unit->_nextNoMoreTrapWarningUnit = _noMoreTrapWarningUnits;
    _noMoreTrapWarningUnits = unit;
}

void UseMapUnitView::UnitList::UpdateUnits() {
    // The whole stack is detached first, so a record listed again during the loop lands on a new
    // stack and is not visited twice.
    Unit* unit = std::exchange(_dirtyUnits, nullptr);
    while (unit) {
        Unit* next = std::exchange(unit->_nextDirtyUnit, nullptr);
        unit->_onDirtyList = false;
        unit->UpdateView();
        // What a record queues for itself, such as a landing, waits for the next frame.
        if (unit->IsAlive() && unit->IsDirty()) AddDirtyUnit(unit);
        unit = next;
    }
}

// After a removal prev stays put, because its successor has changed. With A alive, B dead and C
// alive, prev stops at A, B is popped, and C is looked at next.
void UseMapUnitView::UnitList::UpdateList() {
    if (!std::exchange(_hasRemovedUnits, false)) return;
    Unit* prev = nullptr;
    while (Unit* cur = GetNext(prev)) {
        if (cur->IsAlive()) {
            prev = cur;
            continue;
        }
        _pool.Add(PopNext(prev));
    }
}

void UseMapUnitView::UnitList::HideNoMoreTrapWarning() {
    while (Unit* unit = _noMoreTrapWarningUnits) {
        _noMoreTrapWarningUnits = std::exchange(unit->_nextNoMoreTrapWarningUnit, nullptr);
        unit->_onNoMoreTrapWarningList = false;
        // A record that died, or was reused and shows no warning, just drops off the stack.
        if (unit->IsAlive() && unit->SetFlag(Bit_NoMoreTrapWarning, false)) AddDirtyUnit(unit);
    }
}

// Compares pools, not themes, so units whose template has no counterpart keep their object. Going
// from pool P1 to P2 and back before an update finds P1 still held and cancels the swap. A null
// pool also leaves the object in place.
void UseMapUnitView::UnitList::ChangeUnitObjs() {
    if (!_unitPool) return;
    for (Unit* unit : *this) {
        if (!unit->IsAlive() || !unit->_objPoolKey) continue;
        GoPool* pool = _unitPool->GetUnitPool(unit->_objPoolKey);
        // A swap still pending from an earlier change in the same frame gives way to this one.
        unit->_changedObjPool = pool != unit->_unitObjPool.get() ? pool : nullptr;
        if (unit->_changedObjPool) AddDirtyUnit(unit);
    }
}

void UseMapUnitView::UnitList::DisableShake() {
    if (_unitCommon._animEventHandler) _unitCommon._animEventHandler->DisableShake();
}

}  // namespace Ostrevan::Ingame::UseMap
