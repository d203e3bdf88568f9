/*
 * Finds one effect parameter by its position and overwrites a single value in it. The getters form
 * a chain, from the unit's parameters to a list element and on to an impact or a rotation within
 * it, and a null at one stage is handed on as null. The setters test the end of that chain and do
 * nothing when it is null, which lets callers apply a change without first checking that the unit
 * has the element. Values arrive as floats, and those that are whole numbers are rounded on the
 * way in.
 */
#include "battle/model/stats/skill_event_param_writer.h"

namespace Ostrevan::Ingame::Model {

using namespace Setting;

namespace {

// Shared by the five impact getters, whose parameter types all convert to ImpactData; a failed
// first lookup arrives here as null and goes out as null.
ImpactParam* ImpactOf(ImpactData* data, int impactElem) {
    return data ? SkillEventParamWriter::GetParam(data->impacts, impactElem) : nullptr;
}

int Rounded(float value) {
    // Adds a half before the conversion so that a value such as 2.9999 gives 3 and not 2; 2.4
    // becomes 2.9 and gives 2.
    return ToInt(value + 0.5f);
}

}  // namespace

// This getter and the seven after it differ only in the list they read, and a unit without
// parameters gives null.
AlertParam* SkillEventParamWriter::GetAlertParam(Params* p, int elem) {
    return p ? GetParam(p->alertParams, elem) : nullptr;
}

DealParam* SkillEventParamWriter::GetDealParam(Params* p, int elem) {
    return p ? GetParam(p->dealParams, elem) : nullptr;
}

DestroyTrapParam* SkillEventParamWriter::GetDestroyTrapParam(Params* p, int elem) {
    return p ? GetParam(p->destroyTrapParams, elem) : nullptr;
}

LeapAtkParam* SkillEventParamWriter::GetLeapAtkParam(Params* p, int elem) {
    return p ? GetParam(p->leapAtkParams, elem) : nullptr;
}

MissileParam* SkillEventParamWriter::GetMissileParam(Params* p, int elem) {
    return p ? GetParam(p->missileParams, elem) : nullptr;
}

RushParam* SkillEventParamWriter::GetRushParam(Params* p, int elem) {
    return p ? GetParam(p->rushParams, elem) : nullptr;
}

SummonUnitParam* SkillEventParamWriter::GetSummonUnitParam(Params* p, int elem) {
    return p ? GetParam(p->summonUnitParams, elem) : nullptr;
}

ZoneParam* SkillEventParamWriter::GetZoneParam(Params* p, int elem) {
    return p ? GetParam(p->zoneParams, elem) : nullptr;
}

// The first position picks the deal and the second an impact within it; the other impact getters
// work alike.
ImpactParam* SkillEventParamWriter::GetDealImpactParam(Params* p, int elem, int impactElem) {
    return ImpactOf(GetDealParam(p, elem), impactElem);
}

ImpactParam* SkillEventParamWriter::GetLeapAtkImpactParam(Params* p, int elem, int impactElem) {
    return ImpactOf(GetLeapAtkParam(p, elem), impactElem);
}

ImpactParam* SkillEventParamWriter::GetMissileImpactParam(Params* p, int elem, int impactElem) {
    return ImpactOf(GetMissileParam(p, elem), impactElem);
}

ImpactParam* SkillEventParamWriter::GetRushImpactParam(Params* p, int elem, int impactElem) {
    return ImpactOf(GetRushParam(p, elem), impactElem);
}

ImpactParam* SkillEventParamWriter::GetZoneImpactParam(Params* p, int elem, int impactElem) {
    return ImpactOf(GetZoneParam(p, elem), impactElem);
}

ZoneParam::Rotate* SkillEventParamWriter::GetZoneRotateParam(Params* p, int elem, int rotateElem) {
    ZoneParam* zone = GetZoneParam(p, elem);
    // Rotations belong to the zone itself and not to its impact data, so ImpactOf cannot serve and
    // the zone is tested here.
    return zone ? GetParam(zone->rotates, rotateElem) : nullptr;
}

void SkillEventParamWriter::SetImpactValue(ImpactParam* impact, float v) {
    if (impact) impact->value = v;
}

void SkillEventParamWriter::SetImpactDuration(ImpactParam* impact, float v) {
    if (!impact) return;
    impact->duration = v;
    // The effects shown for an impact keep durations of their own; without this they would run for
    // the old time after the impact's length changed.
    for (FxParam& fx : impact->fxParams) fx.duration = v;
}

void SkillEventParamWriter::SetDealImpactValue(Params* p, int elem, int impactElem, float v) {
    SetImpactValue(GetDealImpactParam(p, elem, impactElem), v);
}

// Goes through SetImpactDuration, so the attached effects follow; the value setters leave them
// alone.
void SkillEventParamWriter::SetDealImpactDuration(Params* p, int elem, int impactElem, float v) {
    SetImpactDuration(GetDealImpactParam(p, elem, impactElem), v);
}

void SkillEventParamWriter::SetLeapAtkImpactValue(Params* p, int elem, int impactElem, float v) {
    SetImpactValue(GetLeapAtkImpactParam(p, elem, impactElem), v);
}

void SkillEventParamWriter::SetMissileImpactValue(Params* p, int elem, int impactElem, float v) {
    SetImpactValue(GetMissileImpactParam(p, elem, impactElem), v);
}

void SkillEventParamWriter::SetRushImpactValue(Params* p, int elem, int impactElem, float v) {
    SetImpactValue(GetRushImpactParam(p, elem, impactElem), v);
}

void SkillEventParamWriter::SetZoneImpactValue(Params* p, int elem, int impactElem, float v) {
    SetImpactValue(GetZoneImpactParam(p, elem, impactElem), v);
}

void SkillEventParamWriter::SetZoneImpactDuration(Params* p, int elem, int impactElem, float v) {
    SetImpactDuration(GetZoneImpactParam(p, elem, impactElem), v);
}

// Takes no position: every summon of the unit gets the same rounded level.
void SkillEventParamWriter::SetSummonUnitLevel(Params* p, float v) {
    if (!p) return;
    for (SummonUnitParam& summon : p->summonUnitParams) summon.unitLevel = Rounded(v);
}

// Minimum and maximum are written separately and not compared, so a caller that moves the range
// has to set both.
void SkillEventParamWriter::SetSummonUnitCountMin(Params* p, int elem, float v) {
    if (SummonUnitParam* param = GetSummonUnitParam(p, elem)) param->countMin = Rounded(v);
}

void SkillEventParamWriter::SetSummonUnitCountMax(Params* p, int elem, float v) {
    if (SummonUnitParam* param = GetSummonUnitParam(p, elem)) param->countMax = Rounded(v);
}

// Stored as it comes, since rounding would destroy a fraction such as 0.5.
void SkillEventParamWriter::SetSummonUnitMaxHpRatio(Params* p, int elem, float v) {
    if (SummonUnitParam* param = GetSummonUnitParam(p, elem)) param->maxHpRatio = v;
}

// Changes how long the zone itself lasts; the durations of its impacts are set by
// SetZoneImpactDuration.
void SkillEventParamWriter::SetZoneDuration(Params* p, int elem, float v) {
    if (ZoneParam* param = GetZoneParam(p, elem)) param->duration = v;
}

void SkillEventParamWriter::SetZoneEscalatorSpeed(Params* p, int elem, float v) {
    if (ZoneParam* param = GetZoneParam(p, elem)) param->escalatorSpeed = v;
}

void SkillEventParamWriter::SetZoneMineTime(Params* p, int elem, float v) {
    if (ZoneParam* param = GetZoneParam(p, elem)) param->mineTime = v;
}

void SkillEventParamWriter::SetZoneMineCoolTime(Params* p, int elem, float v) {
    if (ZoneParam* param = GetZoneParam(p, elem)) param->mineCoolTime = v;
}

void SkillEventParamWriter::SetMissileMultiShotCount(Params* p, int elem, float v) {
    // A number of shots, hence rounded, while the interval between them below keeps its fraction.
    if (MissileParam* param = GetMissileParam(p, elem)) param->multiShotCount = Rounded(v);
}

void SkillEventParamWriter::SetMissileMultiShotInterval(Params* p, int elem, float v) {
    if (MissileParam* param = GetMissileParam(p, elem)) param->multiShotInterval = v;
}

void SkillEventParamWriter::SetMissileFireDelayAfterAlert(Params* p, int elem, float v) {
    if (MissileParam* param = GetMissileParam(p, elem)) param->fireDelayAfterAlert = v;
}

void SkillEventParamWriter::SetMissileSpeed(Params* p, int elem, float v) {
    if (MissileParam* param = GetMissileParam(p, elem)) param->speed = v;
}

// AttackRangeSpec records this same field, and its InitParam puts the recorded value back, so a
// change written before that call on the same parameters is lost.
void SkillEventParamWriter::SetMissileDuration(Params* p, int elem, float v) {
    if (MissileParam* param = GetMissileParam(p, elem)) param->duration = v;
}

void SkillEventParamWriter::SetLeapAtkHeight(Params* p, int elem, float v) {
    if (LeapAtkParam* param = GetLeapAtkParam(p, elem)) param->height = v;
}

void SkillEventParamWriter::SetAlertDuration(Params* p, int elem, float v) {
    if (AlertParam* param = GetAlertParam(p, elem)) param->duration = v;
}

void SkillEventParamWriter::SetDestroyTrapChance(Params* p, int elem, float v) {
    if (DestroyTrapParam* param = GetDestroyTrapParam(p, elem)) param->chance = v;
}

void SkillEventParamWriter::SetZoneRotateDuration(Params* p, int elem, int rotateElem, float v) {
    // Needs both the zone and the rotation to be found; otherwise nothing is written.
    if (ZoneParam::Rotate* rotate = GetZoneRotateParam(p, elem, rotateElem)) rotate->duration = v;
}

// Casting and action speed belong to the skill and not to an effect parameter, so there is no
// position to look up and only the entry is tested for null.
void SkillEventParamWriter::SetCastingSpeed(SkillData* skillData, float v) {
    if (skillData) skillData->castingSpeed = v;
}

void SkillEventParamWriter::SetActionSpeed(SkillData* skillData, float v) {
    if (skillData) skillData->actionSpeed = v;
}

}  // namespace Ostrevan::Ingame::Model
