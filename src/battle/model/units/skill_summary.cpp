/*
 * Boils a unit's skill list down to a few numbers and flags. Init starts from the initial values,
 * widens the teammate reach by the target-update rules, reads the skills, and at the end lifts
 * both distances to at least the padded body radius. That order matters, since the stop distance
 * is taken from the attack reach already settled.
 */
#include "battle/model/units/skill_summary.h"

#include "battle/setup/records/model_event_param.h"

namespace Ostrevan::Ingame::Model {

using Setting::SkillData;

namespace {

constexpr float kBodyPadding = 0.01f;
// A unit stops a little inside its reach, so that a small move of its target does not start the chase again.
constexpr float kStopDistRatio = 0.9f;

}  // namespace

void SkillSummary::Init(const std::vector<SkillData>* skillData,
                        const std::vector<Setting::TargetUpdateParam>* targetUpdateParams, float bodyRadius) {
    // The teammate reach can only grow while reading, so values from an earlier use must go first.
    Reset();
    if (targetUpdateParams) {
        for (const Setting::TargetUpdateParam& param : *targetUpdateParams) ReadTeammateReach(param.targetingData);
    }
    const bool hasSkills = skillData && !skillData->empty();
    if (hasSkills) ReadSkills(*skillData);

    const float paddedRadius = bodyRadius + kBodyPadding;
    minNormalAtkDistEnd = std::max(minNormalAtkDistEnd, paddedRadius);
    // With attack reaches 3 and 5 and radius 0.5, the reach is 3 and the stop 2.7. With radius 2.9
    // the stop is 2.91, the padded radius.
    toTargetMoveStopDist = std::max(hasSkills ? kStopDistRatio * minNormalAtkDistEnd : MinSkillDist, paddedRadius);
}

void SkillSummary::ReadSkills(const std::vector<SkillData>& skillData) {
    const SkillData* defaultSkill = nullptr;
    const SkillData* fallback = nullptr;
    for (int index = 0; index < std::ssize(skillData); ++index) {
        const SkillData& skill = skillData[index];
        // A used-up skill adds nothing, but index still counts it, so stored indices fit the full
        // list.
        if (skill.countOn && skill.count == 0) continue;

        const Setting::TargetingData& rule = skill.targetingData;
        hasPassiveSkills |= skill.passiveSkill;
        hasSkillToObstacles |= rule.canToObstacles;
        hasSkillToAirUnits |= rule.canToAirUnits;
        if (skill.wyvelButtonSkill) wyvelButtonSkillIndex = index;
        ReadTeammateReach(rule);
        if (!skill.normalAtk) {
            // The lowest priority value wins, and the earlier skill on a tie.
            if (!fallback || skill.priority < fallback->priority) fallback = &skill;
            continue;
        }

        hasAtkToObstacles |= rule.canToObstacles;
        hasAtkToAirUnits |= rule.canToAirUnits;
        // The first normal attack replaces the initial 0.1, which would otherwise win every
        // minimum.
        minNormalAtkDistEnd = defaultSkill ? std::min(minNormalAtkDistEnd, rule.distEnd) : rule.distEnd;
        if (!defaultSkill || skill.priority < defaultSkill->priority) {
            defaultSkill = &skill;
            defaultSkillIndex = index;
        }
    }

    // Without a normal attack the fallback sets these two flags, while defaultSkillIndex stays -1.
    if (const SkillData* skill = defaultSkill ? defaultSkill : fallback) {
        defaultTargetingIsForMissile = skill->targetingData.forMissileAttack;
        defaultTargetingWithoutLOS = skill->targetingData.withoutLOS;
    }
}

void SkillSummary::ReadTeammateReach(const Setting::TargetingData& rule) {
    // A rule that aims at teammates.
    if (rule.toMinHpRatioTeammate || rule.onlyToFriendlyLeaderOrBoss)
        maxDistEndToTeammates = std::max(maxDistEndToTeammates, rule.distEnd);
}

void SkillSummary::CopyFrom(const SkillSummary* src) {
    // Assigning the whole object overwrites its pool part too, so that part is saved here and put
    // back afterwards.
    const Pooled<SkillSummary> membership = *this;
    *this = src ? *src : SkillSummary();
    static_cast<Pooled<SkillSummary>&>(*this) = membership;
}

SkillSummary* SkillSummaryMngr::Make(const std::vector<SkillData>* skillData,
                                     const std::vector<Setting::TargetUpdateParam>* targetUpdateParams,
                                     float bodyRadius) {
    SkillSummary* summary = SkillSummary::Make(_pool);
    summary->Init(skillData, targetUpdateParams, bodyRadius);
    return summary;
}

SkillSummary* SkillSummaryMngr::MakeClone(const SkillSummary* src) {
    SkillSummary* summary = SkillSummary::Make(_pool);
    summary->CopyFrom(src);
    return summary;
}

}  // namespace Ostrevan::Ingame::Model
