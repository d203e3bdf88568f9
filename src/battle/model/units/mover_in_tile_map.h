/*
 * Puts a pooled adapter between a unit and the tile map. The map asks its questions and hands back
 * its next position and direction through one interface, and the adapter reaches the unit through
 * a single pointer.
 */
#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/tilemap/i_mover_in_tile_map.h"

namespace Ostrevan::Ingame::Model {

// A unit, as the tile map sees it.
class MoverInTileMap final : public Pooled<MoverInTileMap>, public IMoverInTileMap {
public:
    // Ties the adapter to the unit it speaks for.
    void SetUnit(Unit* unit);

    std::string GetTrName() const override;
    bool IsMonster() const override;
    bool IsGroupLeader() const override;
    int GetAllianceId() const override;
    bool IsLeader() const override;
    bool IsAirUnit() const override;
    bool CanMoveFreely() const override;
    float GetBodyRadius() const override;
    float GetMinNormalAtkDistEnd() const override;
    float GetToTargetMoveStopDist() const override;
    int GetWorldMask() const override;
    Vec3 GetRootPos() const override;
    bool IsInEscalator() const override;
    Vec3 GetEscalatorDirXZNorm() const override;
    float GetEscalatorSpeed() const override;
    bool DoesNeedKeepInBossRoom() const override;
    bool CanMoveOverTrap() const override;
    void SetNextRootPos(const Vec3& pos) override;
    void SetNextRootForwardXZNorm(const Vec3& dir) override;
    // A report of no path is dropped, so nothing reaches the unit from here.
    void SetNoPath() override {}
    void Destroy() override;

private:
    // A plain pointer that does not keep the unit alive; null in a fresh object.
    Unit* _owner = nullptr;
};

// Gives units their movers.
class MoverInTileMapMngr {
public:
    void Make(Unit* unit);

private:
    LinkedListNodePool<MoverInTileMap> _pool;
};

}  // namespace Ostrevan::Ingame::Model
