/*
 * Lends out the parts a zone is put together from and takes them back, with one pool for each
 * kind. The Pooling methods only pass the item on, so its holder clears it first, as Zone does
 * with mines and knockbacks.
 */
#pragma once

#include "battle/model/zones/zone_knockback.h"
#include "battle/model/zones/zone_mine.h"
#include "battle/model/zones/zone_move.h"
#include "battle/model/zones/zone_rotate.h"

namespace Ostrevan::Ingame::Model {

// The pools of the optional parts of zones. Pooling none does nothing.
class ZoneItemPool {
public:
    ZoneMove* MakeMove() { return _movePool.MakeItem(); }
    ZoneRotate* MakeRotate() { return _rotatePool.MakeItem(); }
    ZoneKnockback* MakeKnockback() { return _knockbackPool.MakeItem(); }
    ZoneMine* MakeMine() { return _minePool.MakeItem(); }

    void PoolingMove(ZoneMove* move) { _movePool.Add(move); }
    void PoolingRotate(ZoneRotate* rotate) { _rotatePool.Add(rotate); }
    void PoolingKnockback(ZoneKnockback* knockback) { _knockbackPool.Add(knockback); }
    void PoolingMine(ZoneMine* mine) { _minePool.Add(mine); }

    // The pool itself is handed out because ZoneMine takes and returns its tile views on its own.
    LinkedListNodePool<ZoneMineTileView>& GetTileViewPool() { return _tileViewPool; }

private:
    LinkedListNodePool<ZoneMove> _movePool;
    LinkedListNodePool<ZoneRotate> _rotatePool;
    LinkedListNodePool<ZoneKnockback> _knockbackPool;
    LinkedListNodePool<ZoneMineTileView> _tileViewPool;
    LinkedListNodePool<ZoneMine> _minePool;
};

}  // namespace Ostrevan::Ingame::Model
