/*
 * Resolves a tap by casting a ray from the touched pixel, looking first for one of the player's
 * units and then for ground. The selected unit and the selected building are kept apart, and a
 * move order goes to the squad of the selected unit. The callback from SetTouchReader runs before
 * each selection or order takes effect.
 */
#include "battle/model/processors/move_to_input_mngr.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/processors/touch_reader.h"
#include "battle/model/units/i_move_to_input.h"
#include "battle/model/units/i_spawner.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/trap.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/map_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/hud/defense_hud.h"

namespace Ostrevan::Ingame::Model {
namespace {

constexpr int kWorldMask = Setting::MapData::DefaultWorldMask;
constexpr float kMovePosShowTime = 1.0f;

}  // namespace

void MoveToInputMngr::SetTouchReader(TouchReader* touchReader, std::function<void()> onSelected) {
    _touchReader = touchReader;
    _onSelected = std::move(onSelected);
}

void MoveToInputMngr::ResetMngr() {
    // ClearSelection leaves the selected building alone, so that is cleared separately.
    ClearSelection();
    _selectedBldgCache.Clear();
}

bool MoveToInputMngr::OnTouchPadClicked(float touchPixel_x, float touchPixel_y) {
    Unit* unit = GetTouchedPlayerUnit(touchPixel_x, touchPixel_y);
    // Buildings come first. A tap on the unit already selected changes nothing here and falls
    // through to a move order for the ground under the touched pixel.
    if (SelectBldg(unit, true) || ChangeSelection(unit)) return true;
    if (!_hasSelection) return false;
    MoveSquadTo(touchPixel_x, touchPixel_y);
    // With a selection the tap counts as handled even if the spot was refused and no order went
    // out.
    return true;
}

bool MoveToInputMngr::TryGetRay(float touchPixel_x, float touchPixel_y, Ray& ray) const {
    // The ray is set even on failure, so callers do not read an uninitialised one.
    ray = {kZero3, kZero3};
    return _touchReader && _touchReader->TryGetRay({touchPixel_x, touchPixel_y}, ray);
}

Unit* MoveToInputMngr::GetTouchedPlayerUnit(const Ray& ray) const {
    float dist;
    return _touchReader ? _touchReader->GetTouchedUnit(ModelHandler::instance()->GetMyTeam(), ray, dist) : nullptr;
}

Unit* MoveToInputMngr::GetTouchedPlayerUnit(float touchPixel_x, float touchPixel_y) const {
    Ray ray;
    return TryGetRay(touchPixel_x, touchPixel_y, ray) ? GetTouchedPlayerUnit(ray) : nullptr;
}

Unit* MoveToInputMngr::GetTouchedUnit(const Ray& ray) const {
    float dist;
    return _touchReader ? _touchReader->GetTouchedUnit(ray, dist) : nullptr;
}

Unit* MoveToInputMngr::GetTouchedUnit(float touchPixel_x, float touchPixel_y) const {
    Ray ray;
    return TryGetRay(touchPixel_x, touchPixel_y, ray) ? GetTouchedUnit(ray) : nullptr;
}

View::DefenseButtonInfo* MoveToInputMngr::GetUnitInfo(const Unit* unit) {
    return unit && unit->GetSquad() ? unit->GetSquad()->GetButtonInfo() : nullptr;
}

void MoveToInputMngr::SelectUnit(Unit* unit) {
    View::DefenseButtonInfo* info = GetUnitInfo(unit);
    // A unit without a squad, or whose squad has no button info, cannot be selected, and the
    // former selection stays.
    if (!info) return;
    // Runs before the fields are set, so a callback that clears the selection does not wipe out
    // the new one.
    NotifySelected();
    _selectedUnitCache.SetUnit(unit);
    _selectedUnitInfo = info;
    _hasSelection = true;
    _ignoreEnemy = false;
    if (!_inputMngr) return;
    _inputMngr->ShowUnitMode(info, false);
    unit->GetSquad()->ShowSelectedFxs(_inputMngr);
}

bool MoveToInputMngr::ChangeSelection(Unit* unit) {
    if (!GetUnitInfo(unit) || unit == _selectedUnitCache.GetUnit()) return false;
    SelectUnit(unit);
    return true;
}

bool MoveToInputMngr::ChangeSelection(float touchPixel_x, float touchPixel_y) {
    return ChangeSelection(GetTouchedPlayerUnit(touchPixel_x, touchPixel_y));
}

void MoveToInputMngr::ClearSelection() {
    _selectedUnitCache.Clear();
    _hasSelection = _ignoreEnemy = false;
    // The info is taken out before the view is told, so a nested ClearSelection finds nothing left
    // to hide.
    const View::DefenseButtonInfo* info = std::exchange(_selectedUnitInfo, nullptr);
    if (info && _inputMngr) _inputMngr->HideUnitMode(info);
}

bool MoveToInputMngr::SelectBldg(Unit* unit, bool showPopup) {
    // False lets the tap go on to unit selection; a leader is refused even if it has a trap.
    if (!unit || !unit->GetTrap() || unit->IsLeader()) return false;
    NotifySelected();
    _selectedBldgCache.SetUnit(unit);

    // The answer may come after the manager is gone. The lock then fails and nothing is touched.
    const auto onYes = [weakSelf = std::weak_ptr(_self)] {
        if (const auto self = weakSelf.lock()) (*self)->DestroyTrap();
    };
    const auto onNo = [weakSelf = std::weak_ptr(_self)] {
        if (const auto self = weakSelf.lock()) (*self)->_selectedBldgCache.Clear();
    };
    View::IViewHandler* view = View::ViewHandler::instance();
    // Without a dialog to ask the player, whether unwanted, unavailable or not shown, the building
    // is demolished at once.
    if (!showPopup || !view || !view->ShowDestroyBldgPopup(onYes, onNo)) DestroyTrap();
    return true;
}

void MoveToInputMngr::DestroyTrap() {
    // Emptying the cache first makes a second call, such as a repeated answer, end at the null
    // check.
    Unit* unit = std::exchange(_selectedBldgCache, {}).GetUnit();
    if (!unit) return;
    if (ITrap* trap = unit->GetTrap()) trap->Destroy();
    // What the building has spawned is killed along with it, before the building's own death
    // starts.
    if (ISpawner* spawner = unit->GetSpawner()) {
        spawner->KillAllSpawned();
        spawner->Destroy();
    }
    ModelHandler::instance()->StartDie(unit, unit->GetTeamId(), false, false, false, false);
}

bool MoveToInputMngr::TryReadPosToMove(const Ray& ray, Vec3& pos) {
    const Setting::MapBlockSetting* block =
        ModelHandler::instance()->GetHitBlockData(kWorldMask, ray.origin, ray.direction, pos);
    // A ray that hits no block, or a block of another type than Ground, gives no goal.
    return block && block->_finalType == Setting::MapBlockSetting::BlockType::Ground;
}

bool MoveToInputMngr::TryReadPosToMove(float touchPixel_x, float touchPixel_y, Vec3& pos) const {
    pos = kZero3;
    Ray ray;
    return TryGetRay(touchPixel_x, touchPixel_y, ray) && TryReadPosToMove(ray, pos);
}

void MoveToInputMngr::ShowMovePos(const Vec3& pos) {
    if (_inputMngr)
        _inputMngr->ShowMovePos({pos.x, ModelHandler::instance()->GetPosY(kWorldMask, pos), pos.z}, kMovePosShowTime);
}

void MoveToInputMngr::MoveSquadTo(float touchPixel_x, float touchPixel_y) {
    const Unit* unit = _selectedUnitCache.GetUnit();
    ISquad* squad = unit ? unit->GetSquad() : nullptr;
    Vec3 pos;
    if (!squad || !TryReadPosToMove(touchPixel_x, touchPixel_y, pos)) return;
    // The tile must also be open to this unit, judged by its world mask and by whether it moves in
    // the air.
    if (!ModelHandler::instance()->GetTileOnOff(unit->GetWorldMask(), unit->IsFlagOn(UnitFlag::Mask_AirMover), pos))
        return;
    // The squad is already in a local, so the order still goes out if the callback clears the
    // selection.
    NotifySelected();
    squad->MoveTo(pos);
    // Shows the goal the squad reports after the order, not the tapped point.
    ShowMovePos(squad->GetMoveTargetPos());
}

void MoveToInputMngr::MoveUnitTo(float touchPixel_x, float touchPixel_y) {
    const Unit* unit = _selectedUnitCache.GetUnit();
    IMoveToInput* moveToInput = unit ? unit->GetMoveToInput() : nullptr;
    Vec3 pos;
    if (!moveToInput || !TryReadPosToMove(touchPixel_x, touchPixel_y, pos)) return;
    NotifySelected();
    moveToInput->MoveTo(pos, _ignoreEnemy);
    ShowMovePos(pos);
}

void MoveToInputMngr::NotifySelected() const {
    // Calls a copy, so the callback may replace _onSelected while it runs.
    if (const std::function<void()> onSelected = _onSelected) onSelected();
}

}  // namespace Ostrevan::Ingame::Model
