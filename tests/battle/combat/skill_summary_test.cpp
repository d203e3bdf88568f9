/*
 * Checks how a list of skills is boiled down to a few figures: the default skill, the reach of the
 * normal attacks and the distance at which a unit stops before its target. The first test reads
 * them through a clone, so the copy must carry them too; the second gives a list without a normal
 * attack, where the fallbacks show.
 */
#include "battle/model/units/skill_summary.h"

#include <gtest/gtest.h>

#include "battle/setup/records/model_event_param.h"

namespace Ostrevan::Ingame::Model {

namespace {

using Setting::SkillData;

SkillData MakeSkill(bool normalAtk, int priority, float reach) {
    SkillData skill;
    skill.normalAtk = normalAtk;
    skill.priority = priority;
    skill.targetingData.distEnd = reach;
    return skill;
}

TEST(SkillSummary, TheDefaultIsTheHumblestAttackAndTheReachTheShortest) {
    std::vector skills{MakeSkill(true, 2, 1.5f), MakeSkill(true, 1, 3), MakeSkill(false, 0, 9),
                       MakeSkill(true, 0, 0.2f)};
    skills[1].targetingData.forMissileAttack = true;
    skills[2].targetingData.canToAirUnits = true;
    skills[2].targetingData.toMinHpRatioTeammate = true;
    skills[3].countOn = true;  // With no uses, it does not count.

    SkillSummaryMngr mngr;
    const SkillSummary& summary = *mngr.MakeClone(mngr.Make(&skills, nullptr, 0.5f));
    // Skill 3, with priority 0 and reach 0.2, would win here and in the reach below if it counted.
    // Of the attacks left, skill 1 has the lowest priority and skill 0 the shortest reach.
    EXPECT_EQ(summary.defaultSkillIndex, 1);
    EXPECT_TRUE(summary.defaultTargetingIsForMissile);
    EXPECT_FLOAT_EQ(summary.minNormalAtkDistEnd, 1.5f);
    EXPECT_FLOAT_EQ(summary.toTargetMoveStopDist, 1.35f);
    EXPECT_FLOAT_EQ(summary.maxDistEndToTeammates, 9);
    EXPECT_TRUE(summary.hasSkillToAirUnits);
    // Skill 2 can hit air units but is no normal attack, so the two flags differ.
    EXPECT_FALSE(summary.hasAtkToAirUnits);
}

TEST(SkillSummary, WithoutAnAttackTheBodySetsTheReachAndASkillTheSight) {
    std::vector skills{MakeSkill(false, 5, 4), MakeSkill(false, 3, 4)};
    skills[1].targetingData.withoutLOS = true;

    SkillSummaryMngr mngr;
    const SkillSummary& summary = *mngr.Make(&skills, nullptr, 0.5f);
    EXPECT_EQ(summary.defaultSkillIndex, -1);
    // Taken from skill 1, whose priority 3 is the lower, although no index names it as the
    // default.
    EXPECT_TRUE(summary.defaultTargetingWithoutLOS);
    // The body's 0.5 plus a margin of 0.01; the skills' reach of 4 plays no part.
    EXPECT_FLOAT_EQ(summary.minNormalAtkDistEnd, 0.51f);
    EXPECT_FLOAT_EQ(summary.toTargetMoveStopDist, 0.51f);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
