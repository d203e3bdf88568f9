/*
 * Holds the authored values of one skill as plain data, with no logic of its own. A SkillData says
 * when the skill may be picked and how it is cast, and nests one TargetingData for the choice of
 * target. Both structs name their members a second time in OSV_FIELDS, in the order of
 * declaration, so a change of members touches both places.
 */
#pragma once

#include <string>

#include "engine/base/fields.h"

namespace Ostrevan::Ingame::Setting {

// Whom a skill may aim at.
struct TargetingData {
    // A default record has its flags off and a range from 0 to 0.
    float distStart = 0;
    float distEnd = 0;
    bool toMinHpRatioTeammate = false;
    bool onlyToFriendlyLeaderOrBoss = false;
    bool onlyToLeaderOrBoss = false;
    bool canToObstacles = false;
    bool canToAirUnits = false;
    bool withoutLOS = false;
    bool forMissileAttack = false;
    bool needStraightMoveLine = false;
    bool randomTarget = false;
    bool toMostCrowded = false;

    OSV_FIELDS(distStart, distEnd, toMinHpRatioTeammate, onlyToFriendlyLeaderOrBoss, onlyToLeaderOrBoss, canToObstacles,
               canToAirUnits, withoutLOS, forMissileAttack, needStraightMoveLine, randomTarget, toMostCrowded)
};

// One skill of a unit: when it may be chosen and how it is cast. What it does lies in its clips' events.
struct SkillData {
    std::string name;
    int dbSkillIdMin = 0;  // the rows of the skill table that this skill answers for
    int dbSkillIdMax = 0;
    bool wyvelButtonSkill = false;
    int wyvelSkillEvent = 0;
    bool passiveSkill = false;
    int passiveSkillEvent = 0;
    bool passiveSkillOnDamaged = false;
    float passiveSkillOnDamaged_prob = 0;
    bool normalAtk = false;
    int priority = 0;
    int weight = 0;
    float cool = 0;
    bool withoutTarget = false;
    TargetingData targetingData;
    // The one flag that starts on; a skill that should not use it has to turn it off explicitly.
    bool lookAtTarget = true;
    bool canAbsorbHp = false;

    // Pauses after use.
    float noSkillTimeMin = 0;
    float noSkillTimeMax = 0;
    float noNormalAtkTimeMin = 0;
    float noNormalAtkTimeMax = 0;

    // Both speeds start at 1, while the other numbers start at 0.
    float castingSpeed = 1;
    float actionSpeed = 1;

    // Conditions of use.
    bool summonTimeOn = false;
    // Each limit in this group has an On flag, so a value of 0 can be told from a limit that isn't
    // set: hpMin 0 counts as a limit only together with hpMinOn.
    float summonTime = 0;
    bool startTimeOn = false;
    float startTime = 0;
    // Shares startTimeOn with startTime and has no flag of its own.
    float startTimeMax = 0;
    bool endTimeOn = false;
    float endTime = 0;
    bool hpMaxOn = false;
    float hpMax = 0;
    bool hpMinOn = false;
    float hpMin = 0;
    bool countOn = false;
    int count = 0;
    bool onlyByBerserker = false;
    bool onlyByNonBerserker = false;
    bool onlyByZone = false;

    OSV_FIELDS(name, dbSkillIdMin, dbSkillIdMax, wyvelButtonSkill, wyvelSkillEvent, passiveSkill, passiveSkillEvent,
               passiveSkillOnDamaged, passiveSkillOnDamaged_prob, normalAtk, priority, weight, cool, withoutTarget,
               targetingData, lookAtTarget, canAbsorbHp, noSkillTimeMin, noSkillTimeMax, noNormalAtkTimeMin,
               noNormalAtkTimeMax, castingSpeed, actionSpeed, summonTimeOn, summonTime, startTimeOn, startTime,
               startTimeMax, endTimeOn, endTime, hpMaxOn, hpMax, hpMinOn, hpMin, countOn, count, onlyByBerserker,
               onlyByNonBerserker, onlyByZone)
};

}  // namespace Ostrevan::Ingame::Setting
