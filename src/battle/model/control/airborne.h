#pragma once

#include <optional>

#include "battle/model/processors/flight_processor.h"
#include "battle/model/processors/fx_and_sound.h"
#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::Model {

// A unit thrown into the air by a hit, or lifted off a wall that rose under it.
class Airborne final : public PooledProcessor<Airborne, FlightProcessor> {
public:
    static constexpr float MinAirborneRandomRatio = 1;
    static constexpr float MinDistFromTrap = 0.2f;
    static constexpr uint64_t WallHeightIgnoreMask =
        UnitFlag::Inborn_AirUnit | UnitFlag::Inborn_Wyvel | UnitFlag::Inborn_LeaderOrBoss;

    // A flight as authored, before the unit's resistance shortens it.
    struct Throw {
        const Curve* curve = nullptr;
        float height = 0;
        float duration = 0;
        float speed = 0;
        std::optional<float> minDist;  // Flies at least this far, whatever stands in the way.
    };

    void SetUnit(Unit* unit, const Vec3& dir, const Setting::ImpactParam* impactParam, const Throw& flight);
    // Walls and the ground do not stop the flight while it is inside the rectangle.
    void SetIgnoreWallRange(const Vec3& ignoreWallMin, const Vec3& ignoreWallMax);
    void SetIgnoreWallRange(const PosRangeXZ* ignoreWallRange);

    ActionType GetActionType() const override { return ActionType::Airborne; }
    bool IsBadView() const override { return !_started; }
    void ResumePhyCtrl() override;
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;

protected:
    void OnStopped(Unit& unit) override;
    void Release() override;

private:
    void Launch(const Vec3& dir, const Throw& flight);
    bool DoesHitWall(bool overAir, Vec3& delta);
    Vec3 GetFacing(const Unit& unit) const;
    void DropIgnoreWallRange();

    PosRangeXZ* _ignoreWallRange = nullptr;
    FxAndSound _fxAndSound;
    bool _started = false;
};

// Throws units into the air. One that is dead or still being summoned is left alone.
class AirborneMngr : ProcessorMngr<Airborne> {
public:
    using ProcessorMngr::ReserveFor;
    // Away from the place of the hit, or along its direction when that lies right above or below.
    void Start(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forcePos, const Vec3& forceDir,
               UnitId* makerId);
    // Along a forced direction. The rectangle is not applied: walls stop such a flight like any other.
    void Start(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forceDir,
               const PosRangeXZ* ignoreWallRange);
    // Over a high wall.
    void Start(Unit* target, const Vec3& forceDir, float minDist, const Vec3& ignoreWallMin, const Vec3& ignoreWallMax);

    // How far the target must fly to be clear of the rectangle.
    static float GetMinAirborneDist(const Unit* target, const Vec3& forceDir, const PosRangeXZ* ignoreWallRange);
};

}  // namespace Ostrevan::Ingame::Model
