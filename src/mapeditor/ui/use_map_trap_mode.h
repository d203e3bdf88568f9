#pragma once

#include "engine/scene/handle.h"
#include "mapeditor/ui/use_map_floor_mode.h"

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;
class UseMapUiMngr;
class UseMapUnit;
class UseMapUnitMaker;
class UseMapUnitMngr;

// The board's edit mode: none (a tap selects), trap mode (a tap places a piece of the chosen palette entry), delete
// mode or floor mode. At most one is on. Every switch turns the others off first, each reporting its own end, so
// that listeners always see an off before the next on.
class UseMapTrapMode {
public:
    UseMapTrapMode(UseMapUnitMngr* unitMngr, UseMapUiMngr* uiMngr);

    UseMapUnitMaker* GetModeMaker() const { return _modeMaker; }
    bool IsDeleteMode() const { return _deleteMode; }
    bool IsFloorMode() const { return _floorModeType != FloorModeType::None; }
    FloorModeType GetFloorModeType() const { return _floorModeType; }
    FloorSlopeDirType GetFloorSlopeDirType() const { return _floorSlopeDirType; }
    FloorUpDownType GetFloorUpDownType() const { return _floorUpDownType; }
    bool IsInTrapOrDeleteMode() const { return _modeMaker || _deleteMode || IsFloorMode(); }

    void SwitchTrapMode(UseMapUnitMaker* maker);
    void SwitchDeleteMode();
    void SwitchFloorMode(FloorModeType modeType, FloorSlopeDirType dirType, FloorUpDownType upDownType);
    void OffTrapMode();
    void OffDeleteMode();
    void OffFloorMode();
    void ShowTrapModeButton();
    void UpdateTrapModeButton();

    bool IsButtonEnabled(const UseMapUnit* unit) const;
    bool CanSelectUnit(const UseMapUnit* unit) const;
    bool TryChangeTrapMode(const UseMapUnit* unit);

private:
    bool IsBossRoomOffInTutorial() const;

    UseMapUnitMaker* _modeMaker = nullptr;
    bool _deleteMode = false;
    FloorModeType _floorModeType = FloorModeType::None;
    FloorSlopeDirType _floorSlopeDirType = FloorSlopeDirType::None;
    FloorUpDownType _floorUpDownType = FloorUpDownType::None;
    UseMapUnitMngr* _unitMngr = nullptr;
    Handle<MapSettingMode> _mapSettingMode;
    UseMapUiMngr* _uiMngr = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
