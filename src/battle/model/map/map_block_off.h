#pragma once

#include <optional>

#include "core/array_2d.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// One block of a shrinking arena: its place in the order of falling, and the time until it falls.
class MapBlockOff : public LinkedListNode<MapBlockOff> {
public:
    static constexpr int kWorldMask = 1;

    void Set(int blockId_x, int blockId_z, bool wall, bool canBlockOff, bool canDeathFall);
    void StartTimer(float time);
    void CountTimer(float elapsedTime);
    void Clear() {}

    int GetBlockId_x() const { return _blockId_x; }
    int GetBlockId_z() const { return _blockId_z; }
    bool IsWall() const { return _wall; }
    // The block is seen to fall.
    bool CanBlockOff() const { return _canBlockOff; }
    // It also leaves a pit.
    bool CanDeathFall() const { return _canDeathFall; }
    bool HasRestTime() const { return _hasRestTime; }
    // The larger, the earlier the block falls.
    int GetDist() const { return _dist; }
    void SetDist(int dist) { _dist = dist; }
    bool IsOnSearchList() const { return _onSearchList; }
    void SetOnSearchList(bool onOff) { _onSearchList = onOff; }

private:
    int _blockId_x = -1;
    int _blockId_z = -1;
    bool _wall = false;
    bool _canBlockOff = false;
    bool _canDeathFall = false;
    float _restTime = 0.0f;
    bool _hasRestTime = false;
    int _dist = 0;
    bool _onSearchList = false;
};

// The records by block; a block that the shrink does not reach has none.
using MapBlockOffGrid = Array2D<std::optional<MapBlockOff>>;

}  // namespace Ostrevan::Ingame::Model
