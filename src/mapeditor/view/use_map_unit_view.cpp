/*
 * Gives the editor handles through which units are made, moved and marked without touching their
 * nodes directly. A UnitHandle stores the wanted value in its unit, sets a dirty bit and lists the
 * unit; UseMapUnitView::UpdateView then has the list bring the views up to date. Handles work
 * through the UnitList owned by the UseMapUnitView that made them, so they must not be used after
 * it is gone. A handle without a unit ignores changes.
 */
#include "mapeditor/view/use_map_unit_view.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "mapeditor/view/use_map_unit_view_pool.h"
#include "mapeditor/view/use_map_unit_view_unit.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapUnitView::UnitHandle::MakeUnit(Setting::UseMapUnitData* data, Node* tr) {
    // The old unit is given back first, so a null node or a failed make leaves the handle empty.
    // The node itself is only switched off, and the new unit takes over its position.
    ClearUnit();
    if (!tr) return;
    tr->SetActive(false);
    UseMapUnitViewPool* unitPool = _list->GetUnitPool();
    if (unitPool) unitPool->RegisterUnitPrefab(data);
    _unit = _list->MakeUnit(data);
    if (!_unit) return;
    _unit->_pos = tr->Position();
    _unit->SetDirty(Bit_Pos);
}

void UseMapUnitView::UnitHandle::MakeUnit(Setting::UseMapUnitData* data, const Vec3& pos) {
    ClearUnit();
    _unit = _list->MakeUnit(data);
    if (!_unit) return;
    _unit->_pos = pos;
    _unit->SetDirty(Bit_Pos);
}

void UseMapUnitView::UnitHandle::ClearUnit() {
    // The handle is emptied before the list gets the unit, so it never points at a unit already
    // given back.
    _list->ClearUnit(std::exchange(_unit, nullptr));
}

Setting::UseMapUnitData* UseMapUnitView::UnitHandle::GetData() const {
    return _unit ? _unit->_unitData.get() : nullptr;
}

Node* UseMapUnitView::UnitHandle::GetTr() const {
    return _unit ? _unit->_tr.get() : nullptr;
}

Node* UseMapUnitView::UnitHandle::GetSignAnchor() const {
    if (!_unit) return nullptr;
    // Falls back step by step: the data's sign anchor, then the data's own node, then the unit's
    // node when it has no data.
    if (const Setting::UseMapUnitData* data = _unit->_unitData) {
        if (data->signAnchor) return data->signAnchor;
        return data->node();
    }
    return _unit->_tr;
}

Vec3 UseMapUnitView::UnitHandle::GetBoundsCenter(const Vec3& pos) const {
    if (!_unit) return pos;
    // The height of pos is replaced by the ground's, and the collider's offset from the unit's
    // node is added. With pos (3, 5, 4), ground height 1 and an anchor 2 above the node, the
    // center is (3, 3, 4). The offset comes from the nodes as they stand now, so the unit need not
    // have moved to pos yet.
    Vec3 center(pos.x, _unit->_unitCommon ? _unit->_unitCommon->GetGroundHeight(pos) : 0.0f, pos.z);
    const Setting::UseMapUnitData* data = _unit->_unitData;
    const Node* tr = _unit->_tr;
    if (data && data->colliderAnchor && tr) center += data->colliderAnchor->Position() - tr->Position();
    return center;
}

// Needs a unit; callers check first. It lists the unit even for an unchanged value, whereas
// QueueFlag checks for itself and lists only a real change.
void UseMapUnitView::UnitHandle::Queue(int bits) {
    _unit->SetDirty(bits);
    _list->AddDirtyUnit(_unit);
}

void UseMapUnitView::UnitHandle::QueueFlag(int bit, bool onOff) {
    if (_unit && _unit->SetFlag(bit, onOff)) _list->AddDirtyUnit(_unit);
}

void UseMapUnitView::UnitHandle::SetPos(const Vec3& pos) {
    if (!_unit) return;
    _unit->_pos = pos;
    Queue(Bit_Pos);
}

void UseMapUnitView::UnitHandle::SetParent(Node* parent) {
    if (!_unit) return;
    _unit->_parent = parent;
    // Records that a parent was asked for, which a null _parent alone could not show.
    _unit->_parentSet = true;
    Queue(Bit_Parent);
}

void UseMapUnitView::UnitHandle::SetRotation(const Quat& rot) {
    if (!_unit) return;
    _unit->_rot = rot;
    Queue(Bit_Rot);
}

void UseMapUnitView::UnitHandle::ShowBody(bool onOff) {
    QueueFlag(Bit_Body, onOff);
}

void UseMapUnitView::UnitHandle::ShowImpactArea(bool onOff) {
    QueueFlag(Bit_ImpactArea, onOff);
}

void UseMapUnitView::UnitHandle::SetMalfunctioning(bool onOff) {
    QueueFlag(Bit_Malfunctioning, onOff);
}

void UseMapUnitView::UnitHandle::ShowAttachable(bool onOff, bool canAttach) {
    // Clears the opposite mark in the same call, so switching from attachable to unattachable
    // never leaves both wanted.
    QueueFlag(Bit_Attachable, onOff && canAttach);
    QueueFlag(Bit_Unattachable, onOff && !canAttach);
}

void UseMapUnitView::UnitHandle::ShowNoMoreTrapWarning() {
    if (!_unit) return;
    QueueFlag(Bit_NoMoreTrapWarning, true);
    _list->AddNoMoreTrapWarningUnit(_unit);
}

void UseMapUnitView::UnitHandle::MoveSound() {
    if (_unit) Queue(Bit_MoveSound);
}

void UseMapUnitView::UnitHandle::SetNextAnimState(AnimState state) {
    if (!_unit) return;
    // Holds one state, not a queue: PlayDetached followed by PlayAttached before the next update
    // leaves only Attached.
    _unit->_nextAnimState = state;
    Queue(Bit_Anim);
}

void UseMapUnitView::UnitHandle::StartAnim() {
    SetNextAnimState(AnimState::Start);
}

void UseMapUnitView::UnitHandle::StartAnimDown() {
    SetNextAnimState(AnimState::StartDown);
}

void UseMapUnitView::UnitHandle::PlayAttached() {
    SetNextAnimState(AnimState::Attached);
}

void UseMapUnitView::UnitHandle::PlayDetached() {
    SetNextAnimState(AnimState::Detached);
}

void UseMapUnitView::UnitHandle::UpdateView() {
    if (_unit) _unit->UpdateView();
}

UseMapUnitView::UseMapUnitView(Setting::MapSetting* mapSetting, const Setting::UseMapSettingData* settingData,
                               Node* objsRoot, UseMapUnitViewPool* unitPool)
    : _unitPool(unitPool), _list(std::make_unique<UnitList>(mapSetting, settingData, objsRoot, unitPool)) {}

UseMapUnitView::~UseMapUnitView() = default;

void UseMapUnitView::RegisterUnitPrefab(Setting::UseMapUnitData* data) {
    if (_unitPool) _unitPool->RegisterUnitPrefab(data);
}

std::unique_ptr<UseMapUnitView::UnitHandle> UseMapUnitView::MakeUnitHandle() {
    return std::make_unique<UnitHandle>(_list.get());
}

void UseMapUnitView::UpdateView() {
    _list->UpdateUnits();
    _list->UpdateList();
}

void UseMapUnitView::HideNoMoreTrapWarning() {
    _list->HideNoMoreTrapWarning();
}

void UseMapUnitView::ChangeTheme(int themeId) {
    // The list was given this same pool, so the pool changes theme before the list changes its
    // units' objects.
    if (_unitPool) _unitPool->ChangeTheme(themeId);
    _list->ChangeUnitObjs();
}

void UseMapUnitView::DisableShake() {
    _list->DisableShake();
}

}  // namespace Ostrevan::Ingame::UseMap
