/*
 * Carries a thrown unit along an arc, ends its horizontal course at walls and lets it land. The
 * Start overloads choose a direction and a curve and hand them to SetUnit, where Launch scales the
 * arc and sets the simulator going. ResumePhyCtrl then switches the view to the flight, UpdatePhy
 * moves the unit, and CountTimer ends the flight once the simulator has come to rest. The
 * simulator's horizontal direction is shared state: clearing it turns the rest of the flight into
 * a purely vertical one.
 */
#include "battle/model/control/airborne.h"

#include <algorithm>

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

constexpr float kShortestFlight = 0.1f;

}  // namespace

void Airborne::SetUnit(Unit* unit, const Vec3& dir, const Setting::ImpactParam* impactParam, const Throw& flight) {
    _owner = unit;
    _started = false;
    // Launch reads _owner, and the rest time shown on the next line comes from the simulator that
    // it starts, so this order matters.
    Launch(dir, flight);
    unit->GetView()->ShowCC(_simulator.GetRestTime());
    _fxAndSound.Show(unit, impactParam, dir, nullptr);
    AddToOwner();
}

void Airborne::Launch(const Vec3& dir, const Throw& flight) {
    // Resistance cuts height and duration but not speed, so the distance shrinks with the
    // duration. With a resistance of 0.25, a height of 4 becomes 3 and a duration of 2 becomes
    // 1.5; at speed 6 the unit covers 9 instead of 12. MinAirborneRandomRatio is 1, which leaves
    // both random ratios at 1.
    const float keep = 1 - _owner->GetUnitData()->airborneKnockbackRes;
    const float timeRatio = Random::Range(MinAirborneRandomRatio, 1.0f);
    const float heightRatio = Random::Range(MinAirborneRandomRatio, 1.0f);
    Arch arch{flight.curve, keep * heightRatio * flight.height, keep * timeRatio * flight.duration};
    // A resistance of 1 brings the duration to 0, and the minimum distance is divided by it below.
    if (arch.duration < FloatToler) arch.duration = kShortestFlight;
    GetFloorLimit();  // Fixes it while the unit still stands where it started.

    // Without a direction there is nothing to normalize, and the unit goes straight up and down.
    if (GeoMath::IsZero(dir)) return StartFlight(arch, kZero3, 0);
    const Vec3 dirNorm = Normalized(dir);
    // Speed is raised if the authored one would fall short: a minimum of 6 in a duration of 1.5
    // needs 4, so an authored 3 becomes 4 while 5 stays. No wall is tested on this path.
    if (flight.minDist) return StartFlight(arch, dirNorm, std::max(flight.speed, *flight.minDist / arch.duration));

    // Small fry may be thrown over a pit; a leader, boss or mount may not.
    const bool overAir = _owner->IsFlagOn(UnitFlag::Mask_AirMover) || !_owner->IsFlagOn(WallHeightIgnoreMask);
    Vec3 delta = dirNorm * (arch.duration * flight.speed);
    if (DoesHitWall(overAir, delta)) return StartFlightToWall(arch, dirNorm, delta);
    StartFlight(arch, dirNorm, flight.speed);
}

// The displacement goes in as wished and comes back as the wall allows; both callers go on with
// the changed value after a hit.
bool Airborne::DoesHitWall(bool overAir, Vec3& delta) {
    UnitPhy* phy = _owner->GetPhy();
    return ModelHandler::instance()->DoesAirborneHitWall(_owner->GetWorldMask(), overAir, phy->GetRootPos(),
                                                         phy->GetBodyRadius(), phy->DoesNeedKeepInBossRoom(), delta,
                                                         GetFloorLimit());
}

void Airborne::SetIgnoreWallRange(const Vec3& ignoreWallMin, const Vec3& ignoreWallMax) {
    if (!_ignoreWallRange) _ignoreWallRange = ModelHandler::instance()->MakePosRangeXZ();
    _ignoreWallRange->Set(ignoreWallMin.x, ignoreWallMax.x, ignoreWallMin.z, ignoreWallMax.z);
}

// Replaces the old rectangle with a new one, whereas the overload above refills the one it already
// has.
void Airborne::SetIgnoreWallRange(const PosRangeXZ* ignoreWallRange) {
    DropIgnoreWallRange();
    _ignoreWallRange = ModelHandler::instance()->MakePosRangeXZ(ignoreWallRange);
}

void Airborne::DropIgnoreWallRange() {
    // The pointer is cleared as it is handed over, so repeated calls, as in UpdatePhy, destroy the
    // rectangle once.
    if (_ignoreWallRange) std::exchange(_ignoreWallRange, nullptr)->Destroy();
}

Vec3 Airborne::GetFacing(const Unit& unit) const {
    return _simulator.HasDirXZ() ? _simulator.GetDirXZNorm() : unit.GetPhy()->GetRootForwardXZNorm();
}

void Airborne::ResumePhyCtrl() {
    // Only the first call stops the skill and starts the view; _started also tells OnStopped that
    // there is a view state to end.
    if (!_owner || std::exchange(_started, true)) return;
    _owner->GetSkillCtrl()->StopSkill(false, false);
    _owner->GetView()->Airborne(true, GetFacing(*_owner));
    _owner->GetView()->StopMoveTrailFx();
}

void Airborne::UpdatePhy(float interval) {
    if (!_owner) return;
    FaceSlideOnce(-1);
    if (!_simulator.IsOnMove()) return;

    const Vec3 pos = _owner->GetPhy()->GetRootPos();
    Vec3 next = _simulator.SimulateNextPos(pos, interval);
    if (_simulator.HasDirXZ()) {
        // Inside the rectangle the simulated position is taken as it is, without the wall test or
        // FlyOrLand.
        if (_ignoreWallRange && _ignoreWallRange->DoesCover(next.x, next.z)) {
            return _owner->GetPhy()->SetNextRootPos(next, !_simulator.IsOnMove());
        }
        // The first position outside ends the exemption for good: should the unit come back over
        // the rectangle, walls count again.
        DropIgnoreWallRange();
        if (Vec3 delta = next - pos; DoesHitWall(/*overAir=*/true, delta)) {
            next = pos + delta;
            // From here on the unit only rises or falls. A wall met halfway therefore does not cut
            // the flight short in time.
            _simulator.ClearDirXZ();
        }
    }
    FlyOrLand(next);
}

void Airborne::CountTimer(float) {
    Unit* unit = _owner;
    // Keeps waiting only while there is an owner in motion; a flight without an owner is stopped
    // at once. The local pointer keeps the unit at hand for the steps after Stop.
    if (unit && _simulator.IsOnMove()) return;
    Stop();
    if (!unit) return;
    unit->SetNoActionTime(Setting::SharedSystemData::instance()->idleTimeAfterCc);
    ModelHandler::instance()->CheckDeathFall(unit);
}

void Airborne::OnStopped(Unit& unit) {
    if (_started) unit.GetView()->Airborne(false, GetFacing(unit));
}

void Airborne::Release() {
    _fxAndSound.Hide(_owner);
    _simulator.Reset();
    DropIgnoreWallRange();
}

void AirborneMngr::Start(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forcePos,
                         const Vec3& forceDir, UnitId*) {
    if (!target) return;
    const Vec3 away = FlatXZ(target->GetPhy()->GetRootPos() - forcePos);
    Start(target, impactParam, GeoMath::IsZero(away) ? FlatXZ(forceDir) : away, nullptr);
}

void AirborneMngr::Start(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forceDir,
                         const PosRangeXZ*) {
    // All reasons to refuse are checked before Take, so a missing parameter, an unfit target or an
    // unknown curve leaves no processor without a unit.
    if (!impactParam || !CanStartOn(target, UnitFlag::State_NonAlive)) return;
    const Curve* curve = Airborne::FindCurve(impactParam->curveId);
    if (!curve) return;
    Take()->SetUnit(target, forceDir, impactParam,
                    {curve, impactParam->height, impactParam->duration, impactParam->speed, std::nullopt});
}

void AirborneMngr::Start(Unit* target, const Vec3& forceDir, float minDist, const Vec3& ignoreWallMin,
                         const Vec3& ignoreWallMax) {
    if (!CanStartOn(target, UnitFlag::State_NonAlive)) return;
    const Setting::TileUpAirborneParam& lift = Setting::SharedSystemData::instance()->tileUpAirborneParam;
    const Curve* curve = Airborne::FindCurve(lift.curveId);
    if (!curve) return;

    Airborne* airborne = Take();
    airborne->SetUnit(target, forceDir, nullptr, {curve, lift.height, lift.duration, lift.speed, minDist});
    // May follow SetUnit because a flight with a minimum distance looks at no wall during launch;
    // the rectangle matters from the first UpdatePhy on.
    airborne->SetIgnoreWallRange(ignoreWallMin, ignoreWallMax);
}

float AirborneMngr::GetMinAirborneDist(const Unit* target, const Vec3& forceDir, const PosRangeXZ* ignoreWallRange) {
    if (!target || !ignoreWallRange || GeoMath::IsZeroXZ(forceDir)) return 0;
    const Vec3 dir = GeoMath::DirXZ(forceDir);
    const Vec3& pos = target->GetPhy()->GetRootPos();
    const float clearance = target->GetPhy()->GetBodyRadius() + Airborne::MinDistFromTrap;
    // Distance along the flight until one axis clears its side. At x = 1, flying along +x over a
    // rectangle from 0 to 4 with a clearance of 0.7, it is (4.7 - 1) / 1 = 3.7. An axis without
    // movement gives kFloatMax and drops out of the minimum, since leaving by one side is enough.
    const auto distToLeave = [clearance](float from, float step, float min, float max) {
        if (std::abs(step) <= Airborne::FloatToler) return kFloatMax;
        return ((step > 0 ? max + clearance : min - clearance) - from) / step;
    };
    return std::min(distToLeave(pos.x, dir.x, ignoreWallRange->GetMinX(), ignoreWallRange->GetMaxX()),
                    distToLeave(pos.z, dir.z, ignoreWallRange->GetMinZ(), ignoreWallRange->GetMaxZ()));
}

}  // namespace Ostrevan::Ingame::Model
