/*
 * Owns the editor's UI helpers and is the single point through which the board reaches them.
 * Changes of selection, drag and mode all pass through HandleUnitChange, which hands them to each
 * listener; most helpers just record them. UpdateView and UpdateUiPos then bring the panel up to
 * date, the first for contents and the second for the pop-up and floating buttons. The board views
 * and the trap warning are optional and checked before use, while the helpers made in the
 * constructor exist for the manager's whole life.
 */
#include "mapeditor/ui/use_map_ui_mngr.h"

#include "battle/ui/manager/ui_mngr.h"
#include "core/text/db_local.h"
#include "mapeditor/board/no_more_trap_range_view.h"
#include "mapeditor/board/no_more_trap_warning.h"
#include "mapeditor/board/use_map_block_fx.h"
#include "mapeditor/board/use_map_block_pointer.h"
#include "mapeditor/board/use_map_board_sound.h"
#include "mapeditor/io/use_map_cost_view.h"
#include "mapeditor/io/use_map_cost_warning.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/ui/use_map_mode_name_mngr.h"
#include "mapeditor/ui/use_map_msg_mngr.h"
#include "mapeditor/ui/use_map_popup_mngr.h"
#include "mapeditor/ui/use_map_sign_mngr.h"
#include "mapeditor/ui/use_map_sound_mngr.h"
#include "mapeditor/ui/use_map_trap_added.h"
#include "mapeditor/ui/use_map_trap_ctrl_mngr.h"
#include "mapeditor/ui/use_map_warning_timer.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

MapSettingMode* FindPanel() {
    // Any missing link, be it the UI manager, the panel's node or the component, gives null. The
    // manager is still built then, and its own uses of the panel are guarded.
    const UI::UIMngr* uiMngr = UI::UIMngr::instance();
    Node* panelNode = uiMngr ? uiMngr->mapSetting.get() : nullptr;
    return panelNode ? panelNode->GetComponentInChildren<MapSettingMode>(true) : nullptr;
}

}  // namespace

UseMapUiMngr::UseMapUiMngr(const Setting::UseMapSettingData* settingData) : _mapSettingMode(FindPanel()) {
    MapSettingMode* panel = _mapSettingMode.get();
    _boardSound = std::make_unique<UseMapBoardSound>(panel);
    _costView = std::make_unique<UseMapCostView>();
    _costWarning = std::make_unique<UseMapCostWarning>(panel);
    _modeNameMngr = std::make_unique<UseMapModeNameMngr>();
    _trapCtrlMngr = std::make_unique<UseMapTrapCtrlMngr>();
    _popupMngr = std::make_unique<UseMapPopupMngr>();
    _signMngr = std::make_unique<UseMapSignMngr>(settingData, panel);
    _trapAdded = std::make_unique<UseMapTrapAdded>();
    _msgMngr = std::make_unique<UseMapMsgMngr>();
    _warningTimer = std::make_unique<UseMapWarningTimer>(settingData);
    // The timer keeps working with the cost warning made above, so that one has to exist before
    // this call.
    _warningTimer->SetCostWarning(_costWarning.get());
    InitMessage();
}

// Defined here and not in the header, because destroying the unique_ptr members needs the complete
// helper types that this file includes.
UseMapUiMngr::~UseMapUiMngr() = default;

// Replaces the panel's built-in messages with translated ones, once, at construction.
void UseMapUiMngr::InitMessage() {
    MapSettingMode* panel = _mapSettingMode.get();
    if (!panel) return;
    SetLocalText(panel->notSavedLocalId, panel->notSavedText);
    SetLocalText(panel->noPathLocalId, panel->noPathText);
    SetLocalText(panel->deleteModeLocalId, panel->deleteModeText);
    SetLocalText(panel->trapCountOverLocalId, panel->trapCountOverText);
    SetLocalText(panel->terrainCostOverLocalId, panel->terrainCostOverText);
    SetLocalText(panel->trapCostOverLocalId, panel->trapCostOverText);
    SetLocalText(panel->weatherCostOverLocalId, panel->weatherCostOverText);
    SetLocalText(panel->cannotDeleteGoldBoxLocalId, panel->cannotDeleteGoldBoxText);
}

void UseMapUiMngr::SetLocalText(int localId, std::string& text) {
    if (localId < 1) return;
    const DbLocal* local = DbLocal::instance();
    std::string localText = local ? local->GetStr(localId) : std::string();
    // An id below 1, a missing table or an empty translation leaves the panel's own text in place,
    // so a message does not turn blank for want of a translation.
    if (!localText.empty()) text = std::move(localText);
}

void UseMapUiMngr::SetNoMoreTrapWarning(NoMoreTrapWarning* warning) {
    _noMoreTrapWarning = warning;
    // The link goes both ways: the warning receives the cost warning and the timer, and the timer
    // receives the warning.
    if (warning) {
        warning->SetCostWarning(_costWarning.get());
        warning->SetWarningTimer(_warningTimer.get());
    }
    // Null is passed on as well, so that the timer does not keep a pointer to a warning that has
    // been withdrawn.
    _warningTimer->SetNoMoreTrapWarning(warning);
}

void UseMapUiMngr::SetSaveChecker(IUseMapSaveChecker* saveChecker) {
    _msgMngr->SetSaveChecker(saveChecker);
}

void UseMapUiMngr::SetPathChecker(IUseMapPathChecker* pathChecker) {
    _msgMngr->SetPathChecker(pathChecker);
}

void UseMapUiMngr::MakeSoundMngr(const Setting::UseMapSettingData* settingData, Node* objectsRoot) {
    // A second call keeps the first sound manager and ignores the new arguments; building another
    // would create a second sound node. Until the first call, the reset and stop methods do
    // nothing.
    if (_soundMngr) return;
    _soundMngr = std::make_unique<UseMapSoundMngr>(settingData, objectsRoot);
}

void UseMapUiMngr::ResetSoundMngr() {
    if (_soundMngr) _soundMngr->ResetMngr();
}

void UseMapUiMngr::StopSound() {
    if (_soundMngr) _soundMngr->Stop();
}

void UseMapUiMngr::SetWyvelSelector(IUseMapUnitUI* wyvelSelector) {
    _signMngr->SetWyvelSelector(wyvelSelector);
}

void UseMapUiMngr::SetWaveBase(IUseMapUnitUI* waveBase) {
    // Four helpers keep their own pointer to the wave base, so a new or removed one must be
    // announced to all of them here. Updating only some would leave the others with the old unit.
    _modeNameMngr->SetWaveBase(waveBase);
    _trapCtrlMngr->SetWaveBase(waveBase);
    _popupMngr->SetWaveBase(waveBase);
    _signMngr->SetWaveBase(waveBase);
}

void UseMapUiMngr::SetBossRoomCenterUnit(IUseMapUnitUI* centerUnit) {
    _popupMngr->SetBossRoomCenterUnit(centerUnit);
}

void UseMapUiMngr::SetTerrainCost(int cost) {
    // The cost view was built without the panel and is handed it only in UpdateView, so these
    // setters may be called several times in a frame.
    _costView->SetTerrainCost(cost);
}

void UseMapUiMngr::SetTerrainCostMax(int costMax) {
    _costView->SetTerrainCostMax(costMax);
}

void UseMapUiMngr::SetTrapCost(int cost) {
    _costView->SetTrapCost(cost);
}

void UseMapUiMngr::SetTrapCostMax(int costMax) {
    _costView->SetTrapCostMax(costMax);
}

void UseMapUiMngr::ShowCostWarning(bool isOfTerrain, bool costOver, bool maxCountOver) {
    _costWarning->ShowCostWarning(isOfTerrain, costOver, maxCountOver);
}

void UseMapUiMngr::HideCostWarning() {
    _costWarning->HideCostWarning();
}

void UseMapUiMngr::HideNoMoreTrapWarning() {
    // The trap warning is set from outside and may be absent, unlike the cost warning, which the
    // constructor makes.
    if (_noMoreTrapWarning) _noMoreTrapWarning->HideWarning();
}

void UseMapUiMngr::StartWarningTimer() {
    _warningTimer->StartTimer();
}

void UseMapUiMngr::StopWarningTimer() {
    _warningTimer->StopTimer();
}

void UseMapUiMngr::InitTrapAdded() {
    _trapAdded->Clear();
}

void UseMapUiMngr::SetTrapAdded(int addCount, bool isGround, int trapId) {
    // Counts collect here until UpdateView reports them. Placing two pieces of one trap and taking
    // one away in the same frame is reported as 1.
    _trapAdded->Add(addCount, isGround, trapId);
}

void UseMapUiMngr::HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi, IUseMapUnitMakerUI* unitMakerUi,
                                    bool onOff) {
    // Every listener gets the same four arguments and picks out the change types it knows. A new
    // listener has to be added here, or it will miss selection and mode changes.
    _modeNameMngr->HandleUnitChange(changeType, unitUi, unitMakerUi, onOff);
    _trapCtrlMngr->HandleUnitChange(changeType, unitUi, unitMakerUi, onOff);
    _popupMngr->HandleUnitChange(changeType, unitUi, unitMakerUi, onOff);
    _signMngr->HandleUnitChange(changeType, unitUi, unitMakerUi, onOff);
    if (_blockPointer) _blockPointer->HandleUnitChange(changeType, unitUi, unitMakerUi, onOff);
    if (_noMoreRange) _noMoreRange->HandleUnitChange(changeType, unitUi, unitMakerUi, onOff);
    if (_noMoreTrapWarning) _noMoreTrapWarning->HandleUnitChange(changeType, unitUi, unitMakerUi, onOff);
    if (_blockFx) _blockFx->HandleUnitChange(changeType, unitUi, unitMakerUi, onOff);
}

void UseMapUiMngr::SetUnitChanged(UseMapUnitChange changeType, IUseMapUnitUI* unitUi) {
    // The flag follows from the pointer: a unit means on, null means that the selection or drag
    // has ended.
    HandleUnitChange(changeType, unitUi, nullptr, unitUi != nullptr);
}

void UseMapUiMngr::SetTrapModeChanged(IUseMapUnitMakerUI* unitMakerUi) {
    // Here the maker carries the state and the unit is null. Null for both ends trap mode.
    HandleUnitChange(UseMapUnitChange::SetTrapMode, nullptr, unitMakerUi, unitMakerUi != nullptr);
}

void UseMapUiMngr::SetDeleteModeChanged(bool onOff) {
    // Delete and floor mode have no unit or maker to pass, so for them the flag alone tells on
    // from off.
    HandleUnitChange(UseMapUnitChange::SetDeleteMode, nullptr, nullptr, onOff);
}

void UseMapUiMngr::SetFloorModeChange(bool onOff) {
    HandleUnitChange(UseMapUnitChange::SetFloorMode, nullptr, nullptr, onOff);
}

void UseMapUiMngr::SetUnitAttachedInTrapMode() {
    _boardSound->PlayTrapModeTrapSound();
}

void UseMapUiMngr::SetUnitDestroyedInDeleteMode() {
    _boardSound->PlayDeleteModeTrapSound();
}

void UseMapUiMngr::SetBadMsg() {
    _msgMngr->SetBadMsg();
}

void UseMapUiMngr::ShowCannotDeleteGoldBoxMsg() {
    if (MapSettingMode* panel = _mapSettingMode.get()) panel->ShowCannotDeleteGoldBoxText();
}

void UseMapUiMngr::UpdateView() {
    MapSettingMode* panel = _mapSettingMode.get();
    // The timer runs first, ahead of the cost and trap warnings that it holds pointers to.
    _warningTimer->UpdateTimer();
    _costView->UpdateView(panel);
    _costWarning->UpdateCostWarning();
    _modeNameMngr->UpdateModeName(panel);
    _trapCtrlMngr->UpdateTrapCtrlButtons(panel);
    // Reports the pieces summed since the last call and resets the sum, so each change is counted
    // once.
    _trapAdded->UpdateView(panel);
    if (_blockPointer) _blockPointer->UpdateView(panel);
    if (_noMoreRange) _noMoreRange->UpdateView();
    if (_noMoreTrapWarning) _noMoreTrapWarning->UpdateView();
    if (_blockFx) _blockFx->UpdateView();
    _msgMngr->UpdateMsg(panel);
}

void UseMapUiMngr::UpdateUiPos() {
    MapSettingMode* panel = _mapSettingMode.get();
    // This rewrites the pop-up's buttons as well as its place. The control buttons are handled in
    // UpdateView instead, which is why the level-up state keeps a separate mark for each: one
    // shared mark would be cleared by whichever ran first.
    _popupMngr->UpdatePopup(panel);
    _signMngr->UpdateSignPos(panel);
}

}  // namespace Ostrevan::Ingame::UseMap
