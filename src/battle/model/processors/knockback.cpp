/*
 * Throws a unit along a height curve and slides it until a wall or the end of the flight.
 * KnockbackMngr::Start screens the target, picks the direction and passes a pooled Knockback to
 * SetUnit, which sets up the simulator that UpdatePhy and CountTimer share. UpdatePhy takes each
 * step from it; once it is no longer on the move, CountTimer stops the action, sets the idle time
 * and checks for a death fall. A range in which walls are ignored has to be set after SetUnit,
 * because it is dropped while there is no owner.
 */
#include "battle/model/processors/knockback.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/geometry/pos_range_xz.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/impact_data.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {
namespace {

// How long a unit that resists fully still staggers.
constexpr float kMinDuration = 0.1f;

// The curve is looked up before a Knockback is taken from the pool, since SetUnit puts the result
// of FindCurve into the arch without a check.
bool CanKnockBack(const Unit* target, const Setting::ImpactParam* impactParam) {
    return impactParam && CanStartOn(target, UnitFlag::State_NonAlive) &&
           FlightProcessor::FindCurve(impactParam->curveId);
}

}  // namespace

void Knockback::SetUnit(Unit* unit, const Vec3& dir, const Setting::ImpactParam* impactParam, int curveId, float height,
                        float duration, float speed, bool hasMinDist, float minDist) {
    // Set before the flight starts, because StartUpToWall and DoesHitWall read the unit from here.
    _owner = unit;
    _started = false;

    // A resistance of 0.25 leaves a force of 0.75, which turns a height of 2 into 1.5 and shortens
    // the duration alike. With MinKnockbackRandomRatio at 1.0 both draws below span 1 to 1 and
    // change nothing.
    const float force = 1.0f - unit->GetUnitData()->airborneKnockbackRes;
    const float heightRatio = Random::Range(MinKnockbackRandomRatio, 1.0f);
    const float durationRatio = Random::Range(MinKnockbackRandomRatio, 1.0f);
    Arch arch{FindCurve(curveId), force * heightRatio * height, force * durationRatio * duration};
    // Full resistance brings the duration to 0, which must not reach the division by it below.
    if (arch.duration < FloatToler) arch.duration = kMinDuration;

    if (hasMinDist) {
        // The speed is raised only when the flight would fall short: 0.5 at speed 4 covers 2, so a
        // minimum of 3 makes it 3 / 0.5 = 6. Walls are not tested here but step by step in
        // UpdatePhy.
        StartFlight(arch, GeoMath::DirXZ(dir), arch.duration * speed < minDist ? minDist / arch.duration : speed);
    } else {
        StartUpToWall(arch, GeoMath::DirXZ(dir), speed);
    }

    unit->GetView()->ShowCC(_simulator.GetRestTime());
    _fxAndSound.Show(unit, impactParam, dir, nullptr);
    AddToOwner();
}

void Knockback::StartUpToWall(const Arch& arch, const Vec3& dirXZNorm, float speed) {
    // Only this test can pass `overAir` as false, for a unit of WallHeightIgnoreMask that is no
    // air mover; the steps in UpdatePhy pass true.
    const bool overAir = _owner->IsFlagOn(UnitFlag::Mask_AirMover) || !_owner->IsFlagOn(WallHeightIgnoreMask);
    Vec3 slide = dirXZNorm * (arch.duration * speed);
    // On a hit the test also cuts `slide` to the part that is free, and the flight is then planned
    // for that length.
    if (DoesHitWall(overAir, slide)) {
        StartFlightToWall(arch, dirXZNorm, slide);
    } else {
        StartFlight(arch, dirXZNorm, speed);
    }
}

bool Knockback::DoesHitWall(bool overAir, Vec3& delta) const {
    UnitPhy* phy = _owner->GetPhy();
    return ModelHandler::instance()->DoesAirborneHitWall(_owner->GetWorldMask(), overAir, phy->GetRootPos(),
                                                         phy->GetBodyRadius(), phy->DoesNeedKeepInBossRoom(), delta,
                                                         GetFloorLimit());
}

void Knockback::SetIgnoreWallRange(const PosRangeXZ* range) {
    if (_ignoreWallRange) _ignoreWallRange->Destroy();
    _ignoreWallRange = range && _owner ? ModelHandler::instance()->MakePosRangeXZ(range) : nullptr;
}

void Knockback::ResumePhyCtrl() {
    Unit* owner = _owner;
    // Only the first call of a knockback gets past this. OnStopped reads the same flag, so the
    // view is reset only if it was set here.
    if (!owner || std::exchange(_started, true)) return;
    if (ISkillCtrl* skillCtrl = owner->GetSkillCtrl()) skillCtrl->StopSkill(false, false);
    owner->GetView()->Knockback(true);
    owner->GetView()->StopMoveTrailFx();
}

void Knockback::UpdatePhy(float interval) {
    if (!_owner) return;
    FaceSlideOnce(-1.0f);
    if (!_simulator.IsOnMove()) return;

    UnitPhy* phy = _owner->GetPhy();
    const Vec3 last = phy->GetRootPos();
    Vec3 next = _simulator.SimulateNextPos(last, interval);
    if (_simulator.HasDirXZ()) {
        // Inside the range the step is taken as it is, with neither the wall test nor FlyOrLand.
        if (_ignoreWallRange && _ignoreWallRange->DoesCover(next.x, next.z)) {
            phy->SetNextRootPos(next, !_simulator.IsOnMove());
            return;
        }
        // The first step that ends outside drops the range for good, so walls count again even if
        // the unit would come back over it.
        SetIgnoreWallRange(nullptr);
        Vec3 delta = next - last;
        if (DoesHitWall(true, delta)) {
            next = last + delta;
            // Only the slide ends. The simulator keeps its height curve, so later steps go on
            // bringing the unit down in place.
            _simulator.ClearDirXZ();
        }
    }
    FlyOrLand(next);
}

void Knockback::CountTimer(float) {
    Unit* owner = _owner;
    if (owner && _simulator.IsOnMove()) return;
    Stop();
    if (!owner) return;
    if (const auto* shared = Setting::SharedSystemData::instance()) owner->SetNoActionTime(shared->idleTimeAfterCc);
    ModelHandler::instance()->CheckDeathFall(owner);
}

void Knockback::OnStopped(Unit& owner) {
    if (_started) owner.GetView()->Knockback(false);
}

void Knockback::Release() {
    _fxAndSound.Hide(_owner);
    _simulator.Reset();
    SetIgnoreWallRange(nullptr);
}

void KnockbackMngr::Start(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forcePos,
                          const Vec3& forceDir, UnitId*) {
    if (!CanKnockBack(target, impactParam)) return;
    const Vec3 away = FlatXZ(target->GetPhy()->GetRootPos() - forcePos);
    // The minimum distance is passed as unused, so this flight may end at a wall from the start.
    Take()->SetUnit(target, GeoMath::IsZero(away) ? FlatXZ(forceDir) : away, impactParam, impactParam->curveId,
                    impactParam->height, impactParam->duration, impactParam->speed, false, Knockback::FloatToler);
}

void KnockbackMngr::Start(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forceDir,
                          const PosRangeXZ* ignoreWallRange) {
    if (!CanKnockBack(target, impactParam)) return;
    Knockback* knockback = Take();
    knockback->SetUnit(target, forceDir, impactParam, impactParam->curveId, impactParam->height, impactParam->duration,
                       impactParam->speed, ignoreWallRange != nullptr,
                       GetMinKnockbackDist(target, forceDir, ignoreWallRange));
    knockback->SetIgnoreWallRange(ignoreWallRange);
}

// Distance along the direction until the body is past one side of the range by MinDistFromTrap.
// With x from 0 to 4, a unit at x = 1, radius 0.5 and direction +x, this is 4 + 0.7 - 1 = 3.7.
float KnockbackMngr::GetMinKnockbackDist(const Unit* target, const Vec3& forceDir, const PosRangeXZ* range) {
    if (!target || !range || GeoMath::IsZeroXZ(forceDir)) return 0.0f;
    const float clearance = target->GetPhy()->GetBodyRadius() + Knockback::MinDistFromTrap;
    const auto distToLeave = [clearance](float pos, float dir, float min, float max) {
        // An axis with no movement never leads out, so the largest float lets the other axis
        // decide.
        if (std::abs(dir) <= Knockback::FloatToler) return kFloatMax;
        return ((dir > 0.0f ? max + clearance : min - clearance) - pos) / dir;
    };
    const Vec3 dir = GeoMath::DirXZ(forceDir);
    const Vec3& pos = target->GetPhy()->GetRootPos();
    // Being clear on one axis is enough, hence the smaller of the two.
    return std::min(distToLeave(pos.x, dir.x, range->GetMinX(), range->GetMaxX()),
                    distToLeave(pos.z, dir.z, range->GetMinZ(), range->GetMaxZ()));
}

}  // namespace Ostrevan::Ingame::Model
