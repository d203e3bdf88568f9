/*
 * Flies a unit along an arch: the start methods fix the floor limit and set up the simulator, and
 * `FlyOrLand` writes each next position to the unit until it reaches the ground.
 */
#include "battle/model/processors/flight_processor.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/shared_system_data.h"

namespace Ostrevan::Ingame::Model {

// An id outside the table, such as -1, or absent shared data gives null.
const Curve* FlightProcessor::FindCurve(int curveId) {
    const Setting::SharedSystemData* shared = Setting::SharedSystemData::instance();
    return shared && curveId >= 0 && curveId < std::ssize(shared->curves) ? &shared->curves[curveId] : nullptr;
}

void FlightProcessor::StartFlight(const Arch& arch, const Vec3& dirXZNorm, float speed) {
    GetFloorLimit();  // Fixes the limit while the unit is still on the floor that it starts from.
    const Vec3& pos = _owner->GetPhy()->GetRootPos();
    // The height counts from the ground, not from the unit: 3 above ground at 2 gives a top of 5,
    // even for a unit at 4.
    const float top = arch.height + ModelHandler::instance()->GetPosY(_owner->GetWorldMask(), pos);
    if (GeoMath::IsZero(dirXZNorm)) {
        _simulator.StartZeroXZMove(pos.y, arch.curve, top, arch.duration);
    } else {
        _simulator.StartMove(pos.y, arch.curve, top, arch.duration, dirXZNorm, speed);
    }
    _needChangeLookDir = true;
}

void FlightProcessor::StartFlightToWall(const Arch& arch, const Vec3& dirXZNorm, const Vec3& freeSlide) {
    // Speed follows from the room left: 6 units in 2 s give 3 per second. Without room the unit
    // flies straight up.
    const float dist = LengthXZ(freeSlide) - MinDistFromWall;
    StartFlight(arch, dist > FloatToler ? dirXZNorm : kZero3, dist / arch.duration);
}

const Setting::FloorInfo* FlightProcessor::GetFloorLimit() const {
    UnitPhy* phy = _owner->GetPhy();
    if (!phy->GetFloorLimit())
        phy->SetFloorLimit(ModelHandler::instance()->GetFloorInfo(_owner->GetWorldMask(), phy->GetRootPos()));
    return phy->GetFloorLimit();
}

void FlightProcessor::FaceSlideOnce(float sign) {
    // The exchange clears the flag even if there is no direction, so later calls do nothing.
    if (std::exchange(_needChangeLookDir, false) && _simulator.HasDirXZ()) {
        _owner->GetPhy()->SetNextRootForwardXZNorm(_simulator.GetDirXZNorm() * sign);
    }
}

void FlightProcessor::FlyOrLand(Vec3 next) {
    const float ground = ModelHandler::instance()->GetPosY(_owner->GetWorldMask(), next);
    if (next.y <= ground) {
        _simulator.Stop();
        next.y = ground;
    }
    _owner->GetPhy()->SetNextRootPos(next, !_simulator.IsOnMove());
}

}  // namespace Ostrevan::Ingame::Model
