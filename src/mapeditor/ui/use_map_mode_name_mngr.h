#pragma once

#include "mapeditor/ui/use_map_unit_change.h"

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;

// The label that names the dragged or selected unit, the palette entry of trap mode, or delete mode.
class UseMapModeNameMngr : public IUseMapUnitChangeCallback {
public:
    void SetWaveBase(IUseMapUnitUI* waveBase);
    void HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi, IUseMapUnitMakerUI* unitMakerUi,
                          bool onOff) override;
    void UpdateModeName(MapSettingMode* panel);

private:
    IUseMapUnitUI* _draggingUnit = nullptr;
    IUseMapUnitUI* _popupUnit = nullptr;
    IUseMapUnitMakerUI* _trapMode = nullptr;
    bool _deleteMode = false;
    bool _floorMode = false;
    bool _badModeName = true;
    IUseMapUnitUI* _waveBase = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
