/*
 * Holds the authored settings of one zone, with its timed moves and rotations, on top of those in
 * ImpactData. The field lists name what is authored, while the two pool handles stay outside them
 * and are filled through the setters at run time. Both prefab getters hand out the same node, one
 * for each interface. CopyFrom takes the authored part from another record and leaves the pools as
 * they are.
 */
#pragma once

#include <vector>

#include "battle/setup/records/impact_data.h"

namespace Ostrevan::Ingame::Setting {

// An area that lasts and hits at intervals; also shields, pitfalls, escalators and mines.
struct ZoneParam final : ImpactData, IHasPrefab, IHasAlertPrefab {
    // One step of `moves`. It holds nothing bound at run time, so its CopyFrom is a plain
    // assignment.
    struct Move {
        float duration = 0;
        Vec3 offset{0};

        OSV_FIELDS(duration, offset)

        void CopyFrom(const Move& src);
    };

    struct Rotate {
        float duration = 0;
        float angle = 0;

        OSV_FIELDS(duration, angle)

        void CopyFrom(const Rotate& src);
    };

    Vec3 offset{0};
    // Held by value, so copying a record copies its steps and no two records share them.
    std::vector<Move> moves;
    bool hasRadiusOrLengthChange = false;
    float radiusOrLengthChangeTime = 0;
    float radiusOrLengthEnd = 0;
    bool hasAngleOrWidthChange = false;
    float angleOrWidthChangeTime = 0;
    float angleOrWidthEnd = 0;
    Handle<Node> prefab;
    Handle<Node> startFxInBody;
    // Carries an object pool of its own, which ZoneParam::CopyFrom clears rather than keeps.
    SoundParam soundParam;
    bool tillCasterDie = false;
    bool tillSkillEnd = false;
    float duration = 0;
    float tick = 0;
    bool keepImpactsOnlyInArea = false;
    bool followTarget = false;
    bool hasRotate = false;
    float startRotAngle = 0;
    std::vector<Rotate> rotates;
    bool tillRotEnd = false;
    bool keepRotAngle = false;
    bool shield = false;
    bool missilesIntoShield = false;
    bool knockbackTrap = false;
    float knockbackResetDuration = 0;
    bool deathFall = false;
    bool escalator = false;
    float escalatorSpeed = 0;
    bool mine = false;
    bool mineMissile = false;
    // 0 is already the first element, so the index alone cannot say that there is none.
    int mineMissileIndex = 0;  // element of `missileParams`
    bool mineSkill = false;
    int mineSkillIndex = 0;  // element of the unit's skills
    float mineTime = 0;
    bool oneShotMine = false;
    float mineCoolTime = 0;
    Handle<Node> mineCountdownFx;
    bool mineTileUpDown = false;
    float mineTileUpDownDist = 0;
    float mineTileDownTime = 0;
    float mineTileUpTime = 0;
    Handle<GoPool> objPool;    // bound at run time, when `prefab` is a plain object
    Handle<GoPool> alertPool;  // bound at run time, when `prefab` is a ground warning

    // A new authored field has to be added to this list too. CopyFrom needs no change for it,
    // because it starts from a whole copy of the source, but a new run-time field must be restored
    // there by hand, as the pools are.
    OSV_DERIVED_FIELDS(ImpactData, offset, moves, hasRadiusOrLengthChange, radiusOrLengthChangeTime, radiusOrLengthEnd,
                       hasAngleOrWidthChange, angleOrWidthChangeTime, angleOrWidthEnd, Optional(prefab),
                       Optional(startFxInBody), soundParam, tillCasterDie, tillSkillEnd, duration, tick,
                       keepImpactsOnlyInArea, followTarget, hasRotate, startRotAngle, rotates, tillRotEnd, keepRotAngle,
                       shield, missilesIntoShield, knockbackTrap, knockbackResetDuration, deathFall, escalator,
                       escalatorSpeed, mine, mineMissile, mineMissileIndex, mineSkill, mineSkillIndex, mineTime,
                       oneShotMine, mineCoolTime, Optional(mineCountdownFx), mineTileUpDown, mineTileUpDownDist,
                       mineTileDownTime, mineTileUpTime)

    Node* GetPrefab() const override { return prefab; }
    void SetObjPool(GoPool* pool) override { objPool = pool; }
    Node* GetAlertPrefab() const override { return prefab; }
    void SetAlertPool(GoPool* pool) override { alertPool = pool; }

    // Copies what is authored; pools and compiled flags stay this record's own.
    void CopyFrom(const ZoneParam& src);
};

}  // namespace Ostrevan::Ingame::Setting
