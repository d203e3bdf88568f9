#pragma once

#include <memory>
#include <vector>

#include "core/linked_list.h"
#include "mapeditor/view/use_map_board_view.h"

namespace Ostrevan::Ingame::Setting {
class MapBlockSetting;
class MapSetting;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class NoMoreTrapCount;
class UseMapUnit;
class UseMapUnitMaker;

// One cell of the editor's board. It knows which units stand on it (at most one terrain piece, Ground or DeathFall,
// and one attached unit above it), the walking distance and the connected-to-ground flag that the path check keeps,
// whether the attached boss room covers it, and one no-more-trap counter for each group of interacting traps.
//
// The block never writes the stage grid itself: every change of its look goes through the cell's view handle, which
// writes the grid record and queues the cell for redrawing. A board without a view therefore leaves the grid alone.
class UseMapBlock : public LinkedListNode<UseMapBlock> {
public:
    static constexpr int MinDistAtGround = 0;
    static constexpr int InfiniteDist = 100000000;
    static constexpr int DistAtWall = -100000000;

    // The view may be absent.
    UseMapBlock(int idX, int idZ, Setting::MapSetting* mapSetting, UseMapBoardView* boardView);
    ~UseMapBlock();
    UseMapBlock(const UseMapBlock&) = delete;
    UseMapBlock& operator=(const UseMapBlock&) = delete;

    int GetX() const { return _idX; }
    int GetZ() const { return _idZ; }
    bool IsInBossRoomWall() const { return _inBossRoomWall; }
    void SetInBossRoomWall(bool onOff) { _inBossRoomWall = onOff; }
    UseMapUnit* GetAttachedUnit() const { return _attachedUnit; }
    UseMapUnit* GetTerrainUnit() const { return _terrainUnit; }
    UseMapBoardView::BlockHandle* GetView() const { return _view.get(); }
    bool IsConnectedToGround() const { return _connectedToGround; }
    int GetDist() const { return _dist; }
    bool HasDetachedUnits() const { return _hasDetachedUnits; }
    bool IsOnUnitAttachedBlockList() const { return _onUnitAttachedBlockList; }
    void SetOnUnitAttachedBlockList(bool onOff) { _onUnitAttachedBlockList = onOff; }

    // The attached unit, else the terrain unit.
    UseMapUnit* GetUnit() const;
    Setting::MapBlockSetting* GetBlockData() const;

    void SetAttachedUnit(UseMapUnit* unit);
    bool ClearAttachedUnit(UseMapUnit* unit);
    void SetTerrainUnit(UseMapUnit* unit);
    bool ClearTerrainUnit(UseMapUnit* unit);
    // A terrain unit is never cleared while an attached unit stands on it.
    bool ClearUnit(UseMapUnit* unit);

    void SetConnectedToGround(bool onOff);
    bool HasWallDist() const { return _dist < 0; }
    // Reached walkable cells only: the unsigned compare turns every negative distance into a large one.
    bool HasPath() const { return static_cast<unsigned>(_dist) < static_cast<unsigned>(InfiniteDist); }
    void SetDist(int dist);
    void ClearDist();
    void SetWallDist();
    void SetWallDist(int dist);

    void ResetNoMoreTrapCount(int unitMakerCount);
    static bool NeedCheckNoMoreTrapLimit(const UseMapUnitMaker* unitMaker1, const UseMapUnitMaker* unitMaker2);
    NoMoreTrapCount* GetNoMoreTrapCount(const UseMapUnitMaker* unitMaker, bool makeIfNull);
    void AddNoMoreTrapCount(const UseMapUnitMaker* unitMaker, int value, int fromBlockX, int fromBlockZ);
    bool HasPositiveNoMoreTrapCount(const UseMapUnitMaker* unitMaker);

    void SetHasDetachedUnits(bool onOff);

    // Whether a unit of the maker may be put here.
    bool CanBeAllocTo(const UseMapUnitMaker* unitMaker, bool forRollback) const;
    // Whether the budgets take the maker's unit, counting what it would replace here as refunded.
    bool CanPayCost(const UseMapUnitMaker* unitMaker, bool& costOver, bool& maxCountOver) const;
    bool CanPayCost(const UseMapUnitMaker* unitMaker) const;

    void Reset();

private:
    Setting::MapSetting* _mapSetting = nullptr;
    int _idX = 0;
    int _idZ = 0;
    bool _inBossRoomWall = false;
    UseMapUnit* _terrainUnit = nullptr;
    UseMapUnit* _attachedUnit = nullptr;
    std::unique_ptr<UseMapBoardView::BlockHandle> _view;
    bool _connectedToGround = true;
    int _dist = DistAtWall;
    std::unique_ptr<NoMoreTrapCount> _defaultNoMoreTrapCount;
    // Owned counters by slot; a slot may also point at the default counter, or be empty. Empty until the first reset.
    std::vector<NoMoreTrapCount*> _noMoreTrapCounts;
    std::vector<std::unique_ptr<NoMoreTrapCount>> _ownNoMoreTrapCounts;
    bool _hasNoMoreTrapCounts = false;
    bool _hasDetachedUnits = false;
    bool _onUnitAttachedBlockList = false;
};

}  // namespace Ostrevan::Ingame::UseMap
