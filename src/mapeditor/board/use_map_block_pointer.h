#pragma once

#include "mapeditor/ui/use_map_unit_change.h"

namespace Ostrevan::inline Engine {
class Node;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;
class UseMapBlockArr;
class UseMapBlockGeo;
class UseMapTrapMode;
class UseMapUnitMaker;
class UseMapUnitMngr;

// During the map tutorial, points the tutorial's hand at the cell where the current palette unit can go next.
class UseMapBlockPointer : public IUseMapUnitChangeCallback {
public:
    virtual ~UseMapBlockPointer() = default;

    void HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi, IUseMapUnitMakerUI* unitMakerUi,
                          bool onOff) override;
    // The grid record's node of that cell, or none.
    virtual Node* GetNextAllocableBlockTr() = 0;

    void UpdateView(MapSettingMode* mapSettingMode);
    void SetBadPointer() { _badPointer = true; }
    bool PopBadPointer();

private:
    bool _badPointer = true;
};

// Finds that cell among the stage's groundable or trapable cells and its initial trap places.
class UseMapBlockPointerImpl : public UseMapBlockPointer {
public:
    UseMapBlockPointerImpl(Setting::UseMapSettingData* settingData, UseMapUnitMngr* unitMngr, UseMapTrapMode* modeCtrl,
                           UseMapBlockArr* blockArr, UseMapBlockGeo* geo);

    Node* GetNextAllocableBlockTr() override;
    Node* GetAllocableBlockTr(const UseMapUnitMaker* unitMaker, int blockX, int blockZ, bool forGround) const;

private:
    Setting::UseMapSettingData* _settingData = nullptr;
    UseMapUnitMngr* _unitMngr = nullptr;
    UseMapTrapMode* _modeCtrl = nullptr;
    UseMapBlockArr* _blockArr = nullptr;
    UseMapBlockGeo* _geo = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
