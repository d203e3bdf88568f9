#pragma once

#include "battle/model/units/unit_id.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
struct SkillData;
struct TargetingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::Model {

// Answers whom a unit aims at and walks to. Without an answer an id is null, a distance is the largest float and
// `hasLOS` is false.
class ITargeting {
public:
    virtual ~ITargeting() = default;

    virtual UnitId* SelectTarget(const Setting::TargetingData* targetingParam, float& distToTarget) = 0;
    virtual bool CanSelectTarget(const Setting::TargetingData* targetingParam) = 0;

    virtual void ClearSkillTargetingData() = 0;
    virtual void SetSkillTargetingData(const Setting::SkillData* skillData) = 0;
    // The current target still fits the running skill's rule.
    virtual bool HasValidSkillTarget() = 0;
    // Handles a skill's target-update event.
    virtual void UpdateTarget(int paramElem) = 0;

    // The nearest enemy that the unit can get to.
    virtual UnitId* GetDetectedMoveTargetId(float& dist, bool& hasLOS) = 0;
    virtual void UpdateCombatOrNot() = 0;
    virtual UnitId* GetClosestEnemyId(float& dist, bool& hasLOS) = 0;
    // Which way units summoned at `myMenPos` first face; not normalised.
    virtual Vec3 GetMyMenInitLookDir(const Vec3& myMenPos) = 0;

    virtual void UpdatePhy(float interval) = 0;
    // Drops what was cached in the last step.
    virtual void CountTimer(float elapsedTime) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Ostrevan::Ingame::Model
