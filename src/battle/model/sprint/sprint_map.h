#pragma once

#include <array>
#include <optional>

#include "battle/model/common/model_fwd.h"
#include "core/array_2d.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::Model {

// Turns a position into progress towards the boss room: 0 at the leader's start, 1 in the room.
//
// Behind it lies a field of walking distances, in block edges, over the corners of the ground blocks. Each block keeps
// its own four corners, so that two blocks which touch only at a point, between two walls, share nothing.
class SprintMap {
public:
    static constexpr float FloatToler = 1e-4f;
    static constexpr float Root2 = 1.414f;

    // The corners of a block. Bit 0 is set on its upper z edge, bit 1 on its upper x edge.
    enum Dir { DownX_DownZ, DownX_UpZ, UpX_DownZ, UpX_UpZ, Size };
    static constexpr int DirXor_FlipZ = 1;
    static constexpr int DirXor_FlipX = 2;
    static constexpr int DirXor_FlipAll = 3;

    explicit SprintMap(Setting::MapSetting* mapSetting);

    void SetStartPos(const Node* startPosTr);
    // False off the ground that leads to the boss room. The first request builds the field.
    bool TryGetProgress(const Vec3& pos, float& distToBossRoom, float& progress);

private:
    using Block = std::array<std::optional<float>, Size>;

    void Measure();
    void Update100pDist();
    bool TryGetDist(const Vec3& pos, float& dist) const;

    Handle<Setting::MapSetting> _mapSetting;
    Array2D<Block> _blocks;
    float _maxDist = 0;
    bool _measured = false;
    Vec3 _startPos{};
    float _100pDist = 0;  // The whole way.
    float _100pDistInv = 0;
    bool _bad100pDist = true;
};

}  // namespace Ostrevan::Ingame::Model
