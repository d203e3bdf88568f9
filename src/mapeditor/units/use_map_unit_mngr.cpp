/*
 * Hands out pooled units built from makers, and tracks which of them hold a special role on the
 * board or in the current gesture. A new unit is taken from the pool, marked alive, given a view
 * and then set with its maker and place. Role setters store the pointer and, for most roles, pass
 * the change to the UI manager, while presses go to the panel. DestroyUnit runs that in reverse:
 * it clears every role that names the unit before wiping the record and pooling it.
 */
#include "mapeditor/units/use_map_unit_mngr.h"

#include "engine/scene/node.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/ui/use_map_ui_mngr.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_maker_mngr.h"
#include "mapeditor/view/use_map_unit_view.h"

namespace Ostrevan::Ingame::UseMap {

// _mapSettingMode is read through _unitMakerMngr, which works because the header declares
// _unitMakerMngr first. Moving it below would dereference a pointer not yet initialized.
UseMapUnitMngr::UseMapUnitMngr(Setting::UseMapSettingData* settingData, Setting::DefenseSetting* defenseSetting,
                               UseMapUnitView* unitView, UseMapUiMngr* uiMngr, Setting::StageMapIO* stageMapIO)
    : _unitMakerMngr(std::make_unique<UseMapUnitMakerMngr>(settingData, defenseSetting, unitView, uiMngr, stageMapIO)),
      _unitView(unitView),
      _mapSettingMode(_unitMakerMngr->GetMapSettingMode()),
      _uiMngr(uiMngr) {}

UseMapUnitMngr::~UseMapUnitMngr() = default;

void UseMapUnitMngr::SetWyvelSelector(UseMapUnit* unit) {
    _wyvelSelector = unit;
    if (_uiMngr) _uiMngr->SetWyvelSelector(unit);
}

void UseMapUnitMngr::SetWaveBase(UseMapUnit* unit) {
    _waveBase = unit;
    if (_uiMngr) _uiMngr->SetWaveBase(unit);
}

void UseMapUnitMngr::SetBossRoomCenterUnit(UseMapUnit* unit) {
    _bossRoomCenterUnit = unit;
    if (_uiMngr) _uiMngr->SetBossRoomCenterUnit(unit);
}

// Has no check for an unchanged unit, so setting the same one again notifies the UI manager again.
// The last argument is false when the drag ends with null.
void UseMapUnitMngr::SetDraggingUnit(UseMapUnit* unit) {
    _draggingUnit = unit;
    if (_uiMngr) _uiMngr->HandleUnitChange(UseMapUnitChange::SetDraggingUnit, unit, nullptr, unit != nullptr);
}

void UseMapUnitMngr::SetTouchedUnit(UseMapUnit* unit) {
    if (_touchedUnit == unit) return;
    // The old unit is released before the new one is pressed. Moving from the wave base to the
    // wyvel selector gives OnPressWaveBase(false), then OnPressWyvel(true).
    OnPressUnit(_touchedUnit, false);
    OnPressUnit(unit, true);
    _touchedUnit = unit;
}

void UseMapUnitMngr::OnPressUnit(UseMapUnit* unit, bool isPressed) {
    if (!unit || !_mapSettingMode) return;
    if (unit->IsUnitType(UseMapUnitMaker::Type_WaveBase))
        _mapSettingMode->OnPressWaveBase(isPressed);
    else if (unit->IsUnitType(UseMapUnitMaker::Type_WyvelSelector))
        _mapSettingMode->OnPressWyvel(isPressed);
}

// At most one unit has its pop-up open: the previous one is switched off before the new one is
// switched on. Setting the current unit again does nothing.
void UseMapUnitMngr::SetPopupUnit(UseMapUnit* unit) {
    if (_popupUnit == unit) return;
    if (_popupUnit) _popupUnit->SetPopupOnOff(false);
    _popupUnit = unit;
    if (unit) unit->SetPopupOnOff(true);
    if (_uiMngr) _uiMngr->HandleUnitChange(UseMapUnitChange::SetPopupUnit, unit, nullptr, unit != nullptr);
}

UseMapUnit* UseMapUnitMngr::PopPopupUnit() {
    UseMapUnit* unit = _popupUnit;
    SetPopupUnit(nullptr);
    return unit;
}

void UseMapUnitMngr::UpdateView() {
    _unitMakerMngr->UpdateCounterView();
}

UseMapUnit* UseMapUnitMngr::TakeUnit() {
    UseMapUnit* unit = _pool.MakeItem();
    // A recycled unit still carries the false that DestroyUnit gave it.
    unit->SetAlive(true);
    unit->MakeView(_unitView);
    return unit;
}

UseMapUnit* UseMapUnitMngr::MakeUnit(UseMapUnitMaker* maker, Node* node, int blockX, int blockZ, Node* fieldMobTr) {
    // Checked before TakeUnit, so a failed call takes nothing from the pool.
    if (!maker || !node) return nullptr;
    UseMapUnit* unit = TakeUnit();
    if (UseMapUnit::UnitHandle* view = unit->GetView()) view->MakeUnit(maker->GetData(), node);
    unit->Set(maker, node->Position(), node->Rotation(), blockX, blockZ, fieldMobTr);
    return unit;
}

UseMapUnit* UseMapUnitMngr::MakeUnit(UseMapUnitMaker* maker, const Vec3& pos, const Quat& rot, int blockX, int blockZ,
                                     Node* fieldMobTr) {
    if (!maker) return nullptr;
    UseMapUnit* unit = TakeUnit();
    // The view is given only the position here; the rotation reaches the unit through Set, which
    // runs once the view has been made.
    if (UseMapUnit::UnitHandle* view = unit->GetView()) view->MakeUnit(maker->GetData(), pos);
    unit->Set(maker, pos, rot, blockX, blockZ, fieldMobTr);
    return unit;
}

UseMapUnit* UseMapUnitMngr::MakeUnit(UseMapUnitMaker* maker, const Vec3& pos, int blockX, int blockZ,
                                     Node* fieldMobTr) {
    return MakeUnit(maker, pos, Quat(1, 0, 0, 0), blockX, blockZ, fieldMobTr);
}

// The unit is forgotten everywhere before it goes back to the pool, so that no reference outlives its life; the
// record itself stays where it is, since callers may still read it after this.
void UseMapUnitMngr::DestroyUnit(UseMapUnit* unit) {
    // The alive test makes a second call harmless; without it the same record would enter the pool
    // twice and could be handed out as two units.
    if (!unit || !unit->IsAlive()) return;
    // Cleared before the setters below, so whatever they notify already sees the unit as dead, and
    // a nested DestroyUnit on it returns at once.
    unit->SetAlive(false);
    if (_wyvelSelector == unit) SetWyvelSelector(nullptr);
    if (_waveBase == unit) SetWaveBase(nullptr);
    if (_castle == unit) _castle = nullptr;
    if (_hero == unit) _hero = nullptr;
    if (_bossRoomCenterUnit == unit) SetBossRoomCenterUnit(nullptr);
    if (_draggingUnit == unit) SetDraggingUnit(nullptr);
    if (_touchedUnit == unit) SetTouchedUnit(nullptr);
    if (_popupUnit == unit) SetPopupUnit(nullptr);
    // Must come after the setters: SetTouchedUnit still asks the unit for its type to release the
    // press, and SetPopupUnit still switches its pop-up off.
    unit->Clear();
    _pool.Add(unit);
    if (_uiMngr) _uiMngr->HandleUnitChange(UseMapUnitChange::DestroyUnit, nullptr, nullptr, false);
}

}  // namespace Ostrevan::Ingame::UseMap
