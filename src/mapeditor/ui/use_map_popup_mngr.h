#pragma once

#include "mapeditor/ui/use_map_unit_change.h"

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;

// The edit pop-up over the selected unit: which pop-up and buttons it shows, and where. A piece of the boss-room wall
// stands for the whole room, so it shows the wave base's pop-up over the room's centre piece.
class UseMapPopupMngr : public IUseMapUnitChangeCallback {
public:
    void SetWaveBase(IUseMapUnitUI* waveBase);
    void SetBossRoomCenterUnit(IUseMapUnitUI* centerUnit) { _bossRoomCenterUnit = centerUnit; }
    void HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi, IUseMapUnitMakerUI* unitMakerUi,
                          bool onOff) override;
    void UpdatePopup(MapSettingMode* panel);
    void UpdatePopupButtons(MapSettingMode* panel);
    void UpdatePopupPos(MapSettingMode* panel);

private:
    bool _hasDraggingUnit = false;
    IUseMapUnitUI* _popupUnit = nullptr;
    bool _badButtons = true;
    IUseMapUnitUI* _waveBase = nullptr;
    IUseMapUnitUI* _bossRoomCenterUnit = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
