/*
 * Makes arena blocks fall and keeps their heights for units that stand there. StartFx files each
 * new effect twice: in _list, which UpdateView advances until the effect has no time left, and in
 * _fxArr, where it stays until ResetMngr. TryGetHeight reads that array, so a block that has
 * finished falling still gives its last height. The rumble and the camera shake run on times of
 * their own, apart from the blocks.
 */
#include "battle/view/map/map_block_off_fx_mngr.h"

#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/map/map_block_off_fx.h"

namespace Ostrevan::Ingame::View {

using Setting::BorderDir;
using Setting::MapBlockSetting;
using Setting::SharedSystemData;

namespace {

constexpr int kWorldMask = 1;
constexpr int kNoMaker = 0;
// The ground goes on shaking while the last blocks fall.
constexpr float kShakeTail = 1.5f;

// A circle only grazes the outermost blocks of a wide range.
void TrimRange(int& min, int& max, int blockMax) {
    // This takes at least three blocks: 3..6 becomes 4..5, but 3..4 stays, as trimming would leave
    // nothing.
    if (min + 1 < max) {
        ++min;
        --max;
    }
    // Clamping comes after trimming, so at the map's edge -1..2 becomes 0..1 and block 0 still
    // counts. A range outside the map, such as 10..11 with a blockMax of 9, ends as 10..9, which
    // the caller's loops skip.
    min = std::max(min, 0);
    max = std::min(max, blockMax);
}

}  // namespace

MapBlockOffFxMngr::MapBlockOffFxMngr(Setting::MapSetting* mapSetting, Node* fxRoot)
    : _mapSetting(mapSetting), _fxRoot(fxRoot) {
    if (!mapSetting) return;
    _blockMax_x = mapSetting->blockCount_x - 1;
    _blockMax_z = mapSetting->blockCount_z - 1;
    BlockRange wall;
    if (mapSetting->TryGetBossRoomWallRange(wall.min_x, wall.max_x, wall.min_z, wall.max_z)) _bossRoomWall = wall;
}

void MapBlockOffFxMngr::SetMyTeamPoolSet(GoPoolSet* poolSet) {
    SharedSystemData* shared = SharedSystemData::instance();
    GoPool* pool = poolSet && shared ? poolSet->GetPool(shared->mapBlockOffSound.prefab) : nullptr;
    if (!pool) return;
    pool->SetPooledCount(1);
    shared->mapBlockOffSound.SetObjPool(pool);
}

void MapBlockOffFxMngr::ResetMngr() {
    // The running list is emptied before the effects go to the pool. The pool is filled from the
    // array, as that also holds the effects that have finished.
    while (_list.PopHead()) {
    }
    for (int x = _blockMax_x; _fxArr && x >= 0; --x) {
        for (int z = _blockMax_z; z >= 0; --z) {
            MapBlockOffFx* fx = std::exchange((*_fxArr)(x, z), nullptr);
            if (fx) fx->Clear();
            _pool.Add(fx);
        }
    }
    StopRumble();
}

void MapBlockOffFxMngr::UpdateView(float elapsedTime) {
    MapBlockOffFx* prev = nullptr;
    while (MapBlockOffFx* fx = _list.GetNext(prev)) {
        fx->UpdateView(elapsedTime);
        if (fx->HasRestTime()) {
            prev = fx;
        } else {
            // prev stays where it is, so the next GetNext gives the effect after the removed one.
            // The removed one is not pooled here, because _fxArr still points to it.
            _list.PopNext(prev);
        }
    }

    if (!_soundParam) return;
    _soundRestTime -= elapsedTime;
    if (_soundRestTime <= 0) StopRumble();
}

void MapBlockOffFxMngr::StopRumble() {
    if (_soundParam && ViewHandler::instance()) ViewHandler::instance()->StopSound(kNoMaker, _soundParam);
    _soundParam = nullptr;
}

void MapBlockOffFxMngr::StartMapBlockOffFx(Vec3 startPos, float totalDuration) {
    const SharedSystemData* shared = SharedSystemData::instance();
    IViewHandler* view = ViewHandler::instance();
    if (!shared || !view) return;
    if (shared->mapBlockOffCamShake) {
        view->CameraShake(kWorldMask, totalDuration + kShakeTail, shared->mapBlockOffCamShakePower,
                          shared->mapBlockOffCamShakeCurveIndex);
    }
    _soundParam = &shared->mapBlockOffSound;
    // With a totalDuration of 4 the rumble stops after 4 seconds and the shake after 5.5. A
    // further call sets this time anew instead of adding to it.
    _soundRestTime = totalDuration;
    view->StartSound(kNoMaker, _soundParam, startPos);
}

void MapBlockOffFxMngr::StartFx(int blockId_x, int blockId_z) {
    MapBlockSetting* block = _mapSetting ? _mapSetting->GetBlock(blockId_x, blockId_z) : nullptr;
    if (!block) return;
    if (!_fxArr) _fxArr.emplace(_blockMax_x + 1, _blockMax_z + 1);
    // A block falls once: until the reset, a second call leaves its effect alone.
    if (!_fxArr->Contains(blockId_x, blockId_z) || (*_fxArr)(blockId_x, blockId_z)) return;

    MapBlockOffFx* fx = _pool.MakeItem();
    fx->Set(*block, _mapSetting->mapBlockMaker, GetWallBits(blockId_x, blockId_z), _fxRoot);
    (*_fxArr)(blockId_x, blockId_z) = fx;
    _list.Add(fx);
}

// For a block of the ring around the boss room: the sides of its hole that face the room or solid ring blocks.
int MapBlockOffFxMngr::GetWallBits(int x, int z) const {
    if (!_bossRoomWall) return 0;
    const auto [x0, x1, z0, z1] = *_bossRoomWall;
    if (x < x0 || x > x1 || z < z0 || z > z1) return 0;

    const auto ifSolid = [&](int nextX, int nextZ, int bit) {
        const MapBlockSetting* block = _mapSetting->GetBlock(nextX, nextZ);
        return block && block->_finalType != MapBlockSetting::BlockType::Wall ? bit : 0;
    };
    // For a ring of x 2..6 and z 3..7, block (2, 3) gives TopRight alone, while (2, 5) gives
    // Right, and its neighbours at z 4 and 6 may add Bottom and Top.
    if (x == x0 || x == x1) {
        const bool roomOnRight = x == x0;
        if (z == z0) return roomOnRight ? BorderDir::TopRight : BorderDir::TopLeft;
        if (z == z1) return roomOnRight ? BorderDir::BottomRight : BorderDir::BottomLeft;
        return (roomOnRight ? BorderDir::Right : BorderDir::Left) | ifSolid(x, z - 1, BorderDir::Bottom) |
               ifSolid(x, z + 1, BorderDir::Top);
    }
    if (z != z0 && z != z1) return 0;
    return (z == z0 ? BorderDir::Top : BorderDir::Bottom) | ifSolid(x - 1, z, BorderDir::Left) |
           ifSolid(x + 1, z, BorderDir::Right);
}

bool MapBlockOffFxMngr::TryGetHeight(int worldMask, Vec3 pos, float radius, float& height) const {
    height = 0;
    if (!_fxArr || !ViewHandler::instance()) return false;
    BlockRange range;
    ViewHandler::instance()->GetBlockIdRange(worldMask, pos, radius, range.min_x, range.max_x, range.min_z,
                                             range.max_z);
    TrimRange(range.min_x, range.max_x, _blockMax_x);
    TrimRange(range.min_z, range.max_z, _blockMax_z);

    bool anyGone = false;
    float highest = -kFloatMax;
    for (int x = range.min_x; x <= range.max_x; ++x) {
        for (int z = range.min_z; z <= range.max_z; ++z) {
            const MapBlockOffFx* fx = (*_fxArr)(x, z);
            anyGone |= fx != nullptr;
            // A standing block counts as 0: heights of -3 and -1 give -1, but with a standing
            // block beside them the result is 0, still with true.
            highest = std::max(highest, fx ? fx->GetHeight() : 0.0f);
        }
    }
    if (anyGone) height = highest;
    return anyGone;
}

}  // namespace Ostrevan::Ingame::View
