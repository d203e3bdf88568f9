#pragma once

#include "mapeditor/ui/use_map_floor_mode.h"

namespace Ostrevan::inline Engine {
class Node;
class Widget;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
struct UnitData;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

// What the editor's panels, palette entries and floor buttons may ask of the open editor. They reach it only through
// UseMapSettingHandler, and do nothing while no editor is published there.
class IUseMapSettingHandler {
public:
    using UnitData = Setting::UnitData;
    using UseMapUnitData = Setting::UseMapUnitData;

    virtual void SetBottomUIRegion(Widget* region) = 0;
    // The boss room travels with the wave base; none without one.
    virtual Node* GetBossRoomTr() = 0;
    virtual bool IsDraggingBossRoom() = 0;
    virtual void ClearPopupUnit() = 0;

    virtual void ClickTrapButton(int btnId, int trapId, const UseMapUnitData* useMapUnitData,
                                 const UnitData* unitData) = 0;
    virtual void ClickDeleteButton() = 0;
    virtual void ClickFloorButton(FloorModeType floorModeType, FloorSlopeDirType slopeDirType,
                                  FloorUpDownType upDownType) = 0;
    virtual void TrapOk() = 0;
    virtual void Rotate() = 0;
    virtual void Change() = 0;
    virtual void Delete() = 0;
    virtual void LevelUp() = 0;
    virtual void Tooltip(int trapId, const UseMapUnitData* useMapUnitData, const UnitData* unitData) = 0;

    virtual void ClickWaveBaseSelector() = 0;
    virtual void ChangeWaveBaseUnits() = 0;
    virtual void WaveBaseSelectorOk() = 0;
    virtual void ClickWyvelSelector() = 0;
    virtual void ChangeBossUnit() = 0;
    virtual void WyvelSelectorOk() = 0;

    virtual void ClickThemeSelector() = 0;
    virtual void ChangeTheme(int themeId) = 0;
    virtual void BuyThemeComplete() = 0;
    virtual void CloseThemeSelector() = 0;

    virtual void ClickBuyTrap() = 0;
    virtual void BuyTrap_Yes() = 0;
    virtual void BuyTrap_No() = 0;
    virtual void LevelUp_Yes() = 0;
    virtual void LevelUp_No() = 0;
    virtual void NoPath_Ok() = 0;
    virtual void Unsaved_Leave() = 0;
    virtual void Unsaved_LeaveCancel() = 0;

    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void Play() = 0;
    virtual void Cancel() = 0;
    virtual void Back() = 0;
    virtual void ResetBoard() = 0;
    virtual void RotateCam() = 0;
    virtual void ChangeTier(int mapTier) = 0;

protected:
    ~IUseMapSettingHandler() = default;
};

}  // namespace Ostrevan::Ingame::UseMap
