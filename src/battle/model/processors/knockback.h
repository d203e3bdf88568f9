#pragma once

#include "battle/model/processors/flight_processor.h"
#include "battle/model/processors/fx_and_sound.h"
#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::Model {

// Throws a hit unit back. A wall ends the slide but not the fall.
class Knockback final : public PooledProcessor<Knockback, FlightProcessor> {
public:
    static constexpr float MinKnockbackRandomRatio = 1.0f;
    static constexpr float MinDistFromTrap = 0.2f;
    // These are never knocked over the edge of a pit.
    static constexpr uint64_t WallHeightIgnoreMask =
        UnitFlag::Inborn_LeaderOrBoss | UnitFlag::Inborn_Wyvel | UnitFlag::Inborn_AirUnit;

    void SetUnit(Unit* unit, const Vec3& dir, const Setting::ImpactParam* impactParam, int curveId, float height,
                 float duration, float speed, bool hasMinDist, float minDist);
    // Walls do not count while the unit is inside this range, of which a copy is kept.
    void SetIgnoreWallRange(const PosRangeXZ* range);

    ActionType GetActionType() const override { return ActionType::Knockback; }
    bool IsBadView() const override { return !_started; }
    void ResumePhyCtrl() override;
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;

private:
    void OnStopped(Unit& owner) override;
    void Release() override;
    void StartUpToWall(const Arch& arch, const Vec3& dirXZNorm, float speed);
    bool DoesHitWall(bool overAir, Vec3& delta) const;

    PosRangeXZ* _ignoreWallRange = nullptr;
    FxAndSound _fxAndSound;
    bool _started = false;
};

// Starts Knockback.
class KnockbackMngr : ProcessorMngr<Knockback> {
public:
    using ProcessorMngr::ReserveFor;
    // Away from `forcePos`, or along `forceDir` for a unit that stands on it.
    void Start(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forcePos, const Vec3& forceDir,
               UnitId* makerId);
    // Along `forceDir`, at least until the unit is clear of the range.
    void Start(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forceDir,
               const PosRangeXZ* ignoreWallRange);
    static float GetMinKnockbackDist(const Unit* target, const Vec3& forceDir, const PosRangeXZ* range);
};

}  // namespace Ostrevan::Ingame::Model
