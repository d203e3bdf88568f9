#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {
class Node;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
class MapBlockMaker;
class MapSetting;
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class UseMapBlock;
class UseMapBlockArr;
class UseMapBlockGeo;
class UseMapBossRoomBlock;
class UseMapUiMngr;
class UseMapUnit;
class UseMapUnitMngr;
class UseMapUnitToBlock;

// The boss room, which the player moves as one piece: the rectangle of cells that the grid marks as boss room, with
// the ring of wall cells around it, where the wave base and the Wyvel selector stand.
//
// Touching one of its units lifts the room: the units of its cells leave the board and float 7 units above it, the
// cells they leave turn to wall (so the path breaks until the room is down again), and the ring's wall pieces float
// with the room as copies under a root of its own. Dragging moves the room cell by cell, the rotate button turns it a
// quarter about its centre cell, confirming sets it down where it is, replacing what the player laid there, and
// cancelling returns it to the pose recorded when it was last set down.
class UseMapBossRoom {
public:
    static constexpr float DetachedHeight = 7.0f;

    UseMapBossRoom(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData, UseMapUnitMngr* unitMngr,
                   UseMapBlockArr* blockArr, UseMapBlockGeo* geo, UseMapUnitToBlock* unitToBlock, UseMapUiMngr* uiMngr);
    ~UseMapBossRoom();
    UseMapBossRoom(const UseMapBossRoom&) = delete;
    UseMapBossRoom& operator=(const UseMapBossRoom&) = delete;

    // Reads the room from the grid, only after construction or SetBadRoomBlocks.
    void InitBossRoom();
    void SetBadRoomBlocks();
    // The wall pieces are rebuilt at the next lift, set-down or rollback.
    void SetBadRoomBlockViews();

    const std::vector<std::unique_ptr<UseMapBossRoomBlock>>& GetRoomBlocks() const { return _roomBlocks; }
    int GetRoomBlockCount() const { return _roomBlockCount; }
    int GetBlockRangeMin_x() const { return _blockRangeMin_x; }
    int GetBlockRangeMax_x() const { return _blockRangeMax_x; }
    int GetBlockRangeMin_z() const { return _blockRangeMin_z; }
    int GetBlockRangeMax_z() const { return _blockRangeMax_z; }
    bool IsAttached() const { return _attached; }
    Node* GetRootTr() const { return _rootTr.get(); }
    UseMapUnit* GetCenterUnit() const;

    void Move(UseMapUnit* unit, int blockX, int blockZ);
    void Rotate();
    void Detach();
    void Attach();
    void Rollback();
    bool CanAttach(bool showNoMoreTrapWarning) const;
    void UpdateAttachable();

    void ApplyBossRoomRangeToMapData();
    void ClearBossRoomRangeInMapData();
    void RecordRollbackInfo();

private:
    UseMapBossRoomBlock* GetRoomBlock();
    void AddToBossRoom(UseMapBlock* block);
    void InitBossRoomViews();
    void UpdateRoomBlockRange();
    void ClearRange();

    Handle<Node> _rootTr;
    std::vector<std::unique_ptr<UseMapBossRoomBlock>> _roomBlocks;
    int _roomBlockCount = 0;
    Handle<Setting::MapBlockMaker> _mapBlockMaker;
    int _blockRangeMin_x = -1;
    int _blockRangeMax_x = -1;
    int _blockRangeMin_z = -1;
    int _blockRangeMax_z = -1;
    bool _attached = true;
    Vec3 _rollbackPos{0, 0, 0};
    Quat _rollbackRot{1, 0, 0, 0};
    bool _badRoomBlocks = true;
    bool _badRoomBlockViews = false;
    Setting::MapSetting* _mapSetting = nullptr;
    Setting::UseMapSettingData* _settingData = nullptr;
    UseMapUnitMngr* _unitMngr = nullptr;
    UseMapBlockArr* _blockArr = nullptr;
    UseMapBlockGeo* _geo = nullptr;
    UseMapUnitToBlock* _unitToBlock = nullptr;
    UseMapUiMngr* _uiMngr = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
