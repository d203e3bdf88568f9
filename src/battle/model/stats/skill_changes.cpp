/*
 * Translates the change type numbers of three tables into calls on SkillEventParamWriter, one
 * function per table. Each function has its own numbering, so a number means nothing without its
 * table: type 4 sets a summon minimum for cards, a zone duration for traps and a rush impact value
 * for abilities. The literal arguments are zero-based positions, first in the parameter list and
 * then, where there is a second, among that parameter's impacts. The order of elements in a unit's
 * data is therefore part of the contract, and reordering them would send changes elsewhere.
 */
#include "battle/model/stats/skill_changes.h"

#include "battle/model/stats/skill_event_param_writer.h"

namespace Ostrevan::Ingame::Model {

using Writer = SkillEventParamWriter;

void WriteCardSkillChange(int changeType, float v, Setting::SkillData* skillData, Setting::ModelEventParam* p) {
    // Runs of types that walk through the elements of one list.
    if (changeType >= 10 && changeType <= 13) return Writer::SetDealImpactValue(p, changeType - 10, 0, v);
    if (changeType >= 34 && changeType <= 37) return Writer::SetZoneEscalatorSpeed(p, changeType - 34, v);
    // Continues after types 38 and 39, which hold elements 4 and 5: 41 - 35 is element 6, and 49
    // reaches element 14.
    if (changeType >= 41 && changeType <= 49) return Writer::SetDealImpactValue(p, changeType - 35, 0, v);

    // The ranges above have already returned, so a case added here for one of their numbers would
    // never run.
    switch (changeType) {
        case 1: return Writer::SetSummonUnitLevel(p, v);
        case 2: return Writer::SetSummonUnitCountMin(p, 0, v);
        case 3: return Writer::SetSummonUnitCountMax(p, 0, v);
        case 4: return Writer::SetSummonUnitCountMin(p, 1, v);
        case 5: return Writer::SetSummonUnitCountMax(p, 1, v);
        case 6: return Writer::SetZoneDuration(p, 0, v);
        // Zones 1 and 2 only; the same value of zone 0 is type 32, and its second impact is type
        // 50.
        case 8: return Writer::SetZoneImpactValue(p, 1, 0, v);
        case 9: return Writer::SetZoneImpactValue(p, 2, 0, v);
        // Types 14 and 15 set the durations of two impacts of the same deal element.
        case 14: return Writer::SetDealImpactDuration(p, 4, 0, v);
        case 15: return Writer::SetDealImpactDuration(p, 4, 1, v);
        case 16: return Writer::SetMissileImpactValue(p, 4, 0, v);
        case 17: return Writer::SetDestroyTrapChance(p, 0, v);
        case 18: return Writer::SetRushImpactValue(p, 0, 0, v);
        case 19: return Writer::SetLeapAtkImpactValue(p, 0, 0, v);
        case 20: return Writer::SetLeapAtkHeight(p, 0, v);
        case 21: return Writer::SetAlertDuration(p, 0, v);
        // This and the next type write to the skill's entry and do not touch the effect
        // parameters.
        case 22: return Writer::SetCastingSpeed(skillData, v);
        case 23: return Writer::SetActionSpeed(skillData, v);
        case 24: return Writer::SetSummonUnitMaxHpRatio(p, 2, v);
        case 25: return Writer::SetSummonUnitCountMin(p, 3, v);
        case 26: return Writer::SetSummonUnitCountMax(p, 3, v);
        case 27: return Writer::SetDealImpactDuration(p, 6, 0, v);
        case 28: return Writer::SetDealImpactDuration(p, 2, 0, v);
        case 29: return Writer::SetMissileImpactValue(p, 1, 0, v);
        case 30: return Writer::SetMissileMultiShotCount(p, 1, v);
        case 31: return Writer::SetMissileMultiShotInterval(p, 1, v);
        case 32: return Writer::SetZoneImpactValue(p, 0, 0, v);
        case 33: return Writer::SetSummonUnitMaxHpRatio(p, 0, v);
        case 38: return Writer::SetDealImpactValue(p, 4, 0, v);
        case 39: return Writer::SetDealImpactValue(p, 5, 0, v);
        case 40: return Writer::SetDealImpactValue(p, 5, 1, v);
        case 50: return Writer::SetZoneImpactValue(p, 0, 1, v);
        default: return;
    }
}

void WriteTrapSkillChange(int changeType, float v, Setting::SkillData* skillData, Setting::ModelEventParam* p) {
    switch (changeType) {
        case 1: return Writer::SetSummonUnitLevel(p, v);
        case 2: return Writer::SetSummonUnitCountMin(p, 0, v);
        case 3: return Writer::SetSummonUnitCountMax(p, 0, v);
        case 4: return Writer::SetZoneDuration(p, 0, v);
        // The first rotation within the first zone; both positions are fixed.
        case 5: return Writer::SetZoneRotateDuration(p, 0, 0, v);
        case 6: return Writer::SetMissileMultiShotCount(p, 0, v);
        case 7: return Writer::SetMissileMultiShotInterval(p, 0, v);
        case 8: return Writer::SetMissileFireDelayAfterAlert(p, 0, v);
        case 9: return Writer::SetMissileSpeed(p, 0, v);
        // Speed and duration come in pairs, types 9 and 10 for missile 0 and types 11 and 12 for
        // missile 1.
        case 10: return Writer::SetMissileDuration(p, 0, v);
        case 11: return Writer::SetMissileSpeed(p, 1, v);
        case 12: return Writer::SetMissileDuration(p, 1, v);
        case 13: return Writer::SetZoneEscalatorSpeed(p, 0, v);
        case 14: return Writer::SetZoneMineTime(p, 0, v);
        case 15: return Writer::SetZoneMineCoolTime(p, 0, v);
        case 16: return Writer::SetCastingSpeed(skillData, v);
        case 17: return Writer::SetActionSpeed(skillData, v);
        default: return;
    }
}

// Takes no skill entry, so an ability cannot change casting or action speed through here.
void WriteAbilSkillEventParam(Setting::ModelEventParam* p, int changeType, float v) {
    switch (changeType) {
        case 1: return Writer::SetDealImpactValue(p, 0, 0, v);
        case 2: return Writer::SetDealImpactValue(p, 2, 0, v);
        case 3: return Writer::SetMissileImpactValue(p, 0, 0, v);
        case 4: return Writer::SetRushImpactValue(p, 0, 0, v);
        case 5: return Writer::SetZoneImpactValue(p, 0, 0, v);
        case 6: return Writer::SetZoneImpactDuration(p, 0, 0, v);
        // The one type that writes twice: the first two impacts of deal element 0 get the same
        // duration.
        case 7: Writer::SetDealImpactDuration(p, 0, 0, v); return Writer::SetDealImpactDuration(p, 0, 1, v);
        case 8: return Writer::SetDealImpactValue(p, 1, 0, v);
        case 9: return Writer::SetRushImpactValue(p, 0, 2, v);
        case 10: return Writer::SetDealImpactValue(p, 2, 1, v);
        case 11: return Writer::SetMissileImpactValue(p, 0, 2, v);
        case 12: return Writer::SetZoneImpactValue(p, 0, 2, v);
        // Impact 1 comes after impact 2 in the numbering, so the position cannot be worked out
        // from the type.
        case 13: return Writer::SetZoneImpactValue(p, 0, 1, v);
        case 14: return Writer::SetDealImpactValue(p, 0, 1, v);
        case 15: return Writer::SetDealImpactValue(p, 0, 2, v);
        default: return;
    }
}

}  // namespace Ostrevan::Ingame::Model
