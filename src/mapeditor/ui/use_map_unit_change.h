#pragma once

namespace Ostrevan::inline Engine {
class Node;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class UseMapPopupInfo;
class UseMapTrapCtrlInfo;
class UseMapTrapName;

// What happened to a unit or to the edit mode. The values are stable: views and the tutorial compare them.
enum class UseMapUnitChange {
    None = 0,
    SetDraggingUnit = 1,
    SetPopupUnit = 2,
    SetTrapMode = 3,
    SetDeleteMode = 4,
    SetFloorMode = 5,
    AttachUnit = 6,
    DetachUnit = 7,
    DestroyUnit = 8,
    MoveUnit = 9,
    RotateUnit = 10,
    ChangeUnit = 11,
};

// The part of a placed unit that the panel's managers see.
class IUseMapUnitUI {
public:
    virtual bool IsInBossRoomWall() const = 0;
    virtual Node* GetSignAnchor() const = 0;
    virtual UseMapPopupInfo* GetTrapPopupInfo() const = 0;

protected:
    ~IUseMapUnitUI() = default;
};

// The part of a unit or of a palette maker that names it and says which control buttons it has.
class IUseMapUnitMakerUI {
public:
    virtual const Setting::UseMapUnitData* GetData() const = 0;
    virtual UseMapTrapName* GetTrapName() const = 0;
    virtual UseMapTrapCtrlInfo* GetTrapCtrlInfo() const = 0;

protected:
    ~IUseMapUnitMakerUI() = default;
};

// What the panel names and gives control buttons to: the unit in hand or in the pop-up, else the palette entry of trap
// mode. A cell of the boss room's wall stands for the wave base.
inline IUseMapUnitMakerUI* PanelSubject(IUseMapUnitUI* unit, IUseMapUnitMakerUI* trapMode, IUseMapUnitUI* waveBase) {
    if (!unit) return trapMode;
    if (unit->IsInBossRoomWall() && waveBase) unit = waveBase;
    return dynamic_cast<IUseMapUnitMakerUI*>(unit);
}

// Hears of every change of a unit or of the edit mode. A unit that is both passes itself in both arguments.
class IUseMapUnitChangeCallback {
public:
    virtual void HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi, IUseMapUnitMakerUI* unitMakerUi,
                                  bool onOff) = 0;

protected:
    ~IUseMapUnitChangeCallback() = default;
};

}  // namespace Ostrevan::Ingame::UseMap
