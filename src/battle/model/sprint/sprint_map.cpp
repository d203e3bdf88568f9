/*
 * Builds a field of distances to the boss room and reads positions against it. The field is made
 * on the first request that finds map blocks, and the length of the whole way is worked out again
 * whenever the field or the start position changes. Each request then blends the distances at the
 * corners of one block and scales the result by that length.
 */
#include "battle/model/sprint/sprint_map.h"

#include <queue>

#include "battle/model/common/model_handler.h"
#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/map_setting.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr int kRaceWorld = 1;

// A corner that the search has reached.
struct Vertex {
    // With std::greater this makes the queue give out the nearest corner first.
    bool operator>(const Vertex& other) const { return dist > other.dist; }

    float dist;
    int x;
    int z;
    int dir;
};

}  // namespace

SprintMap::SprintMap(Setting::MapSetting* mapSetting) : _mapSetting(mapSetting) {}

void SprintMap::SetStartPos(const Node* startPosTr) {
    if (!startPosTr) return;
    _startPos = startPosTr->Position();
    _bad100pDist = true;
}

bool SprintMap::TryGetProgress(const Vec3& pos, float& distToBossRoom, float& progress) {
    if (!_measured) Measure();
    if (_bad100pDist) Update100pDist();
    distToBossRoom = progress = 0;
    if (!TryGetDist(pos, distToBossRoom)) return false;
    // With a whole way of 40, a distance of 10 gives 0.75. Clamping keeps places farther off than
    // the start at 0.
    progress = Clamp01(1 - distToBossRoom * _100pDistInv);
    return true;
}

// A shortest-path search outwards from the boss room.
void SprintMap::Measure() {
    if (!_mapSetting || !_mapSetting->GetBlockArr(false)) return;
    _blocks = Array2D<Block>(_mapSetting->blockCount_x, _mapSetting->blockCount_z);

    const auto isGround = [this](int x, int z) {
        const Setting::MapBlockSetting* block = _blocks.Contains(x, z) ? _mapSetting->GetBlock(x, z) : nullptr;
        return block && block->_initType == Setting::MapBlockSetting::BlockType::Ground;
    };
    std::priority_queue<Vertex, std::vector<Vertex>, std::greater<>> open;
    const auto offer = [&](int x, int z, int dir, float dist) {
        if (!isGround(x, z)) return;
        std::optional<float>& best = _blocks(x, z)[dir];
        // Equal distances must be refused as well: the free moves between blocks that share a
        // point would otherwise go round for ever.
        if (best && *best <= dist) return;
        best = dist;
        open.push({dist, x, z, dir});
    };

    for (int x = 0; x < _blocks.sizeX(); ++x) {
        for (int z = 0; z < _blocks.sizeZ(); ++z) {
            if (!isGround(x, z) || !_mapSetting->GetBlock(x, z)->_bossRoom) continue;
            for (int dir = 0; dir < Size; ++dir) offer(x, z, dir, 0);
        }
    }

    _maxDist = 0;
    while (!open.empty()) {
        const auto [dist, x, z, dir] = open.top();
        open.pop();
        if (dist > *_blocks(x, z)[dir]) continue;  // Reached by a shorter way since.
        // Corners come out in rising order, so the last one accepted leaves the greatest distance
        // here.
        _maxDist = dist;

        // The same point in the two blocks beside it, and through them in the one across.
        offer(x, dir & DirXor_FlipZ ? z + 1 : z - 1, dir ^ DirXor_FlipZ, dist);
        // The flipped corner is the same point seen from the neighbour: UpX_DownZ of block (3, 5)
        // is DownX_DownZ of block (4, 5).
        offer(dir & DirXor_FlipX ? x + 1 : x - 1, z, dir ^ DirXor_FlipX, dist);

        offer(x, z, dir ^ DirXor_FlipZ, dist + 1);
        offer(x, z, dir ^ DirXor_FlipX, dist + 1);
        offer(x, z, dir ^ DirXor_FlipAll, dist + Root2);
    }
    _measured = true;
    // A length worked out while there was no field yet is out of date now.
    _bad100pDist = true;
}

void SprintMap::Update100pDist() {
    // A start outside the field takes the farthest corner's distance as the whole way.
    if (!TryGetDist(_startPos, _100pDist)) _100pDist = _maxDist;
    if (_100pDist <= FloatToler) _100pDist = 0;
    // A whole way of zero gives an inverse of 0, so progress is 1 everywhere on the field.
    _100pDistInv = _100pDist > 0 ? 1 / _100pDist : 0;
    _bad100pDist = false;
}

bool SprintMap::TryGetDist(const Vec3& pos, float& dist) const {
    IModelHandler* model = ModelHandler::instance();
    int x = 0;
    int z = 0;
    model->GetBlockIdForPos(kRaceWorld, pos, x, z);
    // A block has all its corners or none.
    if (!_blocks.Contains(x, z) || !_blocks(x, z)[DownX_DownZ]) return false;

    const Block& block = _blocks(x, z);
    const Vec3 start = model->GetBlockStartPos(kRaceWorld, x, z);
    const Vec3 end = model->GetBlockStartPos(kRaceWorld, x + 1, z + 1);
    const float alongX = (pos.x - start.x) / (end.x - start.x);
    const float alongZ = (pos.z - start.z) / (end.z - start.z);
    // Blends along z on both x edges, then between them along x. With 4 on the lower x edge and 3
    // on the upper, a quarter of the way across gives 3.75.
    dist = LerpUnclamped(LerpUnclamped(*block[DownX_DownZ], *block[DownX_UpZ], alongZ),
                         LerpUnclamped(*block[UpX_DownZ], *block[UpX_UpZ], alongZ), alongX);
    return true;
}

}  // namespace Ostrevan::Ingame::Model
