#pragma once

#include "battle/model/processors/pooled_processor.h"
#include "battle/model/units/unit_curve_mover.h"

namespace Ostrevan::Ingame::Model {

// An action that carries its unit through the air along an authored height curve.
class FlightProcessor : public UnitProcessor {
public:
    static constexpr float FloatToler = 0.0001f;
    static constexpr float MinDistFromWall = 0.1f;

    // The shared curve of that id, or none.
    static const Curve* FindCurve(int curveId);

protected:
    // The height part of a flight.
    struct Arch {
        const Curve* curve;
        float height;  // Above the floor under the start.
        float duration;
    };

    ~FlightProcessor() = default;

    // Without a direction the unit rises and falls in place.
    void StartFlight(const Arch& arch, const Vec3& dirXZNorm, float speed);
    // For a flight that a wall cuts down to `freeSlide`: comes down just short of that wall.
    void StartFlightToWall(const Arch& arch, const Vec3& dirXZNorm, const Vec3& freeSlide);
    // Blocks higher than the floor that the flight began on stop it.
    const Setting::FloorInfo* GetFloorLimit() const;
    // On the first call of a flight, turns the unit along the slide (sign 1) or against it (sign -1).
    void FaceSlideOnce(float sign);
    // Moves the unit to `next`, or onto the ground there, which ends the flight.
    void FlyOrLand(Vec3 next);

    UnitCurveMover _simulator;

private:
    bool _needChangeLookDir = false;
};

}  // namespace Ostrevan::Ingame::Model
