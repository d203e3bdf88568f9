/*
 * Copies the reach values out of a unit's effect parameters, writes them back, and applies a
 * card's bonus to them. The recorded lists carry no labels: ForEachKind fixes the order of the
 * kinds, the constructor appends one list per kind in that order, and ForEachRecorded steps
 * through the lists in the same order. InitParam and ApplyRune differ only in what they do with
 * each matched pair.
 */
#include "battle/model/stats/attack_range_spec.h"

#include "battle/setup/records/model_event_param.h"
#include "core/tables/card_stat.h"

namespace Ostrevan::Ingame::Model {

using namespace Setting;

namespace {

// One number that makes up a reach, and whether the bonus may lengthen it.
struct Reach {
    // Refers into the parameter itself, so assigning to it changes the unit's data.
    float& value;
    bool canApplyRune;
};

Reach ImpactRadiusOrLength(ImpactData& p) {
    return {p.impactArea.radiusOrLength, p.impactArea.runeToRadiusOrLength};
}
Reach ImpactAngleOrWidth(ImpactData& p) {
    return {p.impactArea.angleOrWidth, p.impactArea.runeToAngleOrWidth};
}
Reach TurnAtkBatLen(TurnAtkParam& p) {
    return {p.batLen, p.runeToBatLen};
}
Reach LeapAtkMaxDist(LeapAtkParam& p) {
    return {p.maxDist, p.runeToMaxDist};
}
Reach RushDuration(RushParam& p) {
    return {p.duration, p.runeToDuration};
}
Reach MissileDuration(MissileParam& p) {
    return {p.duration, p.runeToDuration};
}
Reach TargetingDistEnd(TargetUpdateParam& p) {
    // No flag is read for this kind, so the bonus applies to each targeting distance.
    return {p.targetingData.distEnd, true};
}

// Calls `visit(paramArr, reachOf)` for each kind of value, always in the same order.
template <class Visit>
void ForEachKind(ModelEventParam& p, Visit visit) {
    // The comma fold runs left to right and gives two lists per parameter type: deal radius is
    // list 0, deal angle list 1, turn attack radius list 2, up to zone angle at 11. Bat length
    // follows at 12.
    const auto visitAreas = [&](auto&... paramArrs) {
        ((visit(paramArrs, ImpactRadiusOrLength), visit(paramArrs, ImpactAngleOrWidth)), ...);
    };
    visitAreas(p.dealParams, p.turnAtkParams, p.leapAtkParams, p.rushParams, p.missileParams, p.zoneParams);
    visit(p.turnAtkParams, TurnAtkBatLen);
    visit(p.leapAtkParams, LeapAtkMaxDist);
    visit(p.rushParams, RushDuration);
    visit(p.missileParams, MissileDuration);
    visit(p.targetUpdateParams, TargetingDistEnd);
}

// Calls `visit(reach, recordedValue)`. Two templates can share a unit id and differ in their lists, so only the
// elements that both have are visited.
template <class Visit>
void ForEachRecorded(const std::vector<std::vector<float>>& specs, ModelEventParam* p, Visit visit) {
    if (!p || specs.empty()) return;
    auto specArr = specs.begin();
    ForEachKind(*p, [&](auto& paramArr, auto reachOf) {
        for (size_t i = 0; i < std::min(paramArr.size(), specArr->size()); ++i)
            visit(reachOf(paramArr[i]), (*specArr)[i]);
        // Advances even when a parameter list is empty, because the constructor recorded an empty
        // list for it too; skipping it would pair later kinds with the wrong values.
        ++specArr;
    });
}

}  // namespace

AttackRangeSpec::AttackRangeSpec(ModelEventParam* modelEventParam) {
    if (!modelEventParam) return;
    ForEachKind(*modelEventParam, [this](auto& paramArr, auto reachOf) {
        std::vector<float>& specArr = _specs.emplace_back();
        for (auto& param : paramArr) specArr.push_back(reachOf(param).value);
    });
}

void AttackRangeSpec::InitParam(ModelEventParam* modelEventParam) const {
    ForEachRecorded(_specs, modelEventParam, [](Reach reach, float recorded) { reach.value = recorded; });
}

void AttackRangeSpec::ApplyRune(ModelEventParam* modelEventParam, const CardStat* calcData) const {
    if (!calcData) return;
    // Works from the current value and ignores the recorded one, so a second call without
    // InitParam in between would stack the bonus.
    ForEachRecorded(_specs, modelEventParam, [calcData](Reach reach, float) {
        if (reach.canApplyRune) reach.value = calcData->GetAbilItemTalentStat(reach.value);
    });
}

}  // namespace Ostrevan::Ingame::Model
