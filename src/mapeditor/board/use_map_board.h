#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/task.h"
#include "mapeditor/ui/use_map_floor_mode.h"

namespace Ostrevan::inline Engine {
class Camera;
class Node;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::inline Tool {
class CoroutineTimer;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::Setting {
class DefenseSetting;
class MapBlockSetting;
class MapSetting;
class StageMapIO;
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class IUseMapSaveChecker;
class NoMoreTrapRangeChecker;
class NoMoreTrapRangeViewImpl;
class NoMoreTrapWarningImpl;
class UseMapBlock;
class UseMapBlockArr;
class UseMapBlockFxImpl;
class UseMapBlockGeo;
class UseMapBlockPath;
class UseMapBlockPointerImpl;
class UseMapBoardView;
class UseMapBossRoom;
class UseMapTrapMode;
class UseMapUiMngr;
class UseMapUnit;
class UseMapUnitMaker;
class UseMapUnitMngr;
class UseMapUnitToBlock;
class UseMapUnitView;

// The model of the defence-map editor, which the editor controller drives with the player's touches and buttons.
//
// It builds and owns the model objects of one stage grid (units and makers, the edit mode, the blocks and their
// geometry, the path check, the no-more-trap counters, the unit-to-block binder, the boss room and the UI manager with
// its overlays) and implements the editing gestures on top of them. A unit goes through: made (loose over a cell, no
// rollback record) -> fixed to a cell (rollback record written) -> picked up by a click (loose over its cell, pop-up
// open) -> dragged (pop-up closed) -> dropped (pop-up open again) -> confirmed (fixed, or destroyed when it cannot
// stay) or abandoned (put back, or destroyed when it never had a cell). Every operation on a unit of the boss room is
// handed to the boss room, which moves, turns, sets down and rolls back the room as a whole.
//
// Main thread only. The views are handed in and belong to the controller; either may be absent.
class UseMapBoard {
public:
    UseMapBoard(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                Setting::DefenseSetting* defenseSetting, IUseMapSaveChecker* saveChecker, UseMapBoardView* boardView,
                UseMapUnitView* unitView, Setting::StageMapIO* stageMapIO);
    ~UseMapBoard();
    UseMapBoard(const UseMapBoard&) = delete;
    UseMapBoard& operator=(const UseMapBoard&) = delete;

    // Accessors.
    UseMapUnitMngr* GetUnitMngr() const { return _unitMngr.get(); }
    UseMapTrapMode* GetModeCtrl() const { return _modeCtrl.get(); }
    UseMapBlockArr* GetBlockArr() const { return _blockArr.get(); }
    UseMapBlockGeo* GetGeo() const { return _geo.get(); }
    UseMapBlockPath* GetPathMngr() const { return _pathMngr.get(); }
    NoMoreTrapRangeChecker* GetNoMoreTrapChecker() const { return _noMoreTrapChecker.get(); }
    UseMapUnitToBlock* GetUnitToBlock() const { return _unitToBlock.get(); }
    UseMapBossRoom* GetBossRoom() const { return _bossRoom.get(); }
    UseMapUiMngr* GetUiMngr() const { return _uiMngr.get(); }
    NoMoreTrapWarningImpl* GetNoMoreTrapWarning() const { return _noMoreTrapWarning.get(); }
    Setting::MapSetting* GetMapSetting() const { return _mapSetting; }
    bool IsDataLoaded() const { return _dataLoaded; }
    UseMapUnit* GetWyvelSelector() const;
    UseMapUnit* GetWaveBase() const;
    UseMapUnit* GetCastle() const;
    UseMapUnit* GetHero() const;
    UseMapUnit* GetDraggingUnit() const;
    UseMapUnit* GetTouchedUnit() const;
    UseMapUnit* GetPopupUnit() const;
    UseMapUnitMaker* GetWaveBaseMaker() const;
    UseMapUnitMaker* GetBtnUnitMaker(int btnId) const;
    UseMapUnitMaker* GetModeMaker() const;
    bool IsDeleteMode() const;
    bool IsFloorMode() const;
    bool IsInTrapOrDeleteMode() const;

    // Life and views.
    void ResetBoard(bool destroyAllUnits);
    void DataLoaded() { _dataLoaded = true; }
    void SetBoardDirty();
    void UpdateView();
    void UpdateUiPos();
    void UpdateTrapButtons(bool forInit);
    void ChangeTheme(int themeId);
    void StopBoard();

    // Edit modes.
    void SwitchDeleteMode();
    void SwitchFloorMode(FloorModeType modeType, FloorSlopeDirType dirType, FloorUpDownType upDownType);
    void SwitchTrapMode(UseMapUnitMaker* unitMaker);

    // Touches and the pop-up.
    UseMapUnit* GetTouchedUnit(const Camera* cam, const Vec2& touchPixel) const;
    void SetTouchedUnit(UseMapUnit* unit);
    void ClearTouchedUnit();
    bool ClickUnit(UseMapUnit* unit);
    void StartDragUnit();
    bool StopDragUnit();
    void MoveUnit(UseMapUnit* unit, int blockX, int blockZ, bool toRollback);
    void MoveUnit(UseMapUnit* unit, const Vec3& pos, int blockX, int blockZ, bool toRollback);
    void RollbackUnit(UseMapUnit* unit);
    void ChangePopupUnit(UseMapUnit* unit);
    UseMapUnit* PopPopupUnit();
    void AttachPopupUnit();
    void RotateUnit(UseMapUnit* unit);
    void ChangeUnit(UseMapUnit* unit);
    void ChangeUnit(UseMapUnit* unit, UseMapUnitMaker* changedMaker);
    void DeleteUnit(UseMapUnit* unit);
    UseMapUnit* MakeUnit(UseMapUnitMaker* unitMaker, int blockX, int blockZ, Node* fieldMobTr, bool startAnim);
    UseMapUnit* MakeUnit(UseMapUnitMaker* unitMaker, const Vec3& pos, int blockX, int blockZ, Node* fieldMobTr,
                         bool startAnim);

    // Trap rotation: which of the four quarter turns have a limiting trap in range, and the turn that faces the
    // walkable neighbour nearest to the start point.
    // None for a missing maker or block.
    std::optional<std::array<bool, 4>> HasTrapsInRangePerRotation(const UseMapUnitMaker* unitMaker,
                                                                  const UseMapBlock* block,
                                                                  bool& hasNoTrapRotation) const;
    int SelectTrapRotation(const UseMapUnitMaker* unitMaker, int blockIdX, int blockIdZ,
                           std::optional<std::array<bool, 4>> hasTrapsInRange) const;
    bool IsShorterDistBlock(int blockIdX, int blockIdZ, bool& hasMinDist, int& minDist) const;

    // Palette touches.
    void ApplyTrapModeTouch(int blockX, int blockZ, UseMapUnit* touchedUnit);
    void ApplyDeleteToTouch(int blockX, int blockZ, UseMapUnit* touchedUnit);
    void ApplyFloorToTouch(int blockX, int blockZ, UseMapUnit* touchedUnit);
    // A BorderDir bit.
    static int ConvertFloorSlopeDir(FloorSlopeDirType dir);
    void DestroyDisconnectedUnits();

    // Population, on an empty board.
    void MakeInitTerrainUnit(UseMapBlock* block, Setting::MapBlockSetting* blockData);
    void MakeInitTerrainUnits(Setting::UseMapSettingData* settingData, bool guaranteePath);
    Task MakeInitTerrainUnitsAsync(Setting::UseMapSettingData* settingData, bool guaranteePath, CoroutineTimer* timer);
    void AttachPresetUnit(UseMapUnit* unit, UseMapBlock* block);
    void MakePresetAttachedUnit(UseMapUnitMaker* unitMaker, Node* tr, Node* fieldMobTr);
    void MakePresetAttachedUnit(UseMapUnitMaker* unitMaker, const Vec3& pos, const Quat& rot, Node* fieldMobTr);
    void MakePresetAttachedUnit_WyvelSelector(Setting::UseMapSettingData* settingData);
    void MakePresetAttachedUnit_WaveBase(Setting::UseMapSettingData* settingData);
    void MakePresetAttachedUnit_Castle(Setting::DefenseSetting* defenseSetting);
    void MakePresetAttachedUnit_Hero(Setting::DefenseSetting* defenseSetting);
    bool MakeSavedUnit(UseMapUnitMaker* unitMaker, int blockX, int blockZ, int rotationCount, Node* fieldMobTr);
    bool MakeSavedUnit(UseMapUnitMaker* unitMaker, Node* posTr, Node* rotTr, Node* fieldMobTr);

private:
    // The guaranteed corridor's first step and walk, shared by both forms of the population.
    bool GetCorridorStart(Setting::UseMapSettingData* settingData, int& startX, int& startZ) const;
    bool LayCorridorCell(int x, int z);

    bool _dataLoaded = false;
    Setting::MapSetting* _mapSetting = nullptr;
    std::unique_ptr<UseMapUiMngr> _uiMngr;
    std::unique_ptr<UseMapUnitMngr> _unitMngr;
    std::unique_ptr<UseMapTrapMode> _modeCtrl;
    std::unique_ptr<UseMapBlockArr> _blockArr;
    std::unique_ptr<UseMapBlockGeo> _geo;
    std::unique_ptr<UseMapBlockPath> _pathMngr;
    std::unique_ptr<NoMoreTrapRangeChecker> _noMoreTrapChecker;
    std::unique_ptr<UseMapUnitToBlock> _unitToBlock;
    std::unique_ptr<UseMapBossRoom> _bossRoom;
    UseMapBoardView* _boardView = nullptr;
    UseMapUnitView* _unitView = nullptr;
    std::unique_ptr<NoMoreTrapWarningImpl> _noMoreTrapWarning;
    // The overlays that the UI manager draws; the board owns them, the UI manager only points at them.
    std::unique_ptr<UseMapBlockPointerImpl> _blockPointer;
    std::unique_ptr<NoMoreTrapRangeViewImpl> _noMoreRange;
    std::unique_ptr<UseMapBlockFxImpl> _blockFx;
};

}  // namespace Ostrevan::Ingame::UseMap
