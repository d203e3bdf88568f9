#pragma once

#include <memory>

#include "core/linked_list.h"
#include "engine/math/math.h"
#include "mapeditor/units/use_map_unit.h"

namespace Ostrevan::Ingame::Setting {
class DefenseSetting;
class StageMapIO;
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;
class UseMapUiMngr;
class UseMapUnitMakerMngr;
class UseMapUnitView;

// Makes units from makers out of a pool and takes them back, and remembers the board's distinguished units (the
// preset pieces, the boss room's centre) and the three of the editing gestures (dragged, touched, with its pop-up),
// telling the editor's UI manager and panel of each change. Pooled units stay at their addresses for the life of
// the editor, so a destroyed unit may still be read; it answers IsAlive false.
class UseMapUnitMngr {
public:
    UseMapUnitMngr(Setting::UseMapSettingData* settingData, Setting::DefenseSetting* defenseSetting,
                   UseMapUnitView* unitView, UseMapUiMngr* uiMngr, Setting::StageMapIO* stageMapIO);
    ~UseMapUnitMngr();
    UseMapUnitMngr(const UseMapUnitMngr&) = delete;
    UseMapUnitMngr& operator=(const UseMapUnitMngr&) = delete;

    UseMapUnitMakerMngr* GetUnitMakerMngr() const { return _unitMakerMngr.get(); }
    UseMapUnit* GetWyvelSelector() const { return _wyvelSelector; }
    UseMapUnit* GetWaveBase() const { return _waveBase; }
    UseMapUnit* GetCastle() const { return _castle; }
    UseMapUnit* GetHero() const { return _hero; }
    UseMapUnit* GetBossRoomCenterUnit() const { return _bossRoomCenterUnit; }
    UseMapUnit* GetDraggingUnit() const { return _draggingUnit; }
    UseMapUnit* GetTouchedUnit() const { return _touchedUnit; }
    UseMapUnit* GetPopupUnit() const { return _popupUnit; }

    void SetWyvelSelector(UseMapUnit* unit);
    void SetWaveBase(UseMapUnit* unit);
    void SetCastle(UseMapUnit* unit) { _castle = unit; }
    void SetHero(UseMapUnit* unit) { _hero = unit; }
    void SetBossRoomCenterUnit(UseMapUnit* unit);
    void SetDraggingUnit(UseMapUnit* unit);
    void SetTouchedUnit(UseMapUnit* unit);
    void OnPressUnit(UseMapUnit* unit, bool isPressed);
    void SetPopupUnit(UseMapUnit* unit);
    UseMapUnit* PopPopupUnit();

    void UpdateView();

    UseMapUnit* MakeUnit(UseMapUnitMaker* maker, Node* node, int blockX, int blockZ, Node* fieldMobTr);
    UseMapUnit* MakeUnit(UseMapUnitMaker* maker, const Vec3& pos, const Quat& rot, int blockX, int blockZ,
                         Node* fieldMobTr);
    UseMapUnit* MakeUnit(UseMapUnitMaker* maker, const Vec3& pos, int blockX, int blockZ, Node* fieldMobTr);
    void DestroyUnit(UseMapUnit* unit);

private:
    UseMapUnit* TakeUnit();

    LinkedListNodePool<UseMapUnit> _pool;
    std::unique_ptr<UseMapUnitMakerMngr> _unitMakerMngr;
    UseMapUnit* _wyvelSelector = nullptr;
    UseMapUnit* _waveBase = nullptr;
    UseMapUnit* _castle = nullptr;
    UseMapUnit* _hero = nullptr;
    UseMapUnit* _bossRoomCenterUnit = nullptr;
    UseMapUnit* _draggingUnit = nullptr;
    UseMapUnit* _touchedUnit = nullptr;
    UseMapUnit* _popupUnit = nullptr;
    UseMapUnitView* _unitView = nullptr;
    MapSettingMode* _mapSettingMode = nullptr;
    UseMapUiMngr* _uiMngr = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
