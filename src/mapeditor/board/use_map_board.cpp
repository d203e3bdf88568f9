/*
 * Builds the editor board's parts, wires them together and forwards the outside calls to them. The
 * board owns the managers, the path and the overlays, while the two views are passed in and may be
 * absent. The parts hold plain pointers to one another, so the order of construction and the
 * unhooking in the destructor matter. ResetBoard marks the derived data stale instead of
 * recomputing it, and UpdateView drives the per-frame work. Most other methods pass straight
 * through to the unit manager or the mode controller.
 */
#include "mapeditor/board/use_map_board.h"

#include "mapeditor/board/no_more_trap_range_view.h"
#include "mapeditor/board/no_more_trap_warning.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_fx.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/board/use_map_block_path.h"
#include "mapeditor/board/use_map_block_pointer.h"
#include "mapeditor/board/use_map_boss_room.h"
#include "mapeditor/ui/use_map_trap_mode.h"
#include "mapeditor/ui/use_map_ui_mngr.h"
#include "mapeditor/units/no_more_trap_range_checker.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_maker_mngr.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "mapeditor/units/use_map_unit_to_block.h"
#include "mapeditor/view/use_map_board_view.h"
#include "mapeditor/view/use_map_unit_view.h"

namespace Ostrevan::Ingame::UseMap {

UseMapBoard::UseMapBoard(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                         Setting::DefenseSetting* defenseSetting, IUseMapSaveChecker* saveChecker,
                         UseMapBoardView* boardView, UseMapUnitView* unitView, Setting::StageMapIO* stageMapIO)
    : _mapSetting(mapSetting) {
    // Each part receives pointers to parts made above it, so these lines cannot be reordered
    // freely: the unit manager needs the UI manager, the path needs the unit manager, blocks and
    // geometry, and the unit-to-block step needs the path and the trap checker.
    _uiMngr = std::make_unique<UseMapUiMngr>(settingData);
    _unitMngr = std::make_unique<UseMapUnitMngr>(settingData, defenseSetting, unitView, _uiMngr.get(), stageMapIO);
    _modeCtrl = std::make_unique<UseMapTrapMode>(_unitMngr.get(), _uiMngr.get());
    _blockArr = std::make_unique<UseMapBlockArr>(mapSetting, boardView);
    _geo = std::make_unique<UseMapBlockGeo>(mapSetting);
    _pathMngr = std::make_unique<UseMapBlockPath>(_unitMngr.get(), _blockArr.get(), _geo.get());
    _noMoreTrapChecker = std::make_unique<NoMoreTrapRangeChecker>(_unitMngr.get(), _blockArr.get());
    _unitToBlock = std::make_unique<UseMapUnitToBlock>(mapSetting, _unitMngr.get(), _blockArr.get(), _pathMngr.get(),
                                                       _noMoreTrapChecker.get(), _uiMngr.get(), stageMapIO);
    _bossRoom = std::make_unique<UseMapBossRoom>(mapSetting, settingData, _unitMngr.get(), _blockArr.get(), _geo.get(),
                                                 _unitToBlock.get(), _uiMngr.get());
    _boardView = boardView;
    _unitView = unitView;
    // The overlays come after the boss room because three of them take it; the pointer needs the
    // mode controller and the geometry instead.
    _noMoreTrapWarning = std::make_unique<NoMoreTrapWarningImpl>(_unitMngr.get(), _blockArr.get(),
                                                                 _noMoreTrapChecker.get(), _bossRoom.get(), unitView);
    _blockPointer = std::make_unique<UseMapBlockPointerImpl>(settingData, _unitMngr.get(), _modeCtrl.get(),
                                                             _blockArr.get(), _geo.get());
    _noMoreRange = std::make_unique<NoMoreTrapRangeViewImpl>(_unitMngr.get(), _blockArr.get(), _noMoreTrapChecker.get(),
                                                             _bossRoom.get(), boardView);
    _blockFx = std::make_unique<UseMapBlockFxImpl>(_unitMngr.get(), _modeCtrl.get(), _blockArr.get(),
                                                   _noMoreTrapChecker.get(), _bossRoom.get(), boardView);
    // The UI manager is made first, before the overlays and the path exist, so it gets them
    // through setters once everything is built.
    _uiMngr->SetBlockPointer(_blockPointer.get());
    _uiMngr->SetNoMoreTrapRangeView(_noMoreRange.get());
    _uiMngr->SetNoMoreTrapWarning(_noMoreTrapWarning.get());
    _uiMngr->SetBlockFx(_blockFx.get());
    _uiMngr->SetSaveChecker(saveChecker);
    _uiMngr->SetPathChecker(_pathMngr.get());
}

// The UI manager goes last: what is torn down before it may still tell it of a change.
UseMapBoard::~UseMapBoard() {
    // The UI manager holds plain pointers to these parts, so they are taken back before the
    // members are destroyed. The save checker is not among them, as it was passed in and is not
    // the board's own.
    if (!_uiMngr) return;
    _uiMngr->SetBlockPointer(nullptr);
    _uiMngr->SetNoMoreTrapRangeView(nullptr);
    _uiMngr->SetNoMoreTrapWarning(nullptr);
    _uiMngr->SetBlockFx(nullptr);
    _uiMngr->SetPathChecker(nullptr);
}

// This and the getters below use the unit manager unchecked, relying on the constructor having
// made it.
UseMapUnit* UseMapBoard::GetWyvelSelector() const {
    return _unitMngr->GetWyvelSelector();
}
UseMapUnit* UseMapBoard::GetWaveBase() const {
    return _unitMngr->GetWaveBase();
}
UseMapUnit* UseMapBoard::GetCastle() const {
    return _unitMngr->GetCastle();
}
UseMapUnit* UseMapBoard::GetHero() const {
    return _unitMngr->GetHero();
}
UseMapUnit* UseMapBoard::GetDraggingUnit() const {
    return _unitMngr->GetDraggingUnit();
}
UseMapUnit* UseMapBoard::GetTouchedUnit() const {
    return _unitMngr->GetTouchedUnit();
}
UseMapUnit* UseMapBoard::GetPopupUnit() const {
    return _unitMngr->GetPopupUnit();
}

UseMapUnitMaker* UseMapBoard::GetWaveBaseMaker() const {
    // The maker manager, unlike the unit manager itself, may be missing; the answer is then null.
    const UseMapUnitMakerMngr* makerMngr = _unitMngr->GetUnitMakerMngr();
    return makerMngr ? makerMngr->GetWaveBaseMaker() : nullptr;
}

UseMapUnitMaker* UseMapBoard::GetBtnUnitMaker(int btnId) const {
    const UseMapUnitMakerMngr* makerMngr = _unitMngr->GetUnitMakerMngr();
    return makerMngr ? makerMngr->GetBtnUnitMaker(btnId) : nullptr;
}

UseMapUnitMaker* UseMapBoard::GetModeMaker() const {
    return _modeCtrl->GetModeMaker();
}
bool UseMapBoard::IsDeleteMode() const {
    return _modeCtrl->IsDeleteMode();
}
bool UseMapBoard::IsFloorMode() const {
    return _modeCtrl->IsFloorMode();
}
bool UseMapBoard::IsInTrapOrDeleteMode() const {
    return _modeCtrl->IsInTrapOrDeleteMode();
}

// Brings the board back to a state from which another map can be populated. The blocks, palette
// mode, views and warnings are cleared at once, while the path, trap counts and boss room cells
// are only marked stale. Of all the parts, only the board view is told whether to destroy the
// units.
void UseMapBoard::ResetBoard(bool destroyAllUnits) {
    // From here on UpdateView skips the board view, until the flag is set again.
    _dataLoaded = false;
    _unitToBlock->ResetBlocks();
    _modeCtrl->SwitchTrapMode(nullptr);
    if (_boardView) _boardView->Reset(destroyAllUnits);
    if (_unitView) _unitView->HideNoMoreTrapWarning();
    _uiMngr->StopWarningTimer();
    _uiMngr->HideCostWarning();
    // Without this mark InitPath would return early and leave the previous distances on the
    // blocks.
    _pathMngr->SetBadPath();
    _noMoreTrapChecker->SetBadNoMoreTrapCount();
    _bossRoom->SetBadRoomBlocks();
    _uiMngr->ResetSoundMngr();
}

void UseMapBoard::SetBoardDirty() {
    _unitToBlock->SetBoardDirty();
}

// The UI manager runs first and the unit manager last. Only the board view waits for loaded data;
// the others are updated on an empty board as well.
void UseMapBoard::UpdateView() {
    _uiMngr->UpdateView();
    if (_dataLoaded && _boardView) _boardView->UpdateView();
    if (_unitView) _unitView->UpdateView();
    _unitMngr->UpdateView();
}

void UseMapBoard::UpdateUiPos() {
    _uiMngr->UpdateUiPos();
}

// The mode button is refreshed even when there is no maker manager, and after the trap buttons
// when there is one.
void UseMapBoard::UpdateTrapButtons(bool forInit) {
    if (UseMapUnitMakerMngr* makerMngr = _unitMngr->GetUnitMakerMngr()) makerMngr->UpdateTrapButtons(forInit);
    _modeCtrl->UpdateTrapModeButton();
}

// The boss room's views are marked stale even without a unit view. Its cells stay valid, since a
// theme does not move the room; ResetBoard is what marks those.
void UseMapBoard::ChangeTheme(int themeId) {
    if (_unitView) _unitView->ChangeTheme(themeId);
    _bossRoom->SetBadRoomBlockViews();
}

// Ends only the shaking in the unit view; the units, the palette mode and the loaded flag stay as
// they are.
void UseMapBoard::StopBoard() {
    if (_unitView) _unitView->DisableShake();
}

void UseMapBoard::SwitchDeleteMode() {
    _modeCtrl->SwitchDeleteMode();
}

void UseMapBoard::SwitchFloorMode(FloorModeType modeType, FloorSlopeDirType dirType, FloorUpDownType upDownType) {
    _modeCtrl->SwitchFloorMode(modeType, dirType, upDownType);
}

// The maker may be null: ResetBoard makes the same call on the mode controller with none.
void UseMapBoard::SwitchTrapMode(UseMapUnitMaker* unitMaker) {
    _modeCtrl->SwitchTrapMode(unitMaker);
}

}  // namespace Ostrevan::Ingame::UseMap
