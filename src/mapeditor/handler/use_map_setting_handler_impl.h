#pragma once

#include <functional>
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "mapeditor/handler/i_use_map_save_checker.h"
#include "mapeditor/handler/i_use_map_setting_handler.h"

namespace Ostrevan::inline Tool {
class CoroutineTimer;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::Setting {
class DefenseSetting;
class MapSetting;
class StageMapIO;
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;
class UseMapBoard;
class UseMapBoardView;
class UseMapCam;
class UseMapIO;
class UseMapJoystick;
class UseMapUnitView;
class UseMapUnitViewPool;

// The controller of an open map editor. It builds the editor over several frames, routes the fingers on the board to
// the board once a frame, answers the panel's buttons, and ends the editor by quitting, by a test play on the same
// stage, or by opening another map tier. It also tells the board whether the map differs from the saved one.
//
// Leaving hands the stage to others who destroy this controller's node; that only marks it, and everything that the
// controller owns is freed with it at the end of the frame, after the button that caused it has returned.
class UseMapSettingHandlerImpl : public Component, public IUseMapSettingHandler, public IUseMapSaveChecker {
public:
    using PlayButtonHandler = std::function<void(bool tutorialBuffs)>;

    static constexpr float FloatToler = 0.0001f;
    static constexpr float TouchClickThreshold = 40;
    static constexpr float TouchDragThreshold = 40;

    UseMapSettingHandlerImpl();
    ~UseMapSettingHandlerImpl() override;

    // `timer` may be null. The stage map tool goes to the board unchanged.
    Task InitAsync(int mapTier, Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                   Setting::DefenseSetting* defenseSetting, Setting::StageMapIO* stageMapIO,
                   Handle<Node> useMapSettingUpdaterObj, Handle<Node> ingameMakerObj,
                   PlayButtonHandler playButtonHandler, CoroutineTimer* timer);
    void UpdateBoardView();
    void HandleTouch3D();
    void OnNoMoveUiInput();
    void ResetHandler();
    void DestroyAllUnits();
    void TestChangeTier() { ChangeTier(_mapTier); }

    // IUseMapSettingHandler.
    void SetBottomUIRegion(Widget* region) override;
    Node* GetBossRoomTr() override;
    bool IsDraggingBossRoom() override;
    void ClearPopupUnit() override;
    void ClickTrapButton(int btnId, int trapId, const UseMapUnitData* useMapUnitData,
                         const UnitData* unitData) override;
    void ClickDeleteButton() override;
    void ClickFloorButton(FloorModeType floorModeType, FloorSlopeDirType slopeDirType,
                          FloorUpDownType upDownType) override;
    void TrapOk() override;
    void Rotate() override;
    void Change() override;
    void Delete() override;
    void LevelUp() override;
    void Tooltip(int trapId, const UseMapUnitData* useMapUnitData, const UnitData* unitData) override;
    void ClickWaveBaseSelector() override;
    void ChangeWaveBaseUnits() override;
    void WaveBaseSelectorOk() override;
    void ClickWyvelSelector() override;
    void ChangeBossUnit() override;
    void WyvelSelectorOk() override;
    void ClickThemeSelector() override;
    void ChangeTheme(int themeId) override;
    void BuyThemeComplete() override;
    void CloseThemeSelector() override;
    void ClickBuyTrap() override;
    void BuyTrap_Yes() override;
    void BuyTrap_No() override;
    void LevelUp_Yes() override;
    void LevelUp_No() override;
    void NoPath_Ok() override;
    void Unsaved_Leave() override;
    void Unsaved_LeaveCancel() override;
    void Save() override;
    void Load() override;
    void Play() override;
    void Cancel() override;
    void Back() override;
    void ResetBoard() override;
    void RotateCam() override;
    void ChangeTier(int mapTier) override;

    // IUseMapSaveChecker.
    bool IsUseMapChanged() override;

    bool IsRunning() const { return _onUpdate; }
    bool IsLeaving() const { return _onExit; }
    bool CanMoveCam() const { return _canMoveCam; }
    bool HasUiInput() const { return _hasUiInput; }
    int GetMapTier() const { return _mapTier; }
    UseMapBoard* GetBoard() const { return _board.get(); }
    UseMapCam* GetCam() const { return _useMapCam.get(); }
    UseMapIO* GetUseMapIO();
    MapSettingMode* GetMapSettingMode();

protected:
    // The panels must not reach a controller that is gone.
    void OnDestroy() override;

private:
    void OnClickButton();
    void ClosePopup();
    void SetCanMoveCam(bool canMoveCam) { _canMoveCam = canMoveCam; }
    void RefreshProfile();
    void StopEditorSound();
    void DoPlay();
    void Quit();
    void DoQuit();
    void DoChangeTier(int mapTier);
    void SaveResponse(bool success);

    void TouchStart(Vec3 finger);
    void OnTouching(Vec3 finger, float clickThreshold, float dragThreshold);
    void MoveByDrag(Vec3 finger);
    void TouchEnd();
    bool TryGetTouchWorld(Vec3 pixel, Vec3& point);
    bool TryGetTouchBlock(Vec3 pixel, int& blockX, int& blockZ);

    bool _onUpdate = false;
    int _mapTier = 0;
    Handle<Setting::MapSetting> _mapSetting;
    Handle<Setting::UseMapSettingData> _settingData;
    Handle<Setting::DefenseSetting> _defenseSetting;
    std::unique_ptr<UseMapCam> _useMapCam;
    bool _hasUiInput = false;
    bool _canBtnDragToCamDown = false;
    Handle<UseMapJoystick> _joystick;
    // Shared only so that a theme change still loading its pieces can tell that the board is gone.
    std::shared_ptr<UseMapBoard> _board;
    Vec3 _touchPixelOffsetToUnit{0};
    bool _touchStarted = false;
    bool _hasTouchStartBlock = false;
    int _touchStartBlockX = 0;
    int _touchStartBlockZ = 0;
    Vec3 _touchPixel{0};
    Vec2 _touchTotalDelta{0};
    bool _canClick = false;
    bool _onDragging = false;
    bool _canMoveCam = false;
    Handle<Node> _ingameMakerObj;
    PlayButtonHandler _playButtonHandler;
    bool _onExit = false;
    Handle<UseMapIO> _useMapIo;
    Handle<MapSettingMode> _mapSettingMode;

    // What the start-up makes beside the board, which holds them by plain pointers.
    std::unique_ptr<UseMapUnitViewPool> _unitViewPool;
    std::unique_ptr<UseMapBoardView> _boardView;
    std::unique_ptr<UseMapUnitView> _unitView;
};

}  // namespace Ostrevan::Ingame::UseMap
