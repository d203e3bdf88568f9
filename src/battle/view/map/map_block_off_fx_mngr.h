#pragma once

#include <optional>

#include "battle/view/common/view_fwd.h"
#include "core/array_2d.h"
#include "core/linked_list.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::View {

class MapBlockOffFx;

// Shows the arena shrinking: the shake, the rumble and the blocks that fall away. It remembers every block that has
// gone, so that units standing there sink with it.
class MapBlockOffFxMngr {
public:
    MapBlockOffFxMngr(Setting::MapSetting* mapSetting, Node* fxRoot);

    // Binds the rumble to a pool of the player's side.
    void SetMyTeamPoolSet(GoPoolSet* poolSet);
    void ResetMngr();
    void UpdateView(float elapsedTime);

    void StartMapBlockOffFx(Vec3 startPos, float totalDuration);
    void StartFx(int blockId_x, int blockId_z);
    // The height of the highest ground under a circle; false when none of it falls.
    bool TryGetHeight(int worldMask, Vec3 pos, float radius, float& height) const;
    // Until a block has gone, every height is false.
    bool HasGoneBlocks() const { return _fxArr.has_value(); }

private:
    struct BlockRange {
        int min_x = 0;
        int max_x = 0;
        int min_z = 0;
        int max_z = 0;
    };

    int GetWallBits(int x, int z) const;
    void StopRumble();

    Handle<Setting::MapSetting> _mapSetting;
    Handle<Node> _fxRoot;
    LinkedList<MapBlockOffFx> _list;
    LinkedListNodePool<MapBlockOffFx> _pool;
    std::optional<Array2D<MapBlockOffFx*>> _fxArr;
    int _blockMax_x = -1;
    int _blockMax_z = -1;
    std::optional<BlockRange> _bossRoomWall;
    const Setting::SoundParam* _soundParam = nullptr;
    float _soundRestTime = 0;
};

}  // namespace Ostrevan::Ingame::View
