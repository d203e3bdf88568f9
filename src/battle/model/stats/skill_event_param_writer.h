/*
 * These static functions let a table-driven change reach one number in a unit's effect parameters
 * or in its skill entry. The getters narrow from the whole parameter record to one list entry and,
 * for impacts and rotations, to an entry nested in it. The setters take the same indexes plus a
 * new value, so a caller names a place and a number without walking the lists. The class declares
 * no fields and works on the records passed in.
 */
#pragma once

#include "battle/setup/records/model_event_param.h"
#include "battle/setup/records/skill_data.h"

namespace Ostrevan::Ingame::Model {

// Reaches one number among a unit's effect parameters, by list and element, so that a table row can change it.
// Rows are shared by units of different build: a getter gives null, and a setter does nothing, for what a unit lacks.
class SkillEventParamWriter {
public:
    using Params = Setting::ModelEventParam;

    // With three entries, indexes 0 to 2 give a pointer, while -1 and 3 give null. std::ssize is
    // signed, so the comparison with an int stays a signed one. The pointer leads into the
    // vector's own storage: writing through it changes the record, and growing the vector can
    // leave it dangling.
    template <class T>
    static T* GetParam(std::vector<T>& paramArr, int paramElem) {
        return paramElem >= 0 && paramElem < std::ssize(paramArr) ? &paramArr[paramElem] : nullptr;
    }

    static Setting::AlertParam* GetAlertParam(Params* p, int elem);
    static Setting::DealParam* GetDealParam(Params* p, int elem);
    static Setting::DestroyTrapParam* GetDestroyTrapParam(Params* p, int elem);
    static Setting::LeapAtkParam* GetLeapAtkParam(Params* p, int elem);
    static Setting::MissileParam* GetMissileParam(Params* p, int elem);
    static Setting::RushParam* GetRushParam(Params* p, int elem);
    static Setting::SummonUnitParam* GetSummonUnitParam(Params* p, int elem);
    static Setting::ZoneParam* GetZoneParam(Params* p, int elem);
    // Two indexes are needed from here on: the first picks the entry, the second the impact or
    // rotation within that entry.
    static Setting::ImpactParam* GetDealImpactParam(Params* p, int elem, int impactElem);
    static Setting::ImpactParam* GetLeapAtkImpactParam(Params* p, int elem, int impactElem);
    static Setting::ImpactParam* GetMissileImpactParam(Params* p, int elem, int impactElem);
    static Setting::ImpactParam* GetRushImpactParam(Params* p, int elem, int impactElem);
    static Setting::ImpactParam* GetZoneImpactParam(Params* p, int elem, int impactElem);
    static Setting::ZoneParam::Rotate* GetZoneRotateParam(Params* p, int elem, int rotateElem);

    static void SetImpactValue(Setting::ImpactParam* impact, float v);
    // The impact's effects last as long as it does.
    static void SetImpactDuration(Setting::ImpactParam* impact, float v);
    static void SetDealImpactValue(Params* p, int elem, int impactElem, float v);
    static void SetDealImpactDuration(Params* p, int elem, int impactElem, float v);
    static void SetLeapAtkImpactValue(Params* p, int elem, int impactElem, float v);
    static void SetMissileImpactValue(Params* p, int elem, int impactElem, float v);
    static void SetRushImpactValue(Params* p, int elem, int impactElem, float v);
    static void SetZoneImpactValue(Params* p, int elem, int impactElem, float v);
    static void SetZoneImpactDuration(Params* p, int elem, int impactElem, float v);

    // No element is taken here, so a caller cannot single out one summon entry as it can with the
    // setters below.
    static void SetSummonUnitLevel(Params* p, float v);
    static void SetSummonUnitCountMin(Params* p, int elem, float v);
    static void SetSummonUnitCountMax(Params* p, int elem, float v);
    static void SetSummonUnitMaxHpRatio(Params* p, int elem, float v);
    static void SetZoneDuration(Params* p, int elem, float v);
    static void SetZoneEscalatorSpeed(Params* p, int elem, float v);
    static void SetZoneMineTime(Params* p, int elem, float v);
    static void SetZoneMineCoolTime(Params* p, int elem, float v);
    // Counts come in as floats too, because the value columns of the skill tables are read as
    // floats whatever they change.
    static void SetMissileMultiShotCount(Params* p, int elem, float v);
    static void SetMissileMultiShotInterval(Params* p, int elem, float v);
    static void SetMissileFireDelayAfterAlert(Params* p, int elem, float v);
    static void SetMissileSpeed(Params* p, int elem, float v);
    static void SetMissileDuration(Params* p, int elem, float v);
    static void SetLeapAtkHeight(Params* p, int elem, float v);
    static void SetAlertDuration(Params* p, int elem, float v);
    static void SetDestroyTrapChance(Params* p, int elem, float v);
    static void SetZoneRotateDuration(Params* p, int elem, int rotateElem, float v);
    // The two speeds belong to the skill entry and not to the effect parameters, hence the
    // different first argument.
    static void SetCastingSpeed(Setting::SkillData* skillData, float v);
    static void SetActionSpeed(Setting::SkillData* skillData, float v);
};

}  // namespace Ostrevan::Ingame::Model
