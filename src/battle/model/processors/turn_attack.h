#pragma once

#include <cstdint>
#include <optional>

#include "battle/model/processors/pooled_processor.h"
#include "battle/model/processors/turn_attack_bat.h"
#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::Model {

// A spinning attack. Each physics step moves the body and its bat; the next count pass hits whoever stood in the
// area that the bat swept, each unit once unless the attack may hit again.
class TurnAttack final : public PooledProcessor<TurnAttack> {
public:
    static constexpr uint64_t UnhitMask = UnitFlag::State_NoDirectHit | UnitFlag::Inborn_NoHit;

    // How long the body takes for its authored turns and then on to the end angle.
    static float GetTurnDuration(const Setting::TurnAtkParam& param, float initAngle, float rotSpeed);

    void SetUnit(Unit* unit, const Setting::TurnAtkParam* turnAtkParam, BuffIdMaker& buffIdMaker);

    ActionType GetActionType() const override { return ActionType::TurnAttack; }
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;

private:
    static constexpr float FloatToler = 1e-4f;

    void OnStopped(Unit& unit) override;
    void Release() override;

    void PlanMotion();
    bool IsIgnoredUnit(const Unit* unit) const;
    template <class Test>
    void DealToCandidates(Test isHit);
    void ImpactBatArea();
    void ImpactBatLine();
    void Deal(Unit* unit);

    const Setting::TurnAtkParam* _turnAtkParam = nullptr;
    int64_t _buffIdMin = 0;
    TurnAttackBat _bat;
    HistoryRecorder* _hitRecorder = nullptr;  // Null when the attack may hit again.
    bool _on = false;
    float _restTime = 0;
    bool _hasRot = false;
    std::optional<Vec3> _dirXZNorm;    // The body's slide.
    std::optional<Vec3> _initLookDir;  // Where the body snaps to in the first step.
};

}  // namespace Ostrevan::Ingame::Model
