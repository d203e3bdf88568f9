/*
 * Edits the floor and slope of single blocks, answers how high the ground is at a position, and
 * finds the block that a touch ray meets. Edits go through `NoteRaised` and `NoteChanged`, which
 * keep a summary of the highest floor and of whether there are floors or slopes. When an edit
 * leaves the summary in doubt it is marked stale, and the next `HasFloors`, `GetMaxFloor` or
 * `HasSlope` recounts the blocks. Picking relies on that summary and on touch sizes that are
 * worked out once.
 */
#include "battle/setup/records/map_setting.h"

#include "engine/math/shapes.h"

namespace Ostrevan::Ingame::Setting {
namespace {

// The thickness of the ground that a touch ray meets on a map without floors.
constexpr float kFlatTouchHeight = 0.1f;

}  // namespace

void MapSetting::FloorUp(MapBlockSetting* block) {
    if (!block) return;
    block->_finalFloorInfo.FloorUp();
    NoteRaised(block->_finalFloorInfo);
}

void MapSetting::FloorDown(MapBlockSetting* block) {
    if (!block) return;
    // A copy is needed because the step below changes the info in place, and `NoteChanged`
    // compares both states.
    const FloorInfo before = block->_finalFloorInfo;
    block->_finalFloorInfo.FloorDown();
    NoteChanged(before, block->_finalFloorInfo);
}

void MapSetting::SlopeUp(MapBlockSetting* block, int maxSlopePieceNumber, int slopeDir) {
    if (!block) return;
    const FloorInfo before = block->_finalFloorInfo;
    block->_finalFloorInfo.SlopeUp(maxSlopePieceNumber, slopeDir);
    // The two notes look at different things: this one at a new highest floor, the next at a lost
    // highest floor and at slope pieces gained or lost.
    NoteRaised(block->_finalFloorInfo);
    NoteChanged(before, block->_finalFloorInfo);
}

void MapSetting::SlopeDown(MapBlockSetting* block, int maxSlopePieceNumber, int slopeDir) {
    if (!block) return;
    const FloorInfo before = block->_finalFloorInfo;
    block->_finalFloorInfo.SlopeDown(maxSlopePieceNumber, slopeDir);
    NoteChanged(before, block->_finalFloorInfo);
}

void MapSetting::ChangeSlopeDir(MapBlockSetting* block, int slopeDir) {
    if (block) block->_finalFloorInfo.ChangeSlopeDir(slopeDir);
}

void MapSetting::ClearFloorSlope(MapBlockSetting* block) {
    // The exchange puts in an empty info and hands back the old one, so `NoteChanged` still sees
    // what was there.
    if (block) NoteChanged(std::exchange(block->_finalFloorInfo, {}), {});
}

void MapSetting::SlopeUp(int blockId_x, int blockId_z, int maxSlopePieceNumber, int slopeDir) {
    SlopeUp(GetBlock(blockId_x, blockId_z), maxSlopePieceNumber, slopeDir);
}

void MapSetting::SlopeDown(int blockId_x, int blockId_z, int maxSlopePieceNumber, int slopeDir) {
    SlopeDown(GetBlock(blockId_x, blockId_z), maxSlopePieceNumber, slopeDir);
}

void MapSetting::ChangeSlopeDir(int blockId_x, int blockId_z, int slopeDir) {
    ChangeSlopeDir(GetBlock(blockId_x, blockId_z), slopeDir);
}

// Reaches the wanted state through the single-step edits, so the summary is kept on the way. A
// null `floorInfo` clears the block, and a missing block is left to `ClearFloorSlope`, which
// ignores it.
void MapSetting::SetFloorSlope(int blockId_x, int blockId_z, const FloorInfo* floorInfo) {
    MapBlockSetting* block = GetBlock(blockId_x, blockId_z);
    if (!block || !floorInfo) return ClearFloorSlope(block);

    // Copied so that the goal stays fixed even when the pointer leads to this block's own info,
    // which the steps change.
    const FloorInfo target = *floorInfo;
    // The sign picks which of the two loops runs: from floor 1 to 3 gives 2 and two steps up, from
    // 3 to 1 gives -2 and two steps down.
    const int floors = target.floor - block->GetFloor();
    for (int i = 0; i < floors; ++i) FloorUp(block);
    for (int i = 0; i > floors; --i) FloorDown(block);
    // Measured after the floor steps, on the block as they left it.
    const int pieces = target.slopePieceNumber - block->_finalFloorInfo.slopePieceNumber;
    for (int i = 0; i < pieces; ++i) SlopeUp(block, target.maxSlopePieceNumber, target.slopeDir);
    for (int i = 0; i > pieces; --i) SlopeDown(block, target.maxSlopePieceNumber, target.slopeDir);
    // Needed even after the slope steps, since neither loop runs when the piece number already
    // matches and only the direction differs.
    ChangeSlopeDir(block, target.slopeDir);
}

// Only a new highest floor is known without looking at every block; other changes mark the summary stale.
void MapSetting::NoteRaised(const FloorInfo& info) {
    // A stale `_maxFloor` is still an upper bound, so a block that reaches it settles the summary
    // without a recount. The test for a floor above 0 keeps a flat map from being marked as having
    // floors.
    if (info.floor > 0 && info.floor >= _maxFloor) {
        _maxFloor = info.floor;
        _hasFloors = true;
        _badFloors = false;
    }
}

void MapSetting::NoteChanged(const FloorInfo& before, const FloorInfo& after) {
    // With a highest floor of 3, a block going from 3 to 2 leaves open whether another one still
    // stands at 3. A block going from 2 to 1 cannot change the maximum.
    if (before.floor == _maxFloor && after.floor < before.floor) _badFloors = true;
    // One block with a slope is proof enough, whereas losing one says nothing about the others and
    // calls for a recount.
    if (after.slopePieceNumber > 0) {
        _hasSlope = true;
        _badSlope = false;
    } else if (before.slopePieceNumber > 0) {
        _badSlope = true;
    }
}

void MapSetting::UpdateFloors() {
    // Starts from 0 again, as the pass below can only raise the value.
    _maxFloor = 0;
    ForEachBlock([this](const MapBlockSetting& block) { _maxFloor = std::max(_maxFloor, block.GetFloor()); });
    _hasFloors = _maxFloor > 0;
    _badFloors = false;
}

void MapSetting::UpdateSlope() {
    _hasSlope = _badSlope = false;
    ForEachBlock([this](const MapBlockSetting& block) { _hasSlope |= block._finalFloorInfo.slopePieceNumber > 0; });
}

bool MapSetting::HasFloors() {
    if (_badFloors) UpdateFloors();
    return _hasFloors;
}

int MapSetting::GetMaxFloor() {
    if (_badFloors) UpdateFloors();
    return _maxFloor;
}

bool MapSetting::HasSlope() {
    if (_badSlope) UpdateSlope();
    return _hasSlope;
}

float MapSetting::GetBlockPosY(const MapBlockSetting* block) const {
    return block ? blockLen_y * block->GetFloor() : 0.0f;
}

// Splits the rise of one floor evenly over the pieces of a slope. Halfway along piece 2 of 4 the
// offset is (0.5 + 2 - 1) / 4, or 0.375 of `blockLen_y`. A negative ratio counts as 0, one above 1
// is not capped, and a piece number below 1 means flat ground.
float MapSetting::GetSlopePosOffsetY(int slopePieceNumber, int maxSlopePieceNumber, float ratio) const {
    if (slopePieceNumber < 1 || maxSlopePieceNumber < 1) return 0.0f;
    return (std::max(ratio, 0.0f) + slopePieceNumber - 1) / maxSlopePieceNumber * blockLen_y;
}

float MapSetting::GetPosY(const Vec3& pos) {
    // The flags are read without a recount. One that `NoteChanged` has marked stale still holds
    // true, which costs a lookup but does not alter the height, as that comes from the block
    // itself.
    const MapBlockSetting* block = _hasFloors || _hasSlope ? GetBlock(pos) : nullptr;
    if (!block) return 0.0f;

    const FloorInfo& info = block->_finalFloorInfo;
    // Runs from 0 at the low edge of the block to 1 at the edge that `slopeDir` names. Left and
    // Bottom therefore measure back from the start of the next block.
    float ratio;
    switch (info.slopeDir) {
        case BorderDir::Top: ratio = (pos.z - GetBlockStart_z(block->_id_z)) / GetBlockLen_z(); break;
        case BorderDir::Left: ratio = (GetBlockStart_x(block->_id_x + 1) - pos.x) / GetBlockLen_x(); break;
        case BorderDir::Right: ratio = (pos.x - GetBlockStart_x(block->_id_x)) / GetBlockLen_x(); break;
        case BorderDir::Bottom: ratio = (GetBlockStart_z(block->_id_z + 1) - pos.z) / GetBlockLen_z(); break;
        default: return GetBlockPosY(block);
    }
    return GetBlockPosY(block) + GetSlopePosOffsetY(info.slopePieceNumber, info.maxSlopePieceNumber, ratio);
}

void MapSetting::InitTouchInfo() {
    // The sizes are worked out on the first call and then kept for as long as `_hasTouchInfo`
    // stays set.
    if (std::exchange(_hasTouchInfo, true)) return;
    _mapHalfLen_x = -GetMinPos_x();
    _mapHalfLen_z = -GetMinPos_z();
    // The length is divided by below, so one that is close to zero gives way to the flat height
    // too.
    _touchBlockLen_y = HasFloors() && blockLen_y > FloatToler ? blockLen_y : kFlatTouchHeight;
    _touchBlockLenRev_y = 1.0f / _touchBlockLen_y;
}

// Gives the floors whose slabs hold the height `pos_y`, where the slab of floor n reaches from n -
// 1 to n block heights. With a height of 2 and enough floors, 4.5 lies in slab 3 alone, while 4
// lies on the border of slabs 2 and 3 and returns both. Heights below the ground give 0.
void MapSetting::GetClosestFloor(float pos_y, int& floorMin, int& floorMax) {
    InitTouchInfo();
    floorMin = floorMax = 0;
    if (!HasFloors() || pos_y < -FloatToler) return;

    const int floor = ToInt(pos_y * _touchBlockLenRev_y);
    const float above = pos_y - _touchBlockLen_y * floor;
    if (above > FloatToler) {
        // Above the highest floor the value is not capped, so callers must be ready for a floor
        // greater than `_maxFloor`.
        floorMin = floorMax = floor < _maxFloor ? floor + 1 : floor;
    } else if (above < -FloatToler) {
        floorMin = floorMax = std::max(floor, 0);
    } else {
        floorMin = std::min(floor, _maxFloor);
        floorMax = floor < _maxFloor ? floor + 1 : _maxFloor;
    }
}

MapBlockSetting* MapSetting::GetHitBlockData(const Vec3& rayOrigin, const Vec3& rayDir, Vec3& hitPos) {
    int floorMin, floorMax;
    // Must come first: it prepares the touch sizes and refreshes `_maxFloor`, and both searches
    // read these directly.
    GetClosestFloor(rayOrigin.y, floorMin, floorMax);
    MapBlockSetting* block = PickInSlabs(rayOrigin, rayDir, floorMin, floorMax, hitPos);
    if (!block) block = PickOnPlanes(rayOrigin, rayDir, floorMin, floorMax, hitPos);
    // The ray's hit lies on a flat face, so its height is replaced by that of the ground there,
    // slope included. A miss returns null and a zero position.
    hitPos = block ? Vec3(hitPos.x, GetPosY(hitPos), hitPos.z) : kZero3;
    return block;
}

// The floors level with the ray's origin can be met from the side, so each counts as a slab.
MapBlockSetting* MapSetting::PickInSlabs(const Vec3& rayOrigin, const Vec3& rayDir, int floorMin, int floorMax,
                                         Vec3& hitPos) {
    const Ray ray{rayOrigin, Normalized(rayDir)};
    for (int i = 0; i <= floorMax - floorMin; ++i) {
        // An upward ray tries the lower slab first and other rays the upper one. There are at most
        // two, because `GetClosestFloor` gives one floor or two neighbours.
        const int floor = rayDir.y > FloatToler ? floorMin + i : floorMax - i;
        const Bounds slab{{-_mapHalfLen_x, _touchBlockLen_y * (floor - 1), -_mapHalfLen_z},
                          {_mapHalfLen_x, _touchBlockLen_y * floor, _mapHalfLen_z}};
        const std::optional<float> entry = ray.HitBox(slab);
        if (!entry) continue;
        hitPos = ray.GetPoint(*entry);
        if (MapBlockSetting* block = GetBlockData(hitPos, floor, floor)) return block;
    }
    return nullptr;
}

// The other floors are met on their top face from above, and on their bottom face from below.
MapBlockSetting* MapSetting::PickOnPlanes(const Vec3& rayOrigin, const Vec3& rayDir, int floorMin, int floorMax,
                                          Vec3& hitPos) {
    const auto pick = [&](int floor, int planeFloor) {
        // Scales the ray to the height of the plane, so `rayDir` need not have unit length. With a
        // block height of 2, an origin at 9 and a `rayDir.y` of -0.5, floor 2 is met at (4 - 9) /
        // -0.5 = 10 steps. The callers below rule out a `rayDir.y` near zero, and level rays find
        // nothing here.
        hitPos = rayOrigin + rayDir * ((_touchBlockLen_y * planeFloor - rayOrigin.y) / rayDir.y);
        return GetBlockData(hitPos, floor, floor);
    };
    MapBlockSetting* block = nullptr;
    if (rayDir.y < -FloatToler) {
        // Starts under the floors already tried as slabs, and no higher than the top floor when
        // the origin is far above the map.
        for (int floor = std::min(floorMin - 1, _maxFloor); floor >= 0 && !block; --floor) block = pick(floor, floor);
    } else if (rayDir.y > FloatToler) {
        // The bottom face of a floor lies level with the top of the one below it, hence the plane
        // is one less than the floor.
        for (int below = floorMax; below < _maxFloor && !block; ++below) block = pick(below + 1, below);
    }
    return block;
}

}  // namespace Ostrevan::Ingame::Setting
