/*
 * Keeps the results of one reading of a unit's skills as plain values, so later changes to the
 * skill records do not show until Init runs again. Summaries come from the manager's pool, filled
 * from skill data or from another summary, and go back with Destroy.
 */
#pragma once

#include <vector>

#include "battle/model/common/pooled.h"

namespace Ostrevan::Ingame::Setting {
struct SkillData;
struct TargetingData;
struct TargetUpdateParam;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::Model {

// The few facts about a unit's skills that targeting, movement and the AI ask for every step.
class SkillSummary : public Pooled<SkillSummary> {
public:
    static constexpr float MinSkillDist = 0.1f;

    // Stays -1 when no usable normal attack exists, even if another skill sets the targeting flags
    // below.
    int defaultSkillIndex = -1;
    // The last usable match in the list wins.
    int wyvelButtonSkillIndex = -1;
    bool defaultTargetingIsForMissile = false;
    bool defaultTargetingWithoutLOS = false;
    bool hasSkillToObstacles = false;
    bool hasSkillToAirUnits = false;
    bool hasAtkToObstacles = false;
    bool hasAtkToAirUnits = false;
    // The shortest reach among the normal attacks, not the longest; Init keeps it above the body
    // radius.
    float minNormalAtkDistEnd = MinSkillDist;
    float toTargetMoveStopDist = MinSkillDist;
    float maxDistEndToTeammates = MinSkillDist;
    bool hasPassiveSkills = false;

    void Init(const std::vector<Setting::SkillData>* skillData,
              const std::vector<Setting::TargetUpdateParam>* targetUpdateParams, float bodyRadius);
    // Without a source, the initial values.
    void CopyFrom(const SkillSummary* src);
    void Reset() { CopyFrom(nullptr); }
    void Destroy() { ReturnToPool(); }

private:
    void ReadSkills(const std::vector<Setting::SkillData>& skillData);
    void ReadTeammateReach(const Setting::TargetingData& rule);
};

// The pool of skill summaries.
class SkillSummaryMngr {
public:
    SkillSummary* Make(const std::vector<Setting::SkillData>* skillData,
                       const std::vector<Setting::TargetUpdateParam>* targetUpdateParams, float bodyRadius);
    SkillSummary* MakeClone(const SkillSummary* src);

private:
    LinkedListNodePool<SkillSummary> _pool;
};

}  // namespace Ostrevan::Ingame::Model
