/*
 * Stands in for a unit when a test drives the tile map directly. The map asks its questions
 * through the interface and gets either fixed answers or the public fields, which a test may
 * change between moves. A finished move comes back through SetNextRootPos straight into pos, so
 * the next move starts from there and the test can read the result at once.
 */
#pragma once

#include "battle/model/tilemap/i_mover_in_tile_map.h"

namespace Ostrevan::Testing {

// A body on the tile map with no unit behind it. It goes at once where it is sent.
class PointMover final : public Ingame::Model::IMoverInTileMap {
public:
    explicit PointMover(const Vec3& start) : pos(start) {}

    std::string GetTrName() const override { return "Point"; }
    bool IsMonster() const override { return false; }
    bool IsGroupLeader() const override { return false; }
    int GetAllianceId() const override { return 0; }
    bool IsLeader() const override { return leader; }
    bool IsAirUnit() const override { return flies; }
    bool CanMoveFreely() const override { return false; }
    float GetBodyRadius() const override { return radius; }
    float GetMinNormalAtkDistEnd() const override { return reach; }
    float GetToTargetMoveStopDist() const override { return reach; }
    int GetWorldMask() const override { return 1; }
    Vec3 GetRootPos() const override { return pos; }
    // A single vector holds the whole escalator: its length is the speed and its direction the way
    // it carries, so {0, 0, -3} pulls toward negative z at 3.
    bool IsInEscalator() const override { return escalator != kZero3; }
    Vec3 GetEscalatorDirXZNorm() const override { return Normalized(escalator); }
    float GetEscalatorSpeed() const override { return Length(escalator); }
    bool DoesNeedKeepInBossRoom() const override { return inBossRoom; }
    bool CanMoveOverTrap() const override { return crossesTraps; }
    void SetNextRootPos(const Vec3& next) override { pos = next; }
    void SetNextRootForwardXZNorm(const Vec3&) override {}
    void SetNoPath() override {}
    void Destroy() override {}

    Vec3 pos;
    float radius = 0.3f;
    float reach = 1;
    Vec3 escalator;
    bool flies = false;
    bool leader = false;
    bool inBossRoom = false;
    bool crossesTraps = false;
};

}  // namespace Ostrevan::Testing
