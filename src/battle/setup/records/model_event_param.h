#pragma once

#include <memory>
#include <vector>

#include "battle/setup/records/missile_param.h"
#include "battle/setup/records/skill_data.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/setup/records/unit_prefab.h"
#include "battle/setup/records/zone_param.h"

namespace Ostrevan::Ingame::Setting {

// A jump to the target; it has nothing to tune.
struct WarpParam {
    OSV_FIELDS()
};

// A short step forward (or back, at a negative speed).
struct MoveFrontRearParam {
    float speed = 0;
    float duration = 0;
    bool hasStopDistToTarget = false;
    float stopDistToTarget = 0;

    OSV_FIELDS(speed, duration, hasStopDistToTarget, stopDistToTarget)
};

// A warning drawn on the ground before a hit.
struct AlertParam final : IHasAlertPrefab {
    Handle<Node> prefab;
    Vec3 offset{0};
    float duration = 0;
    ImpactAreaParam impactArea;
    bool followTarget = false;
    Handle<GoPool> objPool;  // bound at run time

    OSV_FIELDS(Optional(prefab), offset, duration, impactArea, followTarget)

    Node* GetAlertPrefab() const override { return prefab; }
    void SetAlertPool(GoPool* pool) override { objPool = pool; }
};

// A change of target in the middle of a skill.
struct TargetUpdateParam {
    bool toValidTarget = true;
    bool toNewTarget = false;
    bool retargeting = false;
    bool lookAtTarget = false;
    TargetingData targetingData;

    OSV_FIELDS(toValidTarget, toNewTarget, retargeting, lookAtTarget, targetingData)
};

// A wall of tiles raised for a while.
struct TileUpDownParam final : IHasPrefab2 {
    float width = 0;
    float length = 0;
    bool atCasterPos = false;
    Handle<Node> startPrefab;
    Handle<Node> endPrefab;
    float duration = 0;
    float applyTime = 0;
    float releaseTime = 0;
    float destroyTime = 0;
    Handle<GoPool> startObjPool;  // bound at run time
    Handle<GoPool> endObjPool;    // bound at run time

    OSV_FIELDS(width, length, atCasterPos, Optional(startPrefab), Optional(endPrefab), duration, applyTime, releaseTime,
               destroyTime)

    Node* GetPrefab1() const override { return startPrefab; }
    Node* GetPrefab2() const override { return endPrefab; }
    void SetObjPool1(GoPool* pool) override { startObjPool = pool; }
    void SetObjPool2(GoPool* pool) override { endObjPool = pool; }
};

// Keeps facing the target for a while.
struct LookingTargetParam {
    float duration = 0;

    OSV_FIELDS(duration)
};

// A chance to destroy the trap that was hit.
struct DestroyTrapParam {
    float chance = 0;
    std::vector<FxParam> fxParams;

    OSV_FIELDS(chance, fxParams)
};

// Turns the camera to a node for a while.
struct CameraFollowParam {
    Handle<Node> target;
    float duration = 0;
    bool damping = false;

    OSV_FIELDS(Optional(target), duration, damping)
};

// Units that a skill calls onto the field.
struct SummonUnitParam {
    WeightedUnitPrefab units;
    int unitLevel = 0;
    float maxHpRatio = 0;
    int countMin = 0;
    int countMax = 0;
    float interval = 0;
    bool nearLeader = false;
    bool nearTarget = false;
    bool offsetToTarget = false;
    Vec3 offset{0};
    float radius = 0;

    OSV_FIELDS(units, unitLevel, maxHpRatio, countMin, countMax, interval, nearLeader, nearTarget, offsetToTarget,
               offset, radius)

    // The pick state of this unit instance; none until the side has resolved the unit's resources.
    UnitModelId* GetModelId() const { return _modelId.get(); }
    void SetModelId(std::shared_ptr<UnitModelId> modelId) { _modelId = std::move(modelId); }

private:
    std::shared_ptr<UnitModelId> _modelId;  // shared with this record's copy in a rune's merged list
};

// The parameters of a unit's clip events that change the battle. An event carries an element number into its list.
struct ModelEventParam {
    std::vector<CameraFollowParam> camFollowParams;
    std::vector<DealParam> dealParams;
    std::vector<DestroyTrapParam> destroyTrapParams;
    std::vector<LeapAtkParam> leapAtkParams;
    std::vector<LookingTargetParam> lookingTargetParams;
    std::vector<MissileParam> missileParams;
    std::vector<MoveFrontRearParam> moveFrontRearParams;
    std::vector<RushParam> rushParams;
    std::vector<AlertParam> alertParams;
    std::vector<SummonUnitParam> summonUnitParams;
    std::vector<TargetUpdateParam> targetUpdateParams;
    std::vector<TileUpDownParam> tileUpDownParams;
    std::vector<TurnAtkParam> turnAtkParams;
    std::vector<WarpParam> warpParams;
    std::vector<ZoneParam> zoneParams;

    OSV_FIELDS(camFollowParams, dealParams, destroyTrapParams, leapAtkParams, lookingTargetParams, missileParams,
               moveFrontRearParams, rushParams, alertParams, summonUnitParams, targetUpdateParams, tileUpDownParams,
               turnAtkParams, warpParams, zoneParams)

    // Each logs and answers none for a number outside its list.
    CameraFollowParam* GetCameraFollowParam(int paramElem);
    DealParam* GetDealParam(int paramElem);
    DestroyTrapParam* GetDestroyTrapParam(int paramElem);
    LeapAtkParam* GetLeapAtkParam(int paramElem);
    LookingTargetParam* GetLookingTargetParam(int paramElem);
    MissileParam* GetMissileParam(int paramElem);
    MoveFrontRearParam* GetMoveFrontRearParam(int paramElem);
    RushParam* GetRushParam(int paramElem);
    AlertParam* GetAlertParam(int paramElem);
    SummonUnitParam* GetSummonUnitParam(int paramElem);
    TargetUpdateParam* GetTargetUpdateParam(int paramElem);
    TileUpDownParam* GetTileUpDownParam(int paramElem);
    TurnAtkParam* GetTurnAtkParam(int paramElem);
    WarpParam* GetWarpParam(int paramElem);
    ZoneParam* GetZoneParam(int paramElem);
};

}  // namespace Ostrevan::Ingame::Setting
