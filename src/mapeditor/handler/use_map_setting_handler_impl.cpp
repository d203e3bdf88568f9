/*
 * Runs an editing session from a start-up spread over several frames to one of three ways out.
 * InitAsync builds the camera, the views and the board in turn, loads the map, publishes the
 * controller and only then opens the per-frame work. From there HandleTouch3D turns a finger into
 * clicks, unit drags or camera moves, while the panel's buttons change the board or open pop-ups.
 * Three flags tie these together: _hasUiInput lets a button end the running touch, _canMoveCam
 * holds the camera while a pop-up needs it still, and _onExit turns away Play, Cancel and
 * ChangeTier once leaving has begun.
 */
#include "mapeditor/handler/use_map_setting_handler_impl.h"

#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/manager/ui_mngr.h"
#include "core/coroutine_timer.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/board/use_map_block_path.h"
#include "mapeditor/board/use_map_board.h"
#include "mapeditor/camera/use_map_cam.h"
#include "mapeditor/camera/use_map_joystick.h"
#include "mapeditor/handler/use_map_setting_handler.h"
#include "mapeditor/handler/use_map_theme_mngr.h"
#include "mapeditor/handler/use_map_working_data.h"
#include "mapeditor/io/use_map_io.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/ui/use_map_ui_mngr.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_counter.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_maker_mngr.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "mapeditor/view/use_map_board_view.h"
#include "mapeditor/view/use_map_unit_view.h"
#include "mapeditor/view/use_map_unit_view_pool.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UseMap {

using UI::UIMngr;

namespace {

Vec3 ToPixel(Vec2 pos) {
    return {pos.x, pos.y, 0};
}

// A node counts as being under itself, and a null node is under nothing.
bool IsUnder(const Node* node, const Node* ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// The camera pans and turns by moving its parent. A stage that hangs it beside the board's anchors would carry them
// along, and with them the pivot that saved maps count their blocks from: a map saved after a pan would land
// elsewhere. Such a camera gets a parent of its own.
void GiveCameraItsOwnRig(const Setting::UseMapSettingData* settingData) {
    Camera* cam = settingData ? settingData->cam.get() : nullptr;
    Node* parent = cam ? cam->node()->Parent() : nullptr;
    if (!parent || !IsUnder(settingData->waveBasePos, parent)) return;
    // The rig hangs below the old parent, so moving the rig carries the camera and leaves the
    // anchors beside it where they are.
    Node* rig = Node::Create("EditorCameraRig", parent);
    cam->node()->SetParent(rig, true);
}

}  // namespace

UseMapSettingHandlerImpl::UseMapSettingHandlerImpl() = default;
UseMapSettingHandlerImpl::~UseMapSettingHandlerImpl() = default;

void UseMapSettingHandlerImpl::OnDestroy() {
    UseMapSettingHandler::ClearInstance(this);
}

// ---- Start-up ----

Task UseMapSettingHandlerImpl::InitAsync(int mapTier, Setting::MapSetting* mapSetting,
                                         Setting::UseMapSettingData* settingData,
                                         Setting::DefenseSetting* defenseSetting, Setting::StageMapIO* stageMapIO,
                                         Handle<Node> useMapSettingUpdaterObj, Handle<Node> ingameMakerObj,
                                         PlayButtonHandler playButtonHandler, CoroutineTimer* timer) {
    // Stays false across every wait below, so that UpdateBoardView and HandleTouch3D return early
    // while the board is only half built.
    _onUpdate = false;
    CoroutineTimer ownTimer;
    // The fallback timer lives in the coroutine's own frame and survives its suspensions. A timer
    // passed in is used up to the last step, so it must outlive the whole task.
    CoroutineTimer& slice = timer ? *timer : ownTimer;
    slice.Start();

    _mapTier = mapTier;
    _mapSetting = mapSetting;
    _settingData = settingData;
    _defenseSetting = defenseSetting;
    _ingameMakerObj = ingameMakerObj;
    _playButtonHandler = std::move(playButtonHandler);
    // Done before the camera object is made from the same settings, so that the object starts with
    // the new parent already in place.
    GiveCameraItsOwnRig(settingData);
    _useMapCam = std::make_unique<UseMapCam>(settingData, nullptr, nullptr);
    _hasUiInput = false;
    _canBtnDragToCamDown = false;

    if (_mapSetting) co_await _mapSetting->ConvertBytesToBlocksAsync(&slice);
    co_await slice.YieldIfTimeOver();

    Node* objsRoot = useMapSettingUpdaterObj;
    // The order from here on follows the pointers: the pool goes into the unit view, and both
    // views go into the board, so each must exist before the next is made.
    _unitViewPool = std::make_unique<UseMapUnitViewPool>(objsRoot);
    _boardView = std::make_unique<UseMapBoardView>(_mapSetting, _settingData);
    co_await _boardView->GetBlockArr()->MakeBlocksAsync(_settingData, &slice);
    co_await slice.YieldIfTimeOver();

    _unitView = std::make_unique<UseMapUnitView>(_mapSetting, _settingData, objsRoot, _unitViewPool.get());
    co_await slice.YieldIfTimeOver();

    // The controller passes itself as well, so that the board can ask it whether the map differs
    // from the saved one.
    _board = std::make_shared<UseMapBoard>(_mapSetting, _settingData, _defenseSetting, this, _boardView.get(),
                                           _unitView.get(), stageMapIO);
    co_await _board->GetUnitMngr()->GetUnitMakerMngr()->MakeUnitMakersAsync(&slice);

    // The editor places no battle units, so the load is given no monster root.
    co_await GetUseMapIO()->LoadAsync(_mapTier, _mapSetting, _settingData, _defenseSetting, _board.get(), nullptr, true,
                                      &slice);
    co_await slice.YieldIfTimeOver();

    // Has to follow a load, once the board holds the map's contents. ResetBoard keeps the same
    // order.
    _board->DataLoaded();
    _touchPixelOffsetToUnit = Vec3(0);
    _touchPixel = Vec3(0);
    _touchTotalDelta = Vec2(0);
    _touchStarted = false;
    _hasTouchStartBlock = false;
    _touchStartBlockX = _touchStartBlockZ = 0;
    _canClick = _onDragging = false;
    if (const UseMapBlockGeo* geo = _board->GetGeo())
        _useMapCam->SetBoardBounds(geo->minPos_x, geo->maxPos_x, 0, 4, geo->minPos_z, geo->maxPos_z);
    _useMapCam->FrameForNarrowScreen();
    _canMoveCam = true;
    // The panels can reach the editor from here on, which is why it waits for a loaded board.
    // Touches stay shut out a little longer, until _onUpdate is raised at the end.
    UseMapSettingHandler::SetInstance(this);
    co_await slice.YieldIfTimeOver();

    _board->UpdateTrapButtons(true);
    co_await slice.YieldIfTimeOver();

    if (MapSettingMode* panel = GetMapSettingMode()) _joystick = panel->useMapJoystick;
    if (UseMapUiMngr* uiMngr = _board->GetUiMngr()) uiMngr->MakeSoundMngr(_settingData, objsRoot);
    _onExit = false;
    _onUpdate = true;
}

// ---- Lookups ----

UseMapIO* UseMapSettingHandlerImpl::GetUseMapIO() {
    // The component goes on the maker's node when there is one, and on the controller's own node
    // otherwise. One that is already there is reused, and the lookup is repeated only while the
    // cached handle is empty.
    if (_useMapIo) return _useMapIo;
    Node* owner = _ingameMakerObj ? _ingameMakerObj.get() : node();
    _useMapIo = owner->GetOrAddComponent<UseMapIO>();
    return _useMapIo;
}

// May return null, so callers check it. A failed lookup is not final: the next call tries again,
// and finds the panel once the UI has it.
MapSettingMode* UseMapSettingHandlerImpl::GetMapSettingMode() {
    if (_mapSettingMode) return _mapSettingMode;
    const UIMngr* ui = UIMngr::instance();
    _mapSettingMode = ui && ui->mapSetting ? ui->mapSetting->GetComponent<MapSettingMode>() : nullptr;
    return _mapSettingMode;
}

// ---- Frame work given by the updater ----

void UseMapSettingHandlerImpl::UpdateBoardView() {
    if (_onUpdate && _board) _board->UpdateView();
}

// Unlike OnClickButton, this leaves the touched unit alone, so the touch that the next frame ends
// can still count as a click on that unit.
void UseMapSettingHandlerImpl::OnNoMoveUiInput() {
    _hasUiInput = true;
    _canBtnDragToCamDown = false;
}

void UseMapSettingHandlerImpl::ResetHandler() {
    ResetBoard();
    // Lowered only after ResetBoard, which raises _hasUiInput again through OnClickButton.
    _hasUiInput = _canBtnDragToCamDown = _touchStarted = _hasTouchStartBlock = _onExit = false;
}

void UseMapSettingHandlerImpl::DestroyAllUnits() {
    if (_board) _board->ResetBoard(true);
}

// ---- Buttons ----

void UseMapSettingHandlerImpl::OnClickButton() {
    // Makes the next HandleTouch3D end the running touch instead of reading the finger, so that a
    // press on a button does not go on as a drag on the board. With the touched unit cleared as
    // well, ending that touch does not click the unit.
    _hasUiInput = true;
    _canBtnDragToCamDown = false;
    if (_board) _board->ClearTouchedUnit();
}

void UseMapSettingHandlerImpl::ClosePopup() {
    if (_board) _board->ChangePopupUnit(nullptr);
}

void UseMapSettingHandlerImpl::RefreshProfile() {
    if (DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

void UseMapSettingHandlerImpl::StopEditorSound() {
    if (_board && _board->GetUiMngr()) _board->GetUiMngr()->StopSound();
}

void UseMapSettingHandlerImpl::SetBottomUIRegion(Widget* region) {
    if (_useMapCam) _useMapCam->SetBottomUiRegion(region);
}

Node* UseMapSettingHandlerImpl::GetBossRoomTr() {
    const UseMapUnit* waveBase = _board ? _board->GetWaveBase() : nullptr;
    return waveBase ? waveBase->GetTr() : nullptr;
}

bool UseMapSettingHandlerImpl::IsDraggingBossRoom() {
    const UseMapUnit* dragging = _board ? _board->GetDraggingUnit() : nullptr;
    return dragging && dragging->IsInBossRoomWall();
}

void UseMapSettingHandlerImpl::ClearPopupUnit() {
    ClosePopup();
}

void UseMapSettingHandlerImpl::ClickTrapButton(int btnId, int trapId, const UseMapUnitData* useMapUnitData,
                                               const UnitData* unitData) {
    OnClickButton();
    if (!_board) return;
    UseMapUnitMaker* maker = _board->GetBtnUnitMaker(btnId);
    const UseMapUnitCounter* counter = maker ? maker->GetCounter() : nullptr;
    // A maker with a trap to place and a button becomes the one that taps on the board will use.
    // In every other case the current mode ends and the trap's tooltip is shown instead.
    if (counter && counter->HasTrap() && maker->GetButton()) {
        _board->SwitchTrapMode(maker);
        return ClosePopup();
    }
    _board->SwitchTrapMode(nullptr);
    if (MapSettingMode* panel = GetMapSettingMode()) {
        // The camera is held only where a panel exists to show something. The hold is lifted by
        // calls that answer a pop-up, such as NoPath_Ok or LevelUp_No, and without a panel no such
        // answer would come.
        _canMoveCam = false;
        panel->ShowTrapTooltip(trapId, useMapUnitData, unitData);
    }
    ClosePopup();
}

void UseMapSettingHandlerImpl::ClickDeleteButton() {
    OnClickButton();
    if (!_board) return;
    _board->SwitchDeleteMode();
    ClosePopup();
}

void UseMapSettingHandlerImpl::ClickFloorButton(FloorModeType floorModeType, FloorSlopeDirType slopeDirType,
                                                FloorUpDownType upDownType) {
    OnClickButton();
    if (!_board) return;
    _board->SwitchFloorMode(floorModeType, slopeDirType, upDownType);
    ClosePopup();
}

void UseMapSettingHandlerImpl::TrapOk() {
    OnClickButton();
    if (_board) _board->AttachPopupUnit();
}

void UseMapSettingHandlerImpl::Rotate() {
    OnClickButton();
    if (_board) _board->RotateUnit(_board->GetPopupUnit());
}

void UseMapSettingHandlerImpl::Change() {
    OnClickButton();
    if (_board) _board->ChangeUnit(_board->GetPopupUnit());
}

void UseMapSettingHandlerImpl::Delete() {
    OnClickButton();
    if (_board) _board->DeleteUnit(_board->GetPopupUnit());
}

void UseMapSettingHandlerImpl::LevelUp() {
    OnClickButton();
    if (!_board) return;
    const UseMapUnit* unit = _board->GetPopupUnit();
    // The boss room's wall stands for its wave base.
    if (unit && unit->IsInBossRoomWall()) {
        unit = _board->GetWaveBase();
        if (!unit) return;
    }
    // With a unit's pop-up open, that unit's maker is levelled up. With none open, it is the maker
    // of the current placing mode, and when there is none of those either, the click ends here
    // with the camera still free.
    const UseMapUnitMaker* maker = unit ? unit->GetMaker() : _board->GetModeMaker();
    MapSettingMode* panel = GetMapSettingMode();
    if (!maker || !panel) return;
    _canMoveCam = false;
    const UseMapUnitCounter* counter = maker->GetCounter();
    panel->ShowLevelUpPopup(counter ? counter->GetTrapId() : 0, maker->GetData(), maker->GetIngameData());
}

void UseMapSettingHandlerImpl::Tooltip(int trapId, const UseMapUnitData* useMapUnitData, const UnitData* unitData) {
    OnClickButton();
    if (MapSettingMode* panel = GetMapSettingMode()) {
        _canMoveCam = false;
        panel->ShowTrapTooltip(trapId, useMapUnitData, unitData);
    }
}

void UseMapSettingHandlerImpl::ClickWaveBaseSelector() {
    OnClickButton();
    if (MapSettingMode* panel = GetMapSettingMode()) {
        _canMoveCam = false;
        panel->ShowWaveBaseSelector();
    }
}

void UseMapSettingHandlerImpl::ChangeWaveBaseUnits() {
    ClickWaveBaseSelector();
}

void UseMapSettingHandlerImpl::WaveBaseSelectorOk() {
    OnClickButton();
    // Marked here after a new choice, and in SaveResponse after a successful save, since either
    // can alter whether the map differs from the saved one.
    if (_board) _board->SetBoardDirty();
    _canMoveCam = true;
}

void UseMapSettingHandlerImpl::ClickWyvelSelector() {
    OnClickButton();
    if (MapSettingMode* panel = GetMapSettingMode()) {
        _canMoveCam = false;
        panel->ShowWyvelSelector();
    }
}

void UseMapSettingHandlerImpl::ChangeBossUnit() {
    ClickWyvelSelector();
}

void UseMapSettingHandlerImpl::WyvelSelectorOk() {
    WaveBaseSelectorOk();
}

void UseMapSettingHandlerImpl::ClickThemeSelector() {
    OnClickButton();
    if (!_board) return;
    // Turned away before the camera is held, so a click that comes while a trap is being placed, a
    // unit is dragged or its pop-up is open leaves the camera as it was.
    if (_board->IsInTrapOrDeleteMode() || _board->GetPopupUnit() || _board->GetDraggingUnit()) return;
    ClosePopup();
    MapSettingMode* panel = GetMapSettingMode();
    if (!panel) return;
    _canMoveCam = false;
    const UseMapThemeMngr* themes = GetUseMapIO()->GetThemeMngr();
    panel->ShowThemeSelector(themes ? themes->GetThemeId() : UseMapIO::DefaultThemeId);
}

// The change runs on the theme manager, which outlives this editor; it is handed the board only weakly.
void UseMapSettingHandlerImpl::ChangeTheme(int themeId) {
    OnClickButton();
    if (UseMapThemeMngr* themes = GetUseMapIO()->GetThemeMngr()) themes->ChangeTheme(themeId, _mapSetting, _board);
    // Freed at once, without waiting for the change, which may still be loading its pieces.
    _canMoveCam = true;
}

void UseMapSettingHandlerImpl::BuyThemeComplete() {
    RefreshProfile();
}

void UseMapSettingHandlerImpl::CloseThemeSelector() {
    OnClickButton();
    _canMoveCam = true;
}

void UseMapSettingHandlerImpl::ClickBuyTrap() {
    OnClickButton();
    ClosePopup();
    if (MapSettingMode* panel = GetMapSettingMode()) {
        _canMoveCam = false;
        panel->ShowBuyTrap();
    }
}

void UseMapSettingHandlerImpl::BuyTrap_Yes() {
    OnClickButton();
    RefreshProfile();
    if (_board) _board->UpdateTrapButtons(false);
    _canMoveCam = true;
}

void UseMapSettingHandlerImpl::BuyTrap_No() {
    OnClickButton();
    _canMoveCam = true;
}

// The level-up pop-up stays open, and with it the camera stays held.
void UseMapSettingHandlerImpl::LevelUp_Yes() {
    OnClickButton();
    RefreshProfile();
    if (_board) _board->UpdateTrapButtons(false);
}

void UseMapSettingHandlerImpl::LevelUp_No() {
    OnClickButton();
    _canMoveCam = true;
}

void UseMapSettingHandlerImpl::NoPath_Ok() {
    OnClickButton();
    _canMoveCam = true;
}

void UseMapSettingHandlerImpl::Unsaved_Leave() {
    OnClickButton();
    if (_onExit) return;
    _canMoveCam = true;
    // Goes to Quit directly. Cancel would find the map still changed and ask the same question
    // again.
    Quit();
}

void UseMapSettingHandlerImpl::Unsaved_LeaveCancel() {
    NoPath_Ok();
}

void UseMapSettingHandlerImpl::Load() {
    OnClickButton();
    if (!_onExit) ClosePopup();
}

// Each press undoes one layer. With a unit's pop-up open during trap mode, the first press closes
// the pop-up, the second leaves the mode, and the third reaches Cancel, which may still ask about
// unsaved changes.
void UseMapSettingHandlerImpl::Back() {
    OnClickButton();
    if (!_board) return Cancel();
    if (_board->GetPopupUnit()) return ClosePopup();
    if (_board->IsInTrapOrDeleteMode()) return _board->SwitchTrapMode(nullptr);
    Cancel();
}

void UseMapSettingHandlerImpl::RotateCam() {
    if (_useMapCam) _useMapCam->Rotate();
}

bool UseMapSettingHandlerImpl::IsUseMapChanged() {
    return GetUseMapIO()->IsUseMapChanged(_mapTier, _mapSetting, _board.get());
}

// ---- Save and reset ----

void UseMapSettingHandlerImpl::Save() {
    OnClickButton();
    ClosePopup();
    MapSettingMode* panel = GetMapSettingMode();
    // A map without a path is never sent to be saved. This is checked before the comparison with
    // the saved map, so the pop-up appears even when nothing has changed.
    if (!_settingData || !_board || !_board->GetPathMngr() || !_board->GetPathMngr()->HasPath()) {
        if (panel) {
            _canMoveCam = false;
            panel->ShowNoPathPopup();
        }
        return;
    }
    if (!IsUseMapChanged()) return;
    if (panel) panel->EnableSaveButton(false);
    // Saving, resetting and quitting clear the working data, whereas a test play and a tier change
    // write it before they leave.
    UseMapWorkingData::instance()->ClearWorkingData();
    // Removed before the board is handed over, so that units cut off from the rest do not go into
    // the saved map. DoPlay and ChangeTier do the same before they write.
    _board->DestroyDisconnectedUnits();
    // The answer may arrive after the editor has closed, so the callback holds a handle and checks
    // it instead of keeping a plain pointer.
    const auto saveResponse = [self = Handle(this)](bool success) {
        if (self) self->SaveResponse(success);
    };
    GetUseMapIO()->Save(_mapTier, _mapSetting, _board.get(), saveResponse);
}

void UseMapSettingHandlerImpl::SaveResponse(bool success) {
    if (success && _board) _board->SetBoardDirty();
}

void UseMapSettingHandlerImpl::ResetBoard() {
    OnClickButton();
    if (_onExit || !_board) return;
    ClosePopup();
    UseMapWorkingData::instance()->ClearWorkingData();
    _board->ResetBoard(false);
    // The board has to be emptied first and told of the data afterwards. Unlike the start-up, this
    // load is not awaited: the next line runs as soon as it returns.
    GetUseMapIO()->Load(_mapTier, _mapSetting, _settingData, _defenseSetting, _board.get(), nullptr);
    _board->DataLoaded();
}

// ---- Leaving: test play, quit and tier change ----
//
// Each way out hands the stage to a caller that destroys this controller's node, or the whole stage. That only marks
// them: the memory goes at the end of the frame. So nothing here touches the controller once it has handed over.

void UseMapSettingHandlerImpl::Play() {
    OnClickButton();
    if (_onExit) return;
    ClosePopup();
    if (_settingData && _board && _board->GetPathMngr() && _board->GetPathMngr()->HasPath()) return DoPlay();
    if (MapSettingMode* panel = GetMapSettingMode()) {
        _canMoveCam = false;
        panel->ShowNoPathPopup();
    }
}

void UseMapSettingHandlerImpl::DoPlay() {
    // Checked before anything is changed, so without a handler the editor simply stays open.
    if (!_playButtonHandler) return;
    // Raised before the work below, so that a second press on Play, Cancel or a tier button
    // returns early and cannot start another way out.
    _onExit = true;
    if (SceneMngr* scenes = SceneMngr::instance()) scenes->SetMyMapPlay(true);
    if (DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->ShowLoading(true);
    if (Outgame::SoundMngr* sound = Outgame::SoundMngr::instance()) sound->SetListenerOn(true);
    StopEditorSound();
    if (_board) _board->StopBoard();
    MapSettingMode* panel = GetMapSettingMode();
    // Read now, because the panel may be gone by the time the callback runs.
    const bool tutorialBuffs = panel && panel->IsOnMapTutorial();
    if (_board) _board->DestroyDisconnectedUnits();
    // Copied: the handler destroys the node that holds it.
    const PlayButtonHandler play = _playButtonHandler;
    // The callback captures only values, so unlike the one in ChangeTier it can start the play
    // without the controller being there.
    GetUseMapIO()->WriteWorkingData(_mapTier, _mapSetting, _board.get(),
                                    [play, tutorialBuffs] { play(tutorialBuffs); });
}

void UseMapSettingHandlerImpl::Cancel() {
    OnClickButton();
    if (_onExit) return;
    ClosePopup();
    MapSettingMode* panel = GetMapSettingMode();
    // The question needs a panel to show it. Without one the editor quits at once, even with
    // unsaved changes.
    if (!panel || !IsUseMapChanged()) return Quit();
    _canMoveCam = false;
    panel->ShowUnsavedPopup();
}

void UseMapSettingHandlerImpl::Quit() {
    UseMapWorkingData::instance()->ClearWorkingData();
    // With no UI manager there is nothing to hand the stage to, so _onExit stays false and the
    // buttons keep working.
    if (!UIMngr::instance()) return;
    _onExit = true;
    MapSettingMode* panel = GetMapSettingMode();
    if (!panel) return DoQuit();
    // The panel finishes first and then calls back. The controller may have gone by then, hence
    // the handle.
    panel->Quit([self = Handle(this)] {
        if (self) self->DoQuit();
    });
}

void UseMapSettingHandlerImpl::DoQuit() {
    StopEditorSound();
    UIMngr* ui = UIMngr::instance();
    if (!ui) return;
    ui->MapSettingMode(false);
    ui->Quit();
}

void UseMapSettingHandlerImpl::ChangeTier(int mapTier) {
    OnClickButton();
    if (_onExit) return;
    // DoChangeTier can do nothing without a UI manager, and a flag raised for nothing would block
    // every later way out.
    _onExit = UIMngr::instance() != nullptr;
    ClosePopup();
    if (_board) _board->UpdateView();
    if (Outgame::SoundMngr* sound = Outgame::SoundMngr::instance()) sound->SetListenerOn(true);
    StopEditorSound();
    if (_board) _board->DestroyDisconnectedUnits();
    // The tier handed on is the one about to be opened. _mapTier keeps the tier that this
    // controller was started with.
    GetUseMapIO()->WriteWorkingData(mapTier, _mapSetting, _board.get(), [self = Handle(this), mapTier] {
        if (self) self->DoChangeTier(mapTier);
    });
}

void UseMapSettingHandlerImpl::DoChangeTier(int mapTier) {
    if (UIMngr* ui = UIMngr::instance()) ui->ChangeRacingScene(mapTier);
}

// ---- Touches on the board ----

void UseMapSettingHandlerImpl::HandleTouch3D() {
    if (!_onUpdate || !_useMapCam) return;
    _useMapCam->UpdateBounds();
    // A button wins over the finger and uses up its flag, so it suppresses the touch for one call.
    // A finger that is still down on the next call begins a new touch.
    if (_hasUiInput) {
        _hasUiInput = false;
        TouchEnd();
    } else if (_joystick && _joystick->HasTouch()) {
        const Vec3 finger = ToPixel(_joystick->GetTouchPos());
        if (_touchStarted) {
            OnTouching(finger, TouchClickThreshold, TouchDragThreshold);
        } else {
            TouchStart(finger);
            _useMapCam->MoveByFinger(true, true, Vec2(finger), true);
        }
    } else {
        TouchEnd();
    }
    _useMapCam->UpdateZoomByPinch();
    _useMapCam->UpdateCam();
    // Comes after the camera's update, so that the board's UI is placed by this frame's view and
    // does not trail one frame behind.
    if (_board) _board->UpdateUiPos();
}

void UseMapSettingHandlerImpl::TouchStart(Vec3 finger) {
    _canBtnDragToCamDown = false;
    _hasTouchStartBlock = TryGetTouchBlock(finger, _touchStartBlockX, _touchStartBlockZ);
    Camera* cam = _useMapCam->GetCamera3d();
    UseMapUnit* unit = _board ? _board->GetTouchedUnit(cam, Vec2(finger)) : nullptr;
    // When the finger hits no unit on screen, the unit standing on the touched block is taken, so
    // tapping a block also selects what is on it.
    if (!unit && _hasTouchStartBlock && _board && _board->GetBlockArr())
        unit = _board->GetBlockArr()->GetBlockUnit(_touchStartBlockX, _touchStartBlockZ);
    // Keeps the unit from jumping to the finger when a drag begins. With the unit drawn at (310,
    // 205) and the finger at (300, 200) the offset is (10, 5), and a finger that later reaches
    // (400, 250) looks for a block at (410, 255).
    if (unit && cam) _touchPixelOffsetToUnit = cam->WorldToScreenPoint(unit->GetPos()) - finger;
    if (_board) _board->SetTouchedUnit(unit);
    _touchPixel = finger;
    _touchTotalDelta = Vec2(0);
    _canClick = true;
    _onDragging = false;
    _touchStarted = true;
}

// Decides between click and drag by the distance from the start, compared as squares. Moving 30
// pixels right and 30 up gives 1800, above 40 squared, which is 1600: the click is lost and the
// drag begins in the same call. Exactly 40 pixels still counts as a click. The distance is net, so
// going 30 out and 30 back adds up to zero, but a click once lost does not return.
void UseMapSettingHandlerImpl::OnTouching(Vec3 finger, float clickThreshold, float dragThreshold) {
    if (!_touchStarted) return;
    if (_canClick || !_onDragging) {
        _touchTotalDelta += Vec2(finger - _touchPixel);
        _touchPixel = finger;
        const float moved = Dot(_touchTotalDelta, _touchTotalDelta);
        if (moved > clickThreshold * clickThreshold) _canClick = false;
        if (moved > dragThreshold * dragThreshold && !_onDragging) {
            _onDragging = true;
            if (_board) _board->StartDragUnit();
        }
        if (!_onDragging) return;
    }
    // A drag that picked up no unit moves the camera instead, unless a pop-up holds it.
    if (!_board || !_board->GetDraggingUnit()) {
        _useMapCam->MoveByFinger(_canMoveCam, true, Vec2(finger), false);
        return;
    }
    _canBtnDragToCamDown = true;
    MoveByDrag(finger);
}

void UseMapSettingHandlerImpl::MoveByDrag(Vec3 finger) {
    _useMapCam->MoveByFinger(false, false, Vec2(0), false);
    UseMapUnit* unit = _board ? _board->GetDraggingUnit() : nullptr;
    if (!unit) return;
    if (_canMoveCam) {
        Vec3 point;
        // A finger pointing at the horizon has no usable point on the ground, so the camera then
        // follows the unit where it stands.
        if (!TryGetTouchWorld(finger, point)) point = unit->GetPos();
        _useMapCam->MoveByObj(unit->GetBoundsCenter(point), unit->GetBoundsExtents(), _canBtnDragToCamDown);
    }
    // The finger is limited to the allowed area before the offset is added, so the offset found in
    // TouchStart stays whole even at the edge.
    const Vec2 inBounds = _useMapCam->GetInBoundsPixel(Vec2(finger));
    const Vec3 pixel(inBounds.x + _touchPixelOffsetToUnit.x, inBounds.y + _touchPixelOffsetToUnit.y, 0);
    int blockX = 0, blockZ = 0;
    // When no block is found the unit keeps its last place.
    if (TryGetTouchBlock(pixel, blockX, blockZ)) _board->MoveUnit(unit, blockX, blockZ, false);
}

void UseMapSettingHandlerImpl::TouchEnd() {
    // HandleTouch3D calls this on every frame without a finger, so only the first call after a
    // touch does any work.
    if (!_touchStarted) return;
    _touchStarted = false;
    if (!_board) return;
    // Must be read before the board clears it, as the click below still needs it.
    UseMapUnit* unit = _board->GetTouchedUnit();
    _board->ClearTouchedUnit();
    // The order sets what a lifted finger means: the end of a drag, then a click on a unit, and
    // only then placing or deleting in the current mode.
    if (_board->StopDragUnit()) return;
    if (!_canClick) return;
    if (_board->ClickUnit(unit)) return;
    // Uses the block where the touch began, not the one where it ended, since a click may have
    // drifted by up to 40 pixels.
    if (_board->IsInTrapOrDeleteMode() && !_board->GetPopupUnit() && _hasTouchStartBlock)
        _board->ApplyTrapModeTouch(_touchStartBlockX, _touchStartBlockZ, unit);
}

bool UseMapSettingHandlerImpl::TryGetTouchWorld(Vec3 pixel, Vec3& point) {
    point = Vec3(0);
    const Camera* cam = _useMapCam ? _useMapCam->GetCamera3d() : nullptr;
    if (!cam) return false;
    const Ray ray = cam->ScreenPointToRay(Vec2(pixel));
    // A ray almost level with the ground meets it absurdly far away or not at all. From a height
    // of 10, a downward slope of 0.0001 needs 100000 lengths of the direction to reach it.
    if (ray.direction.y > -FloatToler && ray.direction.y < FloatToler) return false;
    point = UseMapCam::RayHit::GetHitOnGround(ray.origin, ray.direction);
    // Removes any rounding left in the height, so that callers get a point exactly on the ground.
    point.y = 0;
    return true;
}

bool UseMapSettingHandlerImpl::TryGetTouchBlock(Vec3 pixel, int& blockX, int& blockZ) {
    const Camera* mainCam = Camera::main();
    // The map's own blocks are tried first, because a ray that strikes a raised block meets the
    // ground only further on and would name a block behind it. The ground at height zero serves
    // when there are no floors, no main camera or no hit.
    if (_mapSetting && _mapSetting->HasFloors() && mainCam) {
        const Ray ray = mainCam->ScreenPointToRay(Vec2(pixel));
        Vec3 hitPos;
        if (const Setting::MapBlockSetting* block = _mapSetting->GetHitBlockData(ray.origin, ray.direction, hitPos)) {
            blockX = block->_id_x;
            blockZ = block->_id_z;
            return true;
        }
    }
    Vec3 point;
    if (!TryGetTouchWorld(pixel, point) || !_board || !_board->GetGeo()) {
        // Both ids are set even on failure, so that the caller's variables hold no stale block.
        // Block 0, 0 is a valid result too, so only the returned value tells the two apart.
        blockX = blockZ = 0;
        return false;
    }
    _board->GetGeo()->GetBlockIdForPos(point, blockX, blockZ);
    return true;
}

}  // namespace Ostrevan::Ingame::UseMap
