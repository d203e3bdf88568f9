#pragma once

#include "battle/model/zones/zone.h"

namespace Ostrevan::Ingame::Model {

// Owns every area zone of the battle, and answers who meets an enemy's shield.
class ZoneMngr {
public:
    explicit ZoneMngr(BuffIdMaker& buffIdMaker) : _buffIdMaker(buffIdMaker) {}

    // A zone made `withSurvivalCardCount` ends when its side no longer has that many cards alive.
    void MakeZone(int targetWorldMask, Unit* maker, Unit* target, const Setting::ZoneParam* zoneParam,
                  const Vec3& targetPos, bool withSurvivalCardCount, int survivalCardCount);
    void MakeZone(int targetWorldMask, Unit* maker, Unit* target, int paramElem, const Vec3& targetPos,
                  bool withSurvivalCardCount, int survivalCardCount);
    void MakeZone(int targetWorldMask, Unit* maker, Unit* target, int paramElem, bool withSurvivalCardCount,
                  int survivalCardCount);

    // `newDeathFall` reports that tiles have turned into a drop.
    void CountTimer(float elapsedTime, bool& newDeathFall);
    void UpdatePhy(float interval);
    // Carries the riders that did not move by themselves in this step.
    void ApplyEscalatorToZeroMoveUnits(float interval);
    // Also recycles dead zones and gives their tiles back, so a battle without a picture must call it too.
    void UpdateView(float timeRatio);
    void ResetMngr();

    void ClearUnitZoneInfos();
    bool IsUnitInEnemyShield(Unit* unit);
    bool IsMissileInEnemyShield(int worldMask, int missileAllianceId, const Vec3& pos, float radius);
    bool TryGetHitEnemyShield(int worldMask, int allianceId, const Vec3& start, const Vec3& delta, float hitRadius,
                              bool isMissile, float& hitRatio);

private:
    void CountKnockbacks(float elapsedTime, bool& newDeathFall);
    void CheckTouch(Zone& zone);

    BuffIdMaker& _buffIdMaker;
    LinkedList<Zone> _zoneList;
    LinkedListNodePool<Zone> _zonePool;
    LinkedList<ZoneKnockback> _knockbackList;  // Parts that have outlived their zones.
    ZoneItemPool _zoneItemPool;

    // What the last recount found. Without such zones, every touch test and shield query is skipped.
    bool _hasTouchableZones = false;
    bool _badTouchableZones = false;
    bool _hasEscalators = false;
    bool _hasShields = false;
    bool _hasShieldMissiles = false;
};

}  // namespace Ostrevan::Ingame::Model
