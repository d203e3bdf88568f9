#pragma once

#include <vector>

#include "battle/setup/records/buff_data.h"

namespace Ostrevan::Ingame::Setting {

enum class ImpactAreaShape {
    WholeArea,
    MyCircle,
    TargetCircle,
    ArcToTarget,
    ArcToForward,
    RectangleToTarget,
    RectangleToForward,
    MyRectangle,
};

// The ground a hit covers: radius and angle for circles and arcs, length and width for rectangles.
struct ImpactAreaParam {
    ImpactAreaShape shape = ImpactAreaShape::WholeArea;
    float radiusOrLength = 0;
    float angleOrWidth = 0;
    bool runeToRadiusOrLength = false;
    bool runeToAngleOrWidth = false;

    OSV_FIELDS(shape, radiusOrLength, angleOrWidth, runeToRadiusOrLength, runeToAngleOrWidth)

    void CopyFrom(const ImpactAreaParam& src);
};

// One effect of a hit, and whom it reaches. Buffs reuse the movement fields: see the `IBuffData` operations.
struct ImpactParam final : IBuffData {
    bool toTarget = false;
    bool toEnemies = false;
    bool toMe = false;
    bool toTeammates = false;
    bool toTeammateLeaderOrBoss = false;
    bool toEnemyMapObjects = false;
    bool toTeamMapObjects = false;
    bool canToAirUnit = false;
    EnumInpactType type = ImpactType::TrueDamage;
    float value = 0;  // for `DealOnHit`, an element of `dealParams`
    float duration = 0;
    float speed = 0;
    int curveId = 0;
    float height = 0;
    int id = 0;
    float chance = 0;
    bool buffSum = false;
    bool cannotResist = false;
    std::vector<FxParam> fxParams;
    SoundParam soundParam;

    OSV_FIELDS(toTarget, toEnemies, toMe, toTeammates, toTeammateLeaderOrBoss, toEnemyMapObjects, toTeamMapObjects,
               canToAirUnit, type, value, duration, speed, curveId, height, id, chance, buffSum, cannotResist, fxParams,
               soundParam)

    // The HP absorb that equipment gives its wearer.
    static ImpactParam MakeItemAbsorbHp(float buffVal);
    void CopyFrom(const ImpactParam& src);

    // An impact with no authored chance always lands.
    float GetChance() const { return chance == 0 ? 1 : chance; }

    ImpactType GetBuffType() const override { return type; }
    float GetBuffVal() const override { return value; }
    bool IsMulBuff() const override;
    float GetDuration() const override { return duration; }
    float GetTick() const override { return speed; }
    int GetMaxStack() const override { return curveId; }
    int GetId() const override { return id; }
    bool IsBuffSum() const override { return buffSum; }
    const std::vector<FxParam>& GetFxParams() const override { return fxParams; }
    const SoundParam* GetSoundParam() const override { return &soundParam; }
};

// A hit: its area and its effects. The base of every kind of attack.
struct ImpactData {
    ImpactAreaParam impactArea;
    bool withoutLOS = false;
    int zoneIndex = -1;  // the element of `zoneParams` that the hit opens
    bool makeZoneWithoutTarget = false;
    std::vector<ImpactParam> impacts;

    OSV_FIELDS(impactArea, withoutLOS, zoneIndex, makeZoneWithoutTarget, impacts)

    // Works out, once, which groups the impacts reach; the `HasImpactsTo` readers answer from it.
    void CompileStats() const;
    bool HasImpactsToTarget() const { return _hasImpactsToTarget; }
    bool HasImpactsToEnemies() const { return _hasImpactsToEnemies; }
    bool HasImpactsToTeammates() const { return _hasImpactsToTeammates; }
    bool HasImpactsToTeamLeaderOrBoss() const { return _hasImpactsToTeamLeaderOrBoss; }
    bool HasImpactsToMe() const { return _hasImpactsToMe; }
    bool HasImpactsToEnemyMapObjects() const { return _hasImpactsToEnemyMapObjects; }
    bool HasImpactsToTeamMapObjects() const { return _hasImpactsToTeamMapObjects; }

    void CopyFrom(const ImpactData& src);

private:
    mutable bool _compiledStats = false;
    mutable bool _hasImpactsToTarget = false;
    mutable bool _hasImpactsToEnemies = false;
    mutable bool _hasImpactsToTeammates = false;
    mutable bool _hasImpactsToTeamLeaderOrBoss = false;
    mutable bool _hasImpactsToMe = false;
    mutable bool _hasImpactsToEnemyMapObjects = false;
    mutable bool _hasImpactsToTeamMapObjects = false;
};

// A plain hit.
struct DealParam : ImpactData {};

// A spinning attack: the body turns and a bat sweeps round it.
struct TurnAtkParam : ImpactData {
    // From `time` on, the bat grows at this speed.
    struct BatLenVar {
        float time = 0;
        float incDecSpeed = 0;

        OSV_FIELDS(time, incDecSpeed)
    };

    bool hasInitBodyTurn = false;
    float initBodyTurn = 0;
    float bodyTurnSpeed = 0;
    bool endByBodyTurn = false;
    int bodyTurnCount = 0;
    float bodyTurnEndAngle = 0;
    Vec3 batPos{0};
    float batAngle = 0;
    float batLen = 0;
    bool runeToBatLen = false;
    float batTurnSpeed = 0;
    std::vector<BatLenVar> batLenVar;
    float moveSpeed = 0;
    Vec3 moveDir{0};
    bool onlyHitTarget = false;
    bool canHitAgain = false;
    float duration = 0;
    float animBaseDuration = 0;

    OSV_DERIVED_FIELDS(ImpactData, hasInitBodyTurn, initBodyTurn, bodyTurnSpeed, endByBodyTurn, bodyTurnCount,
                       bodyTurnEndAngle, batPos, batAngle, batLen, runeToBatLen, batTurnSpeed, batLenVar, moveSpeed,
                       moveDir, onlyHitTarget, canHitAgain, duration, animBaseDuration)
};

// A leap that hits on landing.
struct LeapAtkParam : ImpactData {
    float ySpeed = 0;
    float height = 0;
    float maxDist = 0;
    bool runeToMaxDist = false;
    int curveId = 0;

    OSV_DERIVED_FIELDS(ImpactData, ySpeed, height, maxDist, runeToMaxDist, curveId)
};

// A charge that hits what it runs over.
struct RushParam : ImpactData {
    float speed = 0;
    float duration = 0;
    bool runeToDuration = false;
    float hitWidth = 0;
    bool onlyHitTarget = false;
    bool stopIfTarget = false;

    OSV_DERIVED_FIELDS(ImpactData, speed, duration, runeToDuration, hitWidth, onlyHitTarget, stopIfTarget)
};

}  // namespace Ostrevan::Ingame::Setting
