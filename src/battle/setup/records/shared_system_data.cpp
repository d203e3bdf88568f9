/*
 * Registers the shared battle tuning component and works out the values derived from its authored
 * fields, such as inverses, times and a squared distance. `OnCreate` computes them once; after a
 * later edit the getters keep returning the old results until the matching update has run.
 */
#include "battle/setup/records/shared_system_data.h"

#include <algorithm>

#include "engine/math/random.h"

namespace Ostrevan::Ingame::Setting {

namespace {

constexpr float kMinDivisor = 0.001f;

Handle<SharedSystemData> theInstance;

float DivideOrZero(float value, float divisor) {
    // Negative divisors give 0 as well, so a reversed or empty range yields 0 instead of a huge or
    // infinite number.
    return divisor < kMinDivisor ? 0 : value / divisor;
}

}  // namespace

SharedSystemData* SharedSystemData::instance() {
    return theInstance;
}

void SharedSystemData::OnCreate() {
    // While one component is registered, a later one removes its own node and skips the
    // calculations.
    if (theInstance) {
        Destroy(node());
        return;
    }
    theInstance = this;
    InitCamDistRange();
    InitUserCamAngleData();
    InitMarbleData();
}

void SharedSystemData::UpdateCamDistRange() {
    _camDistRange = camDistMax - camDistMin;
}

void SharedSystemData::UpdateCamDistRangeInv() {
    UpdateCamDistRange();
    _camDistRangeInv = DivideOrZero(1, _camDistRange);
}

float SharedSystemData::GetValidCamDist(float dist) const {
    return dist < camDistMin ? camDistMin : std::min(dist, camDistMax);
}

float SharedSystemData::GetCamDistRatio(float dist) const {
    return Clamp01((dist - camDistMin) * _camDistRangeInv);
}

void SharedSystemData::UpdateUserCamAngleTime() {
    _userCamUpDownAngleTime = DivideOrZero(userCamUpDownAngle, userCamUpDownAngleSpeed);
    _userCamLeftRightAngleTime = DivideOrZero(userCamLeftRightAngle, userCamLeftRightAngleSpeed);
}

void SharedSystemData::InitMarbleData() {
    UpdateMarbleAbsorbSqrDist();
    UpdateMarbleSpreadDuration();
    // Divides by the duration, so it has to follow the call that raises it to at least 0.1.
    UpdateMarbleSpreadDurationInv();
    UpdateMarbleSpreadFunc();
}

void SharedSystemData::UpdateMarbleAbsorbSqrDist() {
    _marbleAbsorbSqrDist = marbleAbsorbDist * marbleAbsorbDist;
}

void SharedSystemData::UpdateMarbleSpreadDuration() {
    marbleSpreadDuration = std::max(marbleSpreadDuration, MarbleSpreadDurationMin);
}

void SharedSystemData::UpdateMarbleSpreadDurationInv() {
    _marbleSpreadDurationInv = 1 / marbleSpreadDuration;
}

void SharedSystemData::UpdateMarbleSpreadFunc() {
    _marbleSpreadFunc = EaseUtil::GetEaseFunc(marbleSpreadEaseType);
}

float SharedSystemData::GetMarbleSpreadDist() const {
    return Random::Range(marbleSpreadDistMin, marbleSpreadDistMax);
}

float SharedSystemData::GetMarblePullDist(float totalElapsedPullTime, float interval) const {
    // At speed 20, a curve value of 0.5 and an interval of 0.1 give a step of 1.
    return marblePullSpeed * marblePullSpeedRatio.Evaluate(totalElapsedPullTime) * interval;
}

}  // namespace Ostrevan::Ingame::Setting
