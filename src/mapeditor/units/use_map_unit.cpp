#include "mapeditor/units/use_map_unit.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "core/trap_pos_text.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "mapeditor/ui/use_map_popup_info.h"
#include "mapeditor/units/no_more_trap_range.h"
#include "mapeditor/units/use_map_unit_counter.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/view/use_map_unit_view.h"

namespace Ostrevan::Ingame::UseMap {

UseMapUnit::UseMapUnit() = default;
UseMapUnit::~UseMapUnit() = default;

bool UseMapUnit::NoDestroy() const {
    return _maker && _maker->NoDestroy();
}

bool UseMapUnit::CanDelete() const {
    if (NoDestroy()) return false;
    if (IsUnitType(UseMapUnitMaker::TypeMask_IsPreset)) return false;
    return !_inBossRoomWall;
}

UseMapTrapName* UseMapUnit::GetTrapName() const {
    return _maker ? _maker->GetTrapName() : nullptr;
}

UseMapTrapCtrlInfo* UseMapUnit::GetTrapCtrlInfo() const {
    return _maker ? _maker->GetTrapCtrlInfo() : nullptr;
}

const Setting::UseMapUnitData* UseMapUnit::GetData() const {
    return _view ? _view->GetData() : nullptr;
}

Node* UseMapUnit::GetSignAnchor() const {
    return _view ? _view->GetSignAnchor() : nullptr;
}

Node* UseMapUnit::GetTr() const {
    return _view ? _view->GetTr() : nullptr;
}

int UseMapUnit::GetRotationCount() const {
    return TrapRotConverter::GetRotationCount(_rot);
}

const NoMoreTrapRange* UseMapUnit::GetNoMoreTrapRange() const {
    return _maker ? _maker->GetNoMoreTrapRange(GetRotationCount()) : nullptr;
}

bool UseMapUnit::IsNoMoreTrapBlock(int blockX, int blockZ) const {
    const NoMoreTrapRange* range = GetNoMoreTrapRange();
    return range && range->IsInRange(_blockX, _blockZ, blockX, blockZ);
}

Vec3 UseMapUnit::GetBoundsCenter(const Vec3& pos) const {
    return _view ? _view->GetBoundsCenter(pos) : pos;
}

void UseMapUnit::UpdateBoundsSize() {
    const Setting::UseMapUnitData* data = GetData();
    if (!data) return;
    const Vec3 center = _bounds.Center();
    const Vec3 half = data->colliderSize * 0.5f;
    _bounds = {center - half, center + half};
}

void UseMapUnit::UpdateBounds() {
    const Vec3 half = _bounds.Size() * 0.5f;
    const Vec3 center = GetBoundsCenter(_pos);
    _bounds = {center - half, center + half};
    UpdateBoundsSize();
}

Vec3 UseMapUnit::GetBoundsExtents() {
    UpdateBoundsSize();
    return _bounds.Size() * 0.5f;
}

bool UseMapUnit::IntersectRay(const Ray& ray, float& dist) {
    UpdateBounds();
    const std::optional<float> hit = ray.HitBox(_bounds);
    dist = hit.value_or(0);
    return hit.has_value();
}

bool UseMapUnit::IsTouched(const Camera* camera, const Vec2& touchPixel) {
    if (!camera) return false;
    UpdateBounds();
    return camera->ScreenPointToRay(touchPixel).HitBox(_bounds).has_value();
}

void UseMapUnit::SetPos(const Vec3& pos) {
    _pos = pos;
    if (!_anchorInBossRoomWall && _view) _view->SetPos(pos);
}

void UseMapUnit::SetParentTr(Node* parent, Setting::MapSetting*) {
    if (_anchorInBossRoomWall) {
        if (parent) _pos = parent->Position();
        return;
    }
    if (parent) {
        _pos = parent->Position();
        if (_view) _view->SetPos(_pos);
    }
    if (_view) _view->SetParent(parent);
}

void UseMapUnit::SetRot(const Quat& rot) {
    _rot = rot;
    if (_view) _view->SetRotation(rot);
}

void UseMapUnit::Rotate() {
    SetRot(TrapRotConverter::GetRotationCountToQuaternion(1) * _rot);
}

void UseMapUnit::SetRotationCount(int count) {
    SetRot(TrapRotConverter::GetRotationCountToQuaternion(count));
}

void UseMapUnit::SetBlock(int blockX, int blockZ) {
    _blockX = blockX;
    _blockZ = blockZ;
}

void UseMapUnit::RecordFloorInfo(const Setting::FloorInfo* floorInfo) {
    if (!floorInfo) {
        if (_floorInfo) _floorInfo->Reset();
        return;
    }
    if (!_floorInfo) _floorInfo = std::make_unique<Setting::FloorInfo>();
    _floorInfo->CopyFrom(floorInfo);
}

void UseMapUnit::RecordRollbackInfo() {
    _rollbackBlockX = _blockX;
    _rollbackBlockZ = _blockZ;
    _rollbackRotCount = GetRotationCount();
    _canRollback = true;
}

void UseMapUnit::Pay(bool onOff) {
    if (_paid == onOff || !_maker) return;
    _paid = onOff;
    if (_inBossRoomWall) return;
    _maker->AddCount(onOff ? 1 : -1);
}

// The count follows a paid unit into or out of the wall: it is refunded under the old flag and charged under the new.
void UseMapUnit::SetInBossRoomWall(bool onOff) {
    if (_inBossRoomWall == onOff) return;
    const bool paid = _paid;
    if (paid) Pay(false);
    _inBossRoomWall = onOff;
    if (paid) Pay(true);
}

void UseMapUnit::SetAttached(bool underDetachedUnits) {
    _attached = true;
    _underDetachedUnits = underDetachedUnits;
    _attachable = false;
    _hasNoAttachableBlock = false;
    RecordRollbackInfo();
    UpdateView();
    if (_view) _view->PlayAttached();
}

void UseMapUnit::SetDetached(bool attachable) {
    _attached = false;
    _underDetachedUnits = false;
    _attachable = attachable;
    _hasNoAttachableBlock = false;
    UpdateView();
    if (_view) _view->PlayDetached();
}

void UseMapUnit::SetPopupOnOff(bool onOff) {
    _popupOn = onOff;
    UpdateView();
}

void UseMapUnit::SetUnderDetachedUnits(bool onOff) {
    _underDetachedUnits = onOff;
    UpdateView();
}

void UseMapUnit::SetAttachable(bool onOff) {
    _attachable = onOff;
    _hasNoAttachableBlock = false;
    UpdateView();
}

void UseMapUnit::SetHasNoAttachableBlock(bool onOff) {
    _hasNoAttachableBlock = onOff;
    UpdateView();
}

// A unit that no block near it can take may still go back where it was last attached.
bool UseMapUnit::CanAttachShown() const {
    if (_attachable) return true;
    return _hasNoAttachableBlock && _canRollback && _blockX == _rollbackBlockX && _blockZ == _rollbackBlockZ;
}

void UseMapUnit::UpdateView() {
    const bool canAttach = CanAttachShown();
    if (_view) {
        if (_attached) {
            _view->ShowBody(_popupOn || !_underDetachedUnits);
            _view->ShowImpactArea(_popupOn);
            _view->ShowAttachable(false, false);
        } else {
            _view->ShowBody(true);
            _view->ShowImpactArea(true);
            _view->ShowAttachable(true, canAttach);
        }
    }
    if (_popupInfo) {
        _popupInfo->SetAttached(_attached);
        _popupInfo->SetAttachable(canAttach);
    }
}

void UseMapUnit::SetConnectedToGround(bool onOff) {
    if (_view) _view->SetMalfunctioning(!onOff);
}

void UseMapUnit::StartAnim() {
    if (_view) _view->StartAnim();
}

void UseMapUnit::StartAnimDown() {
    if (_view) _view->StartAnimDown();
}

void UseMapUnit::MoveSound() {
    if (_view) _view->MoveSound();
}

void UseMapUnit::SetAnchorInBossRoomWall(const UseMapUnit* anchorUnit) {
    _anchorInBossRoomWall = nullptr;
    if (!anchorUnit) return;
    const Setting::UseMapUnitData* data = anchorUnit->GetData();
    Node* colliderAnchor = data ? data->colliderAnchor.get() : nullptr;
    Node* anchor = colliderAnchor ? colliderAnchor->Parent() : nullptr;
    if (!anchor) return;
    _anchorInBossRoomWall = anchor;
    if (_view && _view->GetTr()) _view->SetParent(anchor);
}

UseMapUnit::UnitHandle* UseMapUnit::MakeView(UseMapUnitView* unitView) {
    if (!_view && unitView) _view = unitView->MakeUnitHandle();
    return _view.get();
}

void UseMapUnit::Set(UseMapUnitMaker* maker, const Vec3& pos, const Quat& rot, int blockX, int blockZ, Node*) {
    _maker = maker;
    _unitType = maker ? maker->GetUnitType() : UseMapUnitMaker::Type_None;
    SetPos(pos);
    // Traps and terrain start straight; their caller turns them with SetRotationCount.
    SetRot(IsUnitType(UseMapUnitMaker::TypeMask_IsPreset) ? rot : Quat(1, 0, 0, 0));
    SetBlock(blockX, blockZ);
    RecordFloorInfo(nullptr);
    _canRollback = false;
    _inBossRoomWall = false;
    _attachable = false;
    _paid = false;
    _attached = false;
    _popupOn = false;
    _underDetachedUnits = false;
    _anchorInBossRoomWall = nullptr;
    if (!_popupInfo) _popupInfo = std::make_unique<UseMapPopupInfo>();
    UseMapUnitCounter* counter = maker ? maker->GetCounter() : nullptr;
    _popupInfo->Set(counter ? counter->GetLevelUpInfo() : nullptr);
    if (_view) _view->UpdateView();
}

void UseMapUnit::Clear() {
    Pay(false);
    RecordFloorInfo(nullptr);
    if (_view) _view->ClearUnit();
    if (_popupInfo) _popupInfo->Clear();
    _maker = nullptr;
}

}  // namespace Ostrevan::Ingame::UseMap
