#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::Setting {

// The map editor's default layout in blocks, from which the preview of another player's map is drawn.
// A rotation index counts quarter turns from +z toward +x.
class MinimapData : public Component {
public:
    // A block's coordinates.
    struct BlockId {
        int x = 0;
        int z = 0;

        OSV_FIELDS(x, z)

        bool operator==(const BlockId&) const = default;
        void Move(int move_x, int move_z);
        // By `count` quarter turns; a count below 1 does nothing.
        void Rotate(BlockId pivot, int count);

        static std::vector<BlockId> Clone(const std::vector<BlockId>& src) { return src; }
        static void Move(std::vector<BlockId>& blockIds, int move_x, int move_z);
        static void Rotate(std::vector<BlockId>& blockIds, BlockId pivot, int count);
        // The lowest block of the lowest column and the highest of the highest: the corners of a rectangle of blocks.
        static bool TryGetMinMax(const std::vector<BlockId>& blockIds, int& min_x, int& max_x, int& min_z, int& max_z);
        static void Dump(const std::vector<BlockId>& blockIds);
    };

    static constexpr int RotIndexSize = 4;

    BlockId blockCount;
    std::vector<BlockId> defaultGroundBlocks;
    BlockId defaultStartBlock;
    BlockId defaultWaveBaseBlock;
    int defaultWaveBaseRotIndex = 0;
    BlockId defaultBossBlock;
    std::vector<BlockId> defaultBossRoomBlocks;

    OSV_FIELDS(blockCount, defaultGroundBlocks, defaultStartBlock, defaultWaveBaseBlock, defaultWaveBaseRotIndex,
               defaultBossBlock, defaultBossRoomBlocks)

    // The boss room of a wave base that stands there and faces that way.
    std::vector<BlockId> GetBossRoomBlocks(int waveBaseBlock_x, int waveBaseBlock_z, int waveBaseRotIndex) const;
    static int GetRequiredRotCount(int rotIndexTo, int rotIndexFrom);
    static int GetRotIndex(const Vec3& forward);
};

}  // namespace Ostrevan::Ingame::Setting
