#pragma once

#include "mapeditor/ui/use_map_unit_change.h"

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;

// Chooses the control buttons (level-up, rotate, change, the two decks) that the panel shows for the dragged,
// selected or trap-mode unit, and rewrites them only when the subject or its buttons changed.
class UseMapTrapCtrlMngr : public IUseMapUnitChangeCallback {
public:
    void SetWaveBase(IUseMapUnitUI* waveBase);
    void HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi, IUseMapUnitMakerUI* unitMakerUi,
                          bool onOff) override;
    void UpdateTrapCtrlButtons(MapSettingMode* panel);

private:
    bool _hasDraggingUnit = false;
    IUseMapUnitUI* _popupUnit = nullptr;
    IUseMapUnitMakerUI* _trapMode = nullptr;
    bool _badButtons = true;
    IUseMapUnitUI* _waveBase = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
