#pragma once

#include <vector>

#include "mapeditor/board/i_use_map_path_checker.h"

namespace Ostrevan::inline Engine {
class Node;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::UseMap {

class UseMapBlock;
class UseMapBlockArr;
class UseMapBlockGeo;
class UseMapBlockList;
class UseMapDetachedUnitList;
class UseMapUnitMngr;

// Keeps on every block the breadth-first walking distance from the start point's cell over Ground cells, joined
// through their four sides, and whether the cell is connected to that walkable area.
//
// The field is computed once when the board is populated and then repaired cell by cell: when a cell changes type,
// every cell whose distance may have run through it is reset and rebuilt from its remaining neighbours, in the order
// in which they were found, so one touch on a large board touches only the cells that depended on it. A non-walkable
// cell keeps the negated distance of its nearest reached neighbour (minus one more), which marks it connected.
class UseMapBlockPath : public IUseMapPathChecker {
public:
    UseMapBlockPath(UseMapUnitMngr* unitMngr, UseMapBlockArr* blockArr, UseMapBlockGeo* geo);
    virtual ~UseMapBlockPath() = default;
    UseMapBlockPath(const UseMapBlockPath&) = delete;
    UseMapBlockPath& operator=(const UseMapBlockPath&) = delete;

    bool HasPath() override;

    void SetDetachedUnits(UseMapDetachedUnitList* detachedUnits) { _detachedUnits = detachedUnits; }
    void SetUnitAttachedBlockList(UseMapBlockList* unitAttachedBlockList) {
        _unitAttachedBlockList = unitAttachedBlockList;
    }
    void SetBadPath() { _badPath = true; }
    bool IsBadPath() const { return _badPath; }
    // Only after construction or SetBadPath; a missing start leaves every cell unreached.
    void InitPath(const Node* start);
    // After the block's final type changed.
    void UpdatePath(UseMapBlock* block);

    void SetGroundDist(UseMapBlock* block, int dist);
    void SetDist(int blockX, int blockZ, int dist, std::vector<UseMapBlock*>& queue);
    int GetMinGroundDistAtNeighbors(int blockX, int blockZ, bool& founded) const;
    void RecalculateDistAtGround(UseMapBlock* block);
    void RecalculateDistAtWall(UseMapBlock* block);
    static bool IsDistBlock(const UseMapBlock* block, int dist);
    void FindNeighborDistBlocks(const UseMapBlock* block, int dist, std::vector<UseMapBlock*>& list) const;
    void UpdateDistFrom(UseMapBlock* block, bool toGround);

private:
    bool _badPath = true;
    UseMapUnitMngr* _unitMngr = nullptr;
    UseMapBlockArr* _blockArr = nullptr;
    UseMapBlockGeo* _geo = nullptr;
    UseMapDetachedUnitList* _detachedUnits = nullptr;
    UseMapBlockList* _unitAttachedBlockList = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
