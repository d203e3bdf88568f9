#pragma once

#include "engine/scene/handle.h"
#include "outgame/shell/widgets/render_queue.h"

namespace Ostrevan::Ingame::Setting {
class MapBlockMaker;
class MapBlockSetting;
class MapSetting;
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class UseMapBlock;
class UseMapBlockArr;
class UseMapBlockGeo;
class UseMapDetachedUnitList;
class UseMapUnit;
class UseMapUnitToBlock;

// One cell of the boss room, ring included. While the room is lifted it carries the units of its cell, and its hidden
// copy of a block record shows the ring's wall piece that floats with the room; the copy's ids are the cell the room
// block stands over now.
class UseMapBossRoomBlock {
public:
    explicit UseMapBossRoomBlock(Node* parentTr);
    ~UseMapBossRoomBlock();
    UseMapBossRoomBlock(const UseMapBossRoomBlock&) = delete;
    UseMapBossRoomBlock& operator=(const UseMapBossRoomBlock&) = delete;

    void Init(UseMapBlock* block, Node* parentTr);
    void Clear();

    Setting::MapBlockSetting* GetBlockData() const { return _blockDataClone.get(); }
    UseMapBlock* GetBlock() const { return _block; }
    UseMapUnit* GetTerrainUnit() const { return _terrainUnit; }
    UseMapUnit* GetAttachedUnit() const { return _attachedUnit; }
    int GetRollbackBlockX() const { return _rollbackBlockX; }
    int GetRollbackBlockZ() const { return _rollbockBlockZ; }

    bool CanAttach(const Setting::UseMapSettingData* settingData, bool showNoMoreTrapWarning) const;
    void SetAttachable(bool onOff);
    void Detach(UseMapUnitToBlock* unitToBlock, Setting::MapSetting* mapSetting, UseMapDetachedUnitList* detachedUnits);
    void Attach(UseMapUnitToBlock* unitToBlock, bool rollback);
    void Rollback(UseMapBlockArr* blockArr, UseMapUnitToBlock* unitToBlock);
    Vec3 GetMoveAmount(const UseMapBlockGeo* geo, int blockMove_x, int blockMove_z) const;
    void Move(UseMapBlockArr* blockArr, const UseMapBlockGeo* geo, int blockMove_x, int blockMove_z);
    void Rotate(UseMapBlockArr* blockArr, const UseMapBlockGeo* geo);
    void MoveToBlock(UseMapBlockArr* blockArr, const UseMapBlockGeo* geo, int blockX, int blockZ, bool rotate);
    void InitView(Setting::MapBlockMaker* mapBlockMaker, const UseMapBlockArr* blockArr, int min_x, int max_x,
                  int min_z, int max_z);
    void ClearView(Setting::MapBlockMaker* mapBlockMaker);

private:
    Handle<Setting::MapBlockSetting> _blockDataClone;
    UseMapBlock* _block = nullptr;
    int _rollbackBlockX = 0;
    int _rollbockBlockZ = 0;
    UseMapUnit* _terrainUnit = nullptr;
    UseMapUnit* _attachedUnit = nullptr;
    Outgame::RenderQueueChanger::Changers _renderQueueChangers;
};

}  // namespace Ostrevan::Ingame::UseMap
