#pragma once

#include "engine/scene/handle.h"
#include "mapeditor/ui/use_map_unit_change.h"

namespace Ostrevan::Ingame::Setting {
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;

// The floating buttons (theme, Wyvel selector, wave base) that follow their anchors on the board. They show only
// while the board is idle: no unit dragged or selected and no edit mode on.
class UseMapSignMngr : public IUseMapUnitChangeCallback {
public:
    UseMapSignMngr(const Setting::UseMapSettingData* settingData, MapSettingMode* panel);

    static Node* GetSignAnchor(const Setting::UseMapUnitData* entry);
    void SetWyvelSelector(IUseMapUnitUI* wyvelSelector);
    void SetWaveBase(IUseMapUnitUI* waveBase);
    void HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi, IUseMapUnitMakerUI* unitMakerUi,
                          bool onOff) override;
    void SignsOnOff(bool onOff, MapSettingMode* panel);
    void UpdateSignPos(MapSettingMode* panel);

private:
    bool _hasDraggingUnit = false;
    bool _hasPopupUnit = false;
    bool _isTrapMode = false;
    bool _isDeleteMode = false;
    bool _isFloorMode = false;
    bool _signsOnOff = false;
    bool _badOnOff = true;
    Handle<Node> _startSignAnchor;
    IUseMapUnitUI* _wyvelSelector = nullptr;
    IUseMapUnitUI* _waveBase = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
