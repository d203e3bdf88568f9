/*
 * Holds the authored tuning values for battles together with a few values derived from them.
 * Authored fields are public and can be edited at any time, but the private ones follow only when
 * an `Init` or `Update` method runs; `OnCreate` covers them all for the component that becomes the
 * instance. The order is therefore edit, update, read. The camera's distance ratio, the times of
 * its turns and the spreading of orbs rely on these stored results.
 */
#pragma once

#include <vector>

#include "battle/setup/records/bonus_buff.h"
#include "core/ease_util.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::Setting {

class PortalViewData;

// How units that stand on rising tiles are thrown up.
struct TileUpAirborneParam {
    int curveId = 0;
    float height = 0;
    float duration = 0;
    float speed = 0;

    OSV_FIELDS(curveId, height, duration, speed)
};

// The tuning values and shared templates of every battle. One lives in the root scene.
class SharedSystemData : public Component {
public:
    // An orb, and the HP or SP that it gives.
    struct MarblePrefab {
        Handle<Node> prefab;
        int upValue = 0;
        SoundParam moveSound;

        OSV_FIELDS(Optional(prefab), upValue, moveSound)
    };

    // Keeps the inverse of the duration finite and at most 10.
    static constexpr float MarbleSpreadDurationMin = 0.1f;

    std::vector<Curve> curves;  // every `curveId` and `curveIndex` points into this list

    // Camera. Angles are degrees and speeds are per second.
    float camDistMin = 45;
    // Has to exceed `camDistMin` by at least 0.001 for a useful ratio: below that the stored
    // inverse is 0 and every distance maps to ratio 0.
    float camDistMax = 85;
    float camSpeed = 100;
    float camDampingOffDelta = 1;  // the squared distance at which a glide ends
    float camLocalSpeedVertical = 1;
    float camSpeedHorizontal = 650;
    float camSpeedVertical = 60;
    float camStartLeftRightAngle = 54;
    // Steps of 72 and 18 degrees take turns around the circle: 54, 126, 144, and so on to 324,
    // where 72 more gives 36. The first entry equals `camStartLeftRightAngle`.
    std::vector<float> userCamLeftRightAngles = {54, 126, 144, 216, 234, 306, 324, 36};
    float camTiltMaxHeight = 0;
    float camTiltMaxDownAngle = 0;
    float camUpDownAngleMin = 25;
    float camUpDownAngleMax = 40;
    float userCamUpDownAngle = 10;
    float userCamLeftRightAngle = 45;
    // Divides the angle into a turning time: 10 degrees at 40 per second take 0.25 seconds. A
    // speed below 0.001 gives a time of 0.
    float userCamUpDownAngleSpeed = 40;
    float userCamLeftRightAngleSpeed = 180;
    float camLongTapMoveDistMax = 100;
    float camLongTapMoveSpeed = 100;
    Handle<Node> camAngle;  // a label that shows the camera's angles while tuning

    // Marks on the ground.
    float alertPosY = 0.02f;
    // Sits between the alert height of 0.02 and the shadow height of 0.03, so overlapping marks do
    // not share one plane.
    float zonePosY = 0.025f;
    float shadowPosY = 0.03f;
    float minShadowScale = 0.4f;
    float minShadowHeight = 10;
    float moveTrailFxOffDelay = 0.5f;

    float summonGlobalCool = 1;
    bool portalOnlyLeader = false;
    bool leaderAtkOnFollowMode = false;
    float followSpeedScale = 2;

    // The arena's shrinking.
    float mapBlockOffStartDelay = 3;
    float mapBlockOffTimeDiff = 0.15f;
    bool mapBlockOffCamShake = true;
    int mapBlockOffCamShakeCurveIndex = 0;
    float mapBlockOffCamShakePower = 0.2f;
    SoundParam mapBlockOffSound;

    float initDetectRangeForMinionTrapMobs = 0;
    float wyvelSkillDefaultDist = 3.5f;
    Vec3 sceneMissileStartOffset{0.5f, 0.5f, 0};
    float idleTimeAfterCc = 0.2f;
    TileUpAirborneParam tileUpAirborneParam;
    float levitationHeight = 1;
    float levitationUpDuration = 1;
    bool levitationTimeBarForLeader = true;
    bool levitationTimeBarForAllUnits = false;

    // Orbs.
    bool marbleHpUpOnlyForLeader = true;
    std::vector<MarblePrefab> hpMarblePrefabs;
    std::vector<MarblePrefab> spMarblePrefabs;
    // Edits show in `GetMarbleAbsorbSqrDist` after `UpdateMarbleAbsorbSqrDist`; 50 is stored there
    // as 2500.
    float marbleAbsorbDist = 50;
    // A value below 0.1 is overwritten with 0.1 by `UpdateMarbleSpreadDuration`, so the authored
    // number itself can change.
    float marbleSpreadDuration = 0.8f;
    float marbleSpreadDistMin = 0.7f;
    float marbleSpreadDistMax = 1.3f;
    EaseType marbleSpreadEaseType = EaseType::easeOutQuad;
    float marbleWaitDuration = 30;
    float marblePullSpeed = 20;
    // Scales `marblePullSpeed` by how long the pull has lasted; at a value of 1 the orb moves at
    // the full speed.
    Curve marblePullSpeedRatio;

    // Starts with three default entries. A member's initializer cannot use bare parentheses, hence
    // the written-out vector.
    std::vector<BonusBuff> bonusBuff = std::vector<BonusBuff>(3);

    // Shared templates, and the effects that are copied into every unit view.
    Handle<Node> bossRoomWallFx;
    Handle<Node> exclamationMark;
    Handle<Node> switchOnFx;
    Handle<Node> portalOnlyMesh;
    Handle<PortalViewData> portalView;
    FxParam hpMarbleAbsorbFx;
    FxParam spMarbleAbsorbFx;
    FxParam moveTrailFx;
    FxParam airborneLandingFx;
    FxParam hpBonusFx;
    FxParam spBonusFx;
    FxParam levitationDownFx;

    OSV_FIELDS(curves, camDistMin, camDistMax, camSpeed, camDampingOffDelta, camLocalSpeedVertical, camSpeedHorizontal,
               camSpeedVertical, camStartLeftRightAngle, userCamLeftRightAngles, camTiltMaxHeight, camTiltMaxDownAngle,
               camUpDownAngleMin, camUpDownAngleMax, userCamUpDownAngle, userCamLeftRightAngle, userCamUpDownAngleSpeed,
               userCamLeftRightAngleSpeed, camLongTapMoveDistMax, camLongTapMoveSpeed, Optional(camAngle), alertPosY,
               zonePosY, shadowPosY, minShadowScale, minShadowHeight, moveTrailFxOffDelay, summonGlobalCool,
               portalOnlyLeader, leaderAtkOnFollowMode, followSpeedScale, mapBlockOffStartDelay, mapBlockOffTimeDiff,
               mapBlockOffCamShake, mapBlockOffCamShakeCurveIndex, mapBlockOffCamShakePower, mapBlockOffSound,
               initDetectRangeForMinionTrapMobs, wyvelSkillDefaultDist, sceneMissileStartOffset, idleTimeAfterCc,
               tileUpAirborneParam, levitationHeight, levitationUpDuration, levitationTimeBarForLeader,
               levitationTimeBarForAllUnits, marbleHpUpOnlyForLeader, hpMarblePrefabs, spMarblePrefabs,
               marbleAbsorbDist, marbleSpreadDuration, marbleSpreadDistMin, marbleSpreadDistMax, marbleSpreadEaseType,
               marbleWaitDuration, marblePullSpeed, marblePullSpeedRatio, bonusBuff, Optional(bossRoomWallFx),
               Optional(exclamationMark), Optional(switchOnFx), Optional(portalOnlyMesh), Optional(portalView),
               hpMarbleAbsorbFx, spMarbleAbsorbFx, moveTrailFx, airborneLandingFx, hpBonusFx, spBonusFx,
               levitationDownFx)

    static SharedSystemData* instance();

    // The `Init` and `Update` operations recompute derived values after the authored ones have changed.
    void InitCamDistRange() { UpdateCamDistRangeInv(); }
    // Refreshes the span alone, which serves `GetCamDist`; `GetCamDistRatio` needs
    // `UpdateCamDistRangeInv`, which calls this first.
    void UpdateCamDistRange();
    void UpdateCamDistRangeInv();
    // Does not clamp: 0.5 gives 65 with the default limits, and 1.5 gives 105, beyond
    // `camDistMax`.
    float GetCamDist(float ratio) const { return camDistMin + _camDistRange * ratio; }
    float GetValidCamDist(float dist) const;
    // Reverses `GetCamDist` and clamps to the range from 0 to 1, so 65 gives 0.5 and 100 gives 1.
    float GetCamDistRatio(float dist) const;

    void InitUserCamAngleData() { UpdateUserCamAngleTime(); }
    void UpdateUserCamAngleTime();
    float GetUserCamUpDownAngleTime() const { return _userCamUpDownAngleTime; }
    float GetUserCamLeftRightAngleTime() const { return _userCamLeftRightAngleTime; }

    void InitMarbleData();
    void UpdateMarbleAbsorbSqrDist();
    void UpdateMarbleSpreadDuration();
    void UpdateMarbleSpreadDurationInv();
    void UpdateMarbleSpreadFunc();
    float GetMarbleAbsorbSqrDist() const { return _marbleAbsorbSqrDist; }
    float GetMarbleSpreadDuration() const { return marbleSpreadDuration; }
    float GetMarbleSpreadDurationInv() const { return _marbleSpreadDurationInv; }
    // Draws a new random distance at each call, so a caller that needs one orb's distance again
    // has to keep it.
    float GetMarbleSpreadDist() const;
    float GetMarblePullDist(float totalElapsedPullTime, float interval) const;
    EaseUtil::EaseFunc GetMarbleSpreadFunc() const { return _marbleSpreadFunc; }

protected:
    void OnCreate() override;

private:
    float _camDistRange = 0;
    float _camDistRangeInv = 0;
    float _userCamUpDownAngleTime = 0;
    float _userCamLeftRightAngleTime = 0;
    float _marbleAbsorbSqrDist = 0;
    float _marbleSpreadDurationInv = 0;
    // Set by `UpdateMarbleSpreadFunc`, so a new `marbleSpreadEaseType` has no effect on the getter
    // before that call.
    EaseUtil::EaseFunc _marbleSpreadFunc{};
};

}  // namespace Ostrevan::Ingame::Setting
