/*
 * Turns and moves lists of block coordinates, and uses that to place the default boss room at
 * another wave base. The room is first turned about the default wave base and then shifted by the
 * distance between the two bases.
 */
#include "battle/setup/records/minimap_data.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Ostrevan::Ingame::Setting {

using BlockId = MinimapData::BlockId;

void BlockId::Move(int move_x, int move_z) {
    x += move_x;
    z += move_z;
}

void BlockId::Rotate(BlockId pivot, int count) {
    // Both new values are worked out from the old ones before either is assigned. About the pivot
    // (2, 2), the block (2, 5) goes to (5, 2) in one turn. Full circles drop out, so 5 turns equal
    // 1.
    for (int turn = 0; turn < count % RotIndexSize; ++turn) *this = {pivot.x + (z - pivot.z), pivot.z - (x - pivot.x)};
}

void BlockId::Move(std::vector<BlockId>& blockIds, int move_x, int move_z) {
    for (BlockId& block : blockIds) block.Move(move_x, move_z);
}

void BlockId::Rotate(std::vector<BlockId>& blockIds, BlockId pivot, int count) {
    for (BlockId& block : blockIds) block.Rotate(pivot, count);
}

bool BlockId::TryGetMinMax(const std::vector<BlockId>& blockIds, int& min_x, int& max_x, int& min_z, int& max_z) {
    min_x = max_x = min_z = max_z = 0;
    if (blockIds.empty()) return false;
    // Pairs are compared by x first and by z only within the same x, so the blocks must fill a
    // rectangle. The two blocks (1, 5) and (2, 0) alone would give a `min_z` of 5 and a `max_z` of
    // 0.
    const auto [lowest, highest] =
        std::ranges::minmax(blockIds, {}, [](BlockId block) { return std::pair(block.x, block.z); });
    min_x = lowest.x;
    min_z = lowest.z;
    max_x = highest.x;
    max_z = highest.z;
    return true;
}

void BlockId::Dump(const std::vector<BlockId>& blockIds) {
    Log::Info("Dump blockIds");
    for (const BlockId& block : blockIds) Log::Info("{} , {}", block.x, block.z);
}

std::vector<BlockId> MinimapData::GetBossRoomBlocks(int waveBaseBlock_x, int waveBaseBlock_z,
                                                    int waveBaseRotIndex) const {
    std::vector<BlockId> blocks = defaultBossRoomBlocks;
    // The turn leaves the pivot in place, so the move below brings the default base exactly onto
    // the new one.
    BlockId::Rotate(blocks, defaultWaveBaseBlock, GetRequiredRotCount(waveBaseRotIndex, defaultWaveBaseRotIndex));
    BlockId::Move(blocks, waveBaseBlock_x - defaultWaveBaseBlock.x, waveBaseBlock_z - defaultWaveBaseBlock.z);
    return blocks;
}

// Expects indices from 0 to 3 and gives the turns forward: from 3 to 1 is -2, which becomes 2.
int MinimapData::GetRequiredRotCount(int rotIndexTo, int rotIndexFrom) {
    const int count = rotIndexTo - rotIndexFrom;
    return count < 0 ? count + RotIndexSize : count;
}

// The order of the tests settles slanted directions: +x wins over -z, and -z over -x. Whatever
// leans in none of these ways counts as +z, a zero vector included.
int MinimapData::GetRotIndex(const Vec3& forward) {
    constexpr float kMinLean = 0.1f;
    if (forward.x > kMinLean) return 1;
    if (forward.z < -kMinLean) return 2;
    return forward.x < -kMinLean ? 3 : 0;
}

}  // namespace Ostrevan::Ingame::Setting
