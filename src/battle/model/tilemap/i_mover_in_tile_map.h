/*
 * Lets the tile map read a mover's traits and hand back its next position and direction, while the
 * mover carries its own route state between steps. The pure virtual part is left to each kind of
 * mover; the route is plain storage that nothing here checks or updates by itself. Zone info and
 * turn position each have a flag that tells whether their values count.
 */
#pragma once

#include <string>

#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// What the tile map needs of something that walks on it, and the route that it keeps there between steps.
class IMoverInTileMap {
public:
    // Virtual, so that a mover may be deleted through this interface.
    virtual ~IMoverInTileMap() = default;

    virtual std::string GetTrName() const = 0;
    virtual bool IsMonster() const = 0;
    virtual bool IsGroupLeader() const = 0;
    virtual int GetAllianceId() const = 0;
    virtual bool IsLeader() const = 0;
    virtual bool IsAirUnit() const = 0;
    virtual bool CanMoveFreely() const = 0;
    virtual float GetBodyRadius() const = 0;
    virtual float GetMinNormalAtkDistEnd() const = 0;
    virtual float GetToTargetMoveStopDist() const = 0;
    virtual int GetWorldMask() const = 0;
    virtual Vec3 GetRootPos() const = 0;
    virtual bool IsInEscalator() const = 0;
    virtual Vec3 GetEscalatorDirXZNorm() const = 0;
    virtual float GetEscalatorSpeed() const = 0;
    virtual bool DoesNeedKeepInBossRoom() const = 0;
    virtual bool CanMoveOverTrap() const = 0;
    virtual void SetNextRootPos(const Vec3& pos) = 0;
    virtual void SetNextRootForwardXZNorm(const Vec3& dir) = 0;
    virtual void SetNoPath() = 0;
    virtual void Destroy() = 0;

    // The kept route. Every mover stores it the same way, so it lives here.
    int GetMoveTileTag() const { return _moveTileTag; }
    // The tags have no flag beside them: until set they read 0, and nothing here clears them.
    int GetTargetTileTag() const { return _targetTileTag; }
    bool HasTileZoneInfo() const { return _hasTileZoneInfo; }
    int GetTileZoneType() const { return _tileZoneType; }
    // Only stored here. A caller that wants to know whether the kept zone ids still hold has to
    // compare it itself.
    int GetTileZoneDirtySeq() const { return _tileZoneDirtySeq; }
    int GetMoveTileZoneId() const { return _moveTileZoneId; }
    int GetTargetTileZoneId() const { return _targetTileZoneId; }
    bool HasTileTurnPos() const { return _hasTileTurnPos; }
    const Vec3& GetTileTurnPos() const { return _tileTurnPos; }

    void SetMoveTileTag(int tag) { _moveTileTag = tag; }
    void SetTargetTileTag(int tag) { _targetTileTag = tag; }
    // Sets all four values together with the flag, so the ids are never paired with the type or
    // sequence of another call.
    void SetTileZone(int tileZoneType, int tileZoneDirtySeq, int zoneId, int targetZoneId) {
        _hasTileZoneInfo = true;
        _tileZoneType = tileZoneType;
        _tileZoneDirtySeq = tileZoneDirtySeq;
        _moveTileZoneId = zoneId;
        _targetTileZoneId = targetZoneId;
    }
    // Drops the flag alone. The getters go on returning the old values, so ask HasTileZoneInfo
    // first.
    void ClearTileZoneInfo() { _hasTileZoneInfo = false; }
    void SetTileTurnPos(const Vec3& turnPos) {
        _hasTileTurnPos = true;
        _tileTurnPos = turnPos;
    }
    // As with the zone info, the old position stays readable after this; only HasTileTurnPos tells
    // that it no longer counts.
    void ClearTileTurnPos() { _hasTileTurnPos = false; }

private:
    int _moveTileTag = 0;
    int _targetTileTag = 0;
    bool _hasTileZoneInfo = false;
    int _tileZoneType = 0;
    int _tileZoneDirtySeq = 0;
    int _moveTileZoneId = 0;
    int _targetTileZoneId = 0;
    bool _hasTileTurnPos = false;
    // Meaningful only while _hasTileTurnPos is true.
    Vec3 _tileTurnPos;
};

}  // namespace Ostrevan::Ingame::Model
