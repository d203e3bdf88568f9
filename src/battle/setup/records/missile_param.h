/*
 * Holds the settings of one projectile together with the two pools it is bound to while the game
 * runs. The prefab interfaces let other code read the prefabs and hand in the pools without
 * knowing this type. A new authored member also belongs in the field list, and a new run-time one
 * needs its own line in `CopyFrom`, which otherwise takes it from the source.
 */
#pragma once

#include <vector>

#include "battle/setup/records/impact_data.h"
#include "battle/setup/records/trigger_data.h"

namespace Ostrevan::Ingame::Setting {

// A projectile: where it starts, how it flies and what it hits.
struct MissileParam final : ImpactData, IHasPrefab, IHasAlertPrefab {
    enum class StartType { Transform, CasterOffset, TargetOffset, Scene, BossRoomCenter };
    enum class DirType { ToTarget, CasterBodyDir, CustomDir, ToTargetFoot, ToTouchedPos };

    bool summonUnit = false;
    int summonUnitIndex = 0;  // element of `summonUnitParams`
    Handle<Node> prefab;
    StartType startType = StartType::Transform;
    Handle<Node> startPos;
    Vec3 startOffset{0};
    bool startRandom = false;
    float startRandomRange = 0;
    DirType dirType = DirType::ToTarget;
    Vec3 customDir{0};
    float speed = 0;
    float duration = 0;
    bool runeToDuration = false;
    float hitRadius = 0;
    bool ignoreWall = false;
    bool ignoreGround = false;
    bool ignoreUnits = false;
    bool hitOnlyTarget = false;
    bool hitTeammates = false;
    bool pierce = false;
    bool guided = false;
    bool curve = false;
    int curveId = 0;
    float height = 0;
    bool fixHeight = false;
    Handle<Node> gunBarrel;
    bool multiShot = false;
    int multiShotCount = 0;
    float multiShotInterval = 0;
    bool multiShotUntilSkillEnd = false;
    Handle<Node> alertPrefab;
    float fireDelayAfterAlert = 0;
    // `CopyFrom` passes these through the duplicator, whereas `events` is taken over by plain
    // vector copy.
    std::vector<FxParam> fxParams;
    // Carries a pool of its own, which `CopyFrom` sets to null instead of keeping, so it has to be
    // bound again after a copy.
    SoundParam soundParam;
    std::vector<TriggerData::EventData> events;
    Handle<GoPool> objPool;    // bound at run time
    Handle<GoPool> alertPool;  // bound at run time

    // Leaves out `objPool` and `alertPool`, which are not authored. The four node handles are
    // wrapped as optional.
    OSV_DERIVED_FIELDS(ImpactData, summonUnit, summonUnitIndex, Optional(prefab), startType, Optional(startPos),
                       startOffset, startRandom, startRandomRange, dirType, customDir, speed, duration, runeToDuration,
                       hitRadius, ignoreWall, ignoreGround, ignoreUnits, hitOnlyTarget, hitTeammates, pierce, guided,
                       curve, curveId, height, fixHeight, Optional(gunBarrel), multiShot, multiShotCount,
                       multiShotInterval, multiShotUntilSkillEnd, Optional(alertPrefab), fireDelayAfterAlert, fxParams,
                       soundParam, events)

    Node* GetPrefab() const override { return prefab; }
    // The binding outlasts a later `CopyFrom` onto this record, even if that brings in another
    // prefab.
    void SetObjPool(GoPool* pool) override { objPool = pool; }
    Node* GetAlertPrefab() const override { return alertPrefab; }
    void SetAlertPool(GoPool* pool) override { alertPool = pool; }

    // Copies what is authored; pools and compiled flags stay this record's own.
    void CopyFrom(const MissileParam& src);
};

}  // namespace Ostrevan::Ingame::Setting
