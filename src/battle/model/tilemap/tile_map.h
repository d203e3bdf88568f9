#pragma once

#include <array>
#include <optional>

#include "battle/model/tilemap/footprint_set.h"
#include "battle/model/tilemap/i_mover_in_tile_map.h"
#include "battle/model/tilemap/map_tool.h"
#include "battle/model/tilemap/typed_map.h"
#include "engine/scene/task.h"

namespace Ostrevan::Ingame::Model {

// The walkable grid of a battle and every question about moving on it.
//
// Walkers use the ground layer and flyers the air layer, in which pits are passable. A defence battle also keeps a
// copy of each that no tile change reaches, for the movers that path through buildings. A body counts as the
// axis-aligned square of half size `radius`, and a hit ratio is the part of a move that it gets to make.
class TileMap {
public:
    using Dir = TileDir;
    using Zone = TileZone;
    using Link = TileLink;
    using IntRange = Model::IntRange;
    using TrapRange = Model::TrapRange;
    using BarricadeRange = Model::BarricadeRange;

    static constexpr float DistToWallToler = 0.01f;
    static constexpr float MinHitWallTestRadius = 0.01f;
    static constexpr float MoveLeftRightToler = 0.1f;
    static constexpr int NullZoneId = -1;
    static constexpr int MinValidZoneId = 0;

    // The bits of a hit-check mask.
    static constexpr int HitCheckFlag_None = 0;
    static constexpr int HitCheckFlag_BossRoom = 1;          // Everything outside the boss room blocks.
    static constexpr int HitCheckFlag_Barricades = 2;        // Barricades of other alliances block.
    static constexpr int HitCheckFlag_IgnoreStartTiles = 4;  // Holds anyway: only newly entered tiles are tested.
    static constexpr int HitCheckFlag_IgnoreHighWalls = 8;   // Only pits, or in the air floor edges, block.
    static constexpr int HitCheckFlag_FloorSlope = 16;       // Floor edges block, also in the air.
    static constexpr int HitCheckFlag_ZeroFloorSlope = 32;   // Floor edges do not block, even on the ground.
    static constexpr int HitCheckFlag_NoTrap = 64;           // The map as authored; defence battles only.

    TileMap(Setting::MapSetting* mapSetting, bool defenseMode);
    TileMap(const TileMap&) = delete;
    TileMap& operator=(const TileMap&) = delete;

    void ResetTileMap();
    Task ResetTileMapAsync(CoroutineTimer* timer);

    // Layers.
    TypedMap& GetTypedMap(bool overAir) { return overAir ? _airMap : _groundMap; }
    // The no-trap copies are none outside a defence battle.
    TypedMap* GetTypedMap(bool overAir, bool noTrap);
    std::span<const Zone> GetGroundZones() const { return _groundMap.GetZones(); }
    std::span<const Zone> GetAirZones() const { return _airMap.GetZones(); }
    int GetMapDirtySeq(bool overAir) { return GetTypedMap(overAir).GetMapDirtySeq(); }
    const BoolGrid* GetMapOnOff(bool overAir) { return &GetTypedMap(overAir).GetOnOff(); }
    const BoolGrid* GetGroundOnOff() { return GetMapOnOff(false); }
    void DumpZone(bool overAir, int zoneId, std::string& sb);
    static bool IsFlagOn(int mask, int flag) { return (mask & flag) != 0; }

    // Tiles and blocks.
    int GetMaxX() const { return _tool.max_x; }
    int GetMaxZ() const { return _tool.max_z; }
    float GetTileStartPos(bool forIdX, int id) const { return _tool.GetTileStartPos(forIdX, id); }
    float GetTileCenterPos(bool forIdX, int id) const { return _tool.GetTileCenterPos(forIdX, id); }
    int GetTileIdForPos(bool forIdX, float pos, bool preferLower) const;
    // The loose tiles under the square of half size `radius`, inline for the pushes' ground test.
    IntRange GetTileIdRange(const Vec3& pos, float radius) const { return _tool.GetTileIdRange(pos, radius); }
    int GetValidTileIdForPos(bool forIdX, float pos, bool preferLower) const;
    int GetBlockCountX() const { return _tool.GetBlockCountX(); }
    int GetBlockCountZ() const { return _tool.GetBlockCountZ(); }
    Vec3 GetBlockStartPos(int blockIdX, int blockIdZ) const;
    Vec3 GetBlockCenterPos(int blockIdX, int blockIdZ) const;
    Vec3 GetBlockCenterPosWithFloor(int blockIdX, int blockIdZ) const;
    void GetBlockIdForPos(const Vec3& pos, int& blockIdX, int& blockIdZ) const;
    void GetBlockTileIds(int blockIdX, int blockIdZ, int& tileIdX_min, int& tileIdX_max, int& tileIdZ_min,
                         int& tileIdZ_max) const;
    void GetBlockTileIds(int blockIdX_min, int blockIdX_max, int blockIdZ_min, int blockIdZ_max, int& tileIdX_min,
                         int& tileIdX_max, int& tileIdZ_min, int& tileIdZ_max) const;
    void GetBlockIdRange(const Vec3& pos, float radius, int& blockIdMin_x, int& blockIdMax_x, int& blockIdMin_z,
                         int& blockIdMax_z) const;
    Setting::MapBlockSetting* GetHitBlockData(const Vec3& rayOrigin, const Vec3& rayDir, Vec3& hitPos) const;

    // Floors and the boss room. Floor infos are none outside a defence battle.
    float GetPosY(const Vec3& pos) const { return _tool.GetPosY(pos); }
    bool HasFloors() const { return _tool.hasFloors; }
    const Setting::FloorInfo* GetFloorInfo(const Vec3& pos) const;
    const Setting::FloorInfo* GetHighFloorInfo(const Vec3& pos1, const Vec3& pos2) const;
    void SetBossRoomOnOff(bool onOff) { _tool.bossRoomOn = onOff; }
    bool IsInBossRoom(const Vec3& pos, float radius) { return _tool.IsInBossRoom(pos, radius); }

    // Tile changes. `airborne` marks the tile for throwing up whoever stands on it.
    void ChangeTile(int x, int z, bool groundOnOff, bool airOnOff, bool airborne, const void* changer);
    void DestroyTileChange(int x, int z, const void* changer);
    void DestroyTileChanges(const void* changer);
    // Once a step; true when a layer changed.
    bool ApplyTileChanges();
    bool CanTileUpAirborne() const { return _airborneTileSet.HasTile(); }
    void ClearTileUpAirborne() { _airborneTileSet.Clear(); }

    // Footprints, valid until they are removed.
    static void GetTrapBounds(const Vec3& pos, const Vec3& forwardXZNorm, float halfWidth, float halfLength,
                              float& posMin_x, float& posMax_x, float& posMin_z, float& posMax_z);
    TrapRange* AddTrap(const Vec3& pos, const Vec3& forwardXZNorm, float halfWidth, float halfLength,
                       bool canBeAttacked);
    void RemoveTrap(TrapRange* trap) { _trapSet.Remove(trap); }
    BarricadeRange* AddBarricade(int allianceId, const Vec3& pos, const Vec3& forwardXZNorm, float halfWidth,
                                 float halfLength);
    void RemoveBarricade(BarricadeRange* barricade) { _barricadeSet.Remove(barricade); }

    // Point tests.
    bool GetTileOnOff(bool overAir, const Vec3& pos);
    // A tile closed to flyers that is a wall as authored, or that this changer closed.
    bool IsHighWallInMap(int x, int z, const void* mapChanger);
    // Over a pit or over the map's edge.
    bool IsInOffTiles(const Vec3& pos, float radius);
    static void GetZoneRange(const Zone* zone, const Vec3& pos, float& min_x, float& max_x, float& min_z, float& max_z);
    void GetGroundRange(const Vec3& pos, float& xMin, float& xMax, float& zMin, float& zMax);

    // Walls and sight. The tests that take `delta` by reference shorten it to the hit.
    bool TryGetHitWall(bool overAir, const Vec3& start, const Vec3& delta, float radius, const TrapRange* ignoredTrap,
                       float& hitRatio, Vec3& hitNormalXZNorm, int hitCheckMask, int barricadeAllianceId);
    bool IsInSameZone(bool overAir, const Vec3& start, const Vec3& delta, float radius);
    bool DoesMoveHitWall_outRatioWithMask(bool overAir, const Vec3& start, const Vec3& delta, float radius,
                                          const TrapRange* ignoredTrap, float& hitRatio, Vec3& hitNormalXZNorm,
                                          int hitCheckMask, int barricadeAllianceId);
    bool DoesMoveHitWall_withMask(bool overAir, const Vec3& start, float radius, const TrapRange* ignoredTrap,
                                  Vec3& delta, int hitCheckMask, int barricadeAllianceId);
    bool DoesMoveHitWall(bool overAir, const Vec3& start, float radius, bool checkBossRoom, bool ignoreStartTiles,
                         Vec3& delta, const TrapRange* ignoredTrap, bool checkBarricades);
    bool DoesAirborneHitWall(bool overAir, const Vec3& start, float radius, bool checkBossRoom, Vec3& delta,
                             const Setting::FloorInfo* floorLimit);
    bool DoesLeapAtkHitWall(bool overAir, const Vec3& start, float radius, bool checkBossRoom,
                            const TrapRange* targetTrap, Vec3& delta, const Setting::FloorInfo* floorLimit);
    bool DoesMissileHitWall(const Vec3& start, const Vec3& delta, float radius, const TrapRange* throwTrap,
                            const TrapRange* targetTrap, float& hitRatio, const Setting::FloorInfo* floorLimit);
    // The move that stops one radius short of `end`.
    static Vec3 GetLineOfSightDelta(const Vec3& start, const Vec3& end, float radius, bool& endInRadius);
    bool HasLineOfSight(bool overAir, const Vec3& start, const Vec3& end, float radius, const TrapRange* startTrap,
                        const TrapRange* targetTrap, bool withFloorSlope, bool canLowerFloors);
    bool HasStraightMoveLine(bool overAir, const Vec3& start, const Vec3& end, float radius, const TrapRange* startTrap,
                             const TrapRange* targetTrap);
    // Outside a defence battle, and without a limit, these hit at once.
    bool TryGetHitHighFloor(const Vec3& start, const Vec3& delta, float radius, const Setting::FloorInfo* floorLimit,
                            float& hitRatio) const;
    bool TryGetHitHighFloor(const Vec3& start, const Vec3& delta, float radius, float& hitRatio) const;

    // One step toward a goal: straight when the way is free, else along the zone path, else up to the wall.
    void UpdateMove(IMoverInTileMap* mover, bool toDetectedTarget, bool toEnemy, const Vec3& toPos, float speed,
                    float duration, const TrapRange* targetTrap);
    static int CalcTileTag(int x, int z) { return ((x << 15) | (z & 0x7fff)) + 1; }

    // One step in a direction.
    void UpdateMoveByDir(IMoverInTileMap* mover, const Vec3& dirXZNorm, float speed, float duration, bool canTurnAtWall,
                         bool& hitWall);
    static float GetMoveSpeedOnEscalator(const Vec3& escalatorDirXZNorm, float escalatorSpeed,
                                         const Vec3& moveDirXZNorm, float moveSpeed);

    // Whether the mover can get within reach of its normal attack, if need be across a gap.
    bool CanMoveToAttack(IMoverInTileMap* mover, bool toDetectedTarget, const Vec3& toPos, float targetBodyRadius,
                         const TrapRange* targetTrap);
    // How far a body stopped at a wall slides along one axis to get a free line to `dstPos`.
    bool TryGetMoveToAttackX(bool overAir, const Vec3& startPos, const Vec3& dstPos, float radius, int startId_x,
                             bool inSameAirZone, bool checkBossRoom, const TrapRange* targetTrap, float& pos_x);
    bool TryGetMoveToAttackZ(bool overAir, const Vec3& startPos, const Vec3& dstPos, float radius, int startId_z,
                             bool inSameAirZone, bool checkBossRoom, const TrapRange* targetTrap, float& pos_z);

    // Places to stand.
    Vec3 GetClosestLandablePos(bool overAir, const Vec3& pivot, const Vec3& offset, float radius,
                               const TrapRange* pivotTrap);
    // The shortest way out for a body that overlaps walls, and the corners of the wall it crosses on that way.
    bool TryGetAvoidDirFromHighWall(bool avoidOnlyChangedTiles, bool overAir, bool canMoveOverTrap, const Vec3& pos,
                                    float radius, Vec3& avoidDir, float& avoidDist, Vec3& ignoreWallMin,
                                    Vec3& ignoreWallMax);
    // Moves a goal on a trap to a walkable place beside it, and answers the goal's tile.
    TileId GetMoveEndTile(const Vec3& startPos, float radius, const TrapRange* targetTrap, const BoolGrid* onOff,
                          Vec3& dstPos) const;

private:
    friend class MoveRoute;
    friend class MoveStep;

    // The no-trap copy when asked for in a defence battle, else the layer itself.
    TypedMap& GetLayer(bool overAir, bool noTrap) { return *GetTypedMap(overAir, noTrap && _defenseMode); }
    std::array<TypedMap*, 4> GetLayers();
    bool IsBlocked(bool overAir, const Vec3& start, const Vec3& delta, float radius, const TrapRange* ignoredTrap,
                   int hitCheckMask);
    template <class Footprint>
    Footprint* AddFootprint(FootprintSet<Footprint>& set, const Vec3& pos, const Vec3& forwardXZNorm, float halfWidth,
                            float halfLength);
    Vec3 SlideAlongWall(const IMoverInTileMap& mover, const Vec3& contact, const Vec3& normal, const Vec3& dirXZNorm,
                        float speed, float duration, int hitCheckMask);
    bool AreOnOneFlatFloor(const Vec3& pos1, const Vec3& pos2) const;
    bool TryGetMovablePos(bool forIdX, bool overAir, bool toPlus, float dstPos, float radius, int startId,
                          float acrossPos, bool checkBossRoom, float& pos);
    bool TryGetMoveToAttack(bool forIdX, bool overAir, const Vec3& startPos, const Vec3& dstPos, float radius,
                            int startId, bool inSameAirZone, bool checkBossRoom, const TrapRange* targetTrap,
                            float& pos);

    MapTool _tool;
    AirborneTileSet _airborneTileSet;
    TrapSet _trapSet;
    BarricadeSet _barricadeSet;
    TypedMap _groundMap;
    TypedMap _airMap;
    bool _defenseMode;
    std::optional<TypedMap> _groundMap_noTrap;
    std::optional<TypedMap> _airMap_noTrap;
};

}  // namespace Ostrevan::Ingame::Model
