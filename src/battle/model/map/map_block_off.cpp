/*
 * Counts down the time until one block falls and, on the tick when it runs out, changes the
 * block's tiles and starts its effect.
 */
#include "battle/model/map/map_block_off.h"

#include "battle/model/tilemap/tile_requests.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

// Starts from a fresh record, so no timer, number or search mark is left from an earlier use.
void MapBlockOff::Set(int blockId_x, int blockId_z, bool wall, bool canBlockOff, bool canDeathFall) {
    *this = {};
    _blockId_x = blockId_x;
    _blockId_z = blockId_z;
    _wall = wall;
    _canBlockOff = canBlockOff;
    _canDeathFall = canDeathFall;
}

void MapBlockOff::StartTimer(float time) {
    _restTime = time;
    _hasRestTime = true;
}

void MapBlockOff::CountTimer(float elapsedTime) {
    if (!_hasRestTime) return;
    _restTime -= elapsedTime;
    // The flag goes off at zero or below, so the fall happens once. A timer started with 0 runs
    // out on the very next count.
    _hasRestTime = _restTime > 0.0f;
    if (_hasRestTime) return;

    if (_canDeathFall)
        ChangeTiles(kWorldMask, GetTilesOfBlock(kWorldMask, _blockId_x, _blockId_z), false, true, false, this);
    View::IViewHandler* view = View::ViewHandler::instance();
    if (view && _canBlockOff) view->StartMapBlockOffFx(_blockId_x, _blockId_z);
}

}  // namespace Ostrevan::Ingame::Model
