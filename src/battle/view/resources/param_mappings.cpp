/*
 * Turns the templates named by setup records into pools and binds those pools to records of the
 * same shape. Compound mappings pass the work down to nested ones until a mapping that holds a
 * pool asks one helper for it; the summon mapping keeps ids and needs no pool set. List entries
 * are paired by index alone, so a record must keep the order its template had. A null pool is a
 * valid result throughout, and binding it replaces what the record held. The common mapping
 * differs in its target: it fills a unit's view data from the shared system data.
 */
#include "battle/view/resources/param_mappings.h"

#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/view/alerts/alert_abstract.h"

namespace Ostrevan::Ingame::View {

using namespace Setting;

namespace {

// Gives null when the record names no template or there is no pool set, so callers need not test
// for either. A size of zero or less leaves the pool's count as it is, while a size of 4 sets it
// to 4.
GoPool* MakePool(Node* prefab, GoPoolSet* objPoolSet, int initPoolSize) {
    GoPool* pool = prefab && objPoolSet ? objPoolSet->GetPool(prefab) : nullptr;
    if (pool && initPoolSize > 0) pool->SetPooledCount(initPoolSize);
    return pool;
}

// Copies before it binds, so that the mapping's pool is written last, whatever the copy brings
// along.
void CopyAndBind(const FxParam& shared, FxParam& own, const PrefabMapping& mapping) {
    shared.CopyTo(own);
    PrefabMapping::Resolve(own, mapping);
}

}  // namespace

PrefabMapping PrefabMapping::Make(const IHasPrefab& record, GoPoolSet* objPoolSet, int initPoolSize) {
    PrefabMapping mapping;
    mapping._objPool = MakePool(record.GetPrefab(), objPoolSet, initPoolSize);
    return mapping;
}

void PrefabMapping::Resolve(IHasPrefab& record, const PrefabMapping& mapping) {
    record.SetObjPool(mapping._objPool);
}

// An empty mapping adds nothing. Otherwise the list is searched for the same pool object: with A
// and B listed, meeting A again leaves A, B, and meeting C gives A, B, C.
void PrefabMapping::AddPlayedPoolsTo(PoolList& pools) const {
    if (!_objPool) return;
    for (const Handle<GoPool>& listed : pools) {
        if (listed.get() == _objPool.get()) return;
    }
    pools.push_back(_objPool);
}

// The two slots are independent: where one template is missing, its pool stays null and the other
// is still looked up.
Prefab2Mapping Prefab2Mapping::Make(const IHasPrefab2& record, GoPoolSet* objPoolSet, int initPoolSize) {
    Prefab2Mapping mapping;
    mapping._objPool1 = MakePool(record.GetPrefab1(), objPoolSet, initPoolSize);
    mapping._objPool2 = MakePool(record.GetPrefab2(), objPoolSet, initPoolSize);
    return mapping;
}

void Prefab2Mapping::Resolve(IHasPrefab2& record, const Prefab2Mapping& mapping) {
    record.SetObjPool1(mapping._objPool1);
    record.SetObjPool2(mapping._objPool2);
}

AlertMapping AlertMapping::Make(const IHasAlertPrefab& record, GoPoolSet* objPoolSet, int initPoolSize) {
    AlertMapping mapping;
    Node* prefab = record.GetAlertPrefab();
    // The component is looked for on the template's root node. The zone mapping relies on this
    // test to choose between its two kinds of pool.
    if (prefab && prefab->GetComponent<AlertAbstract>()) mapping._objPool = MakePool(prefab, objPoolSet, initPoolSize);
    return mapping;
}

void AlertMapping::Resolve(IHasAlertPrefab& record, const AlertMapping& mapping) {
    record.SetAlertPool(mapping._objPool);
}

ImpactDataMapping ImpactDataMapping::Make(const ImpactData& record, GoPoolSet* objPoolSet, int initPoolSize) {
    ImpactDataMapping mapping;
    mapping._impactArr = MakeArr<ImpactMapping>(record.impacts, objPoolSet, initPoolSize);
    return mapping;
}

// Impacts are matched by index. If the record has three and the mapping two, the third is resolved
// with an empty mapping and loses its pools.
void ImpactDataMapping::Resolve(ImpactData& record, const ImpactDataMapping& mapping) {
    ResolveArr(record.impacts, mapping._impactArr);
}

void ImpactDataMapping::AddPlayedPoolsTo(PoolList& pools) const {
    AddPlayedPoolsOfArr(_impactArr, pools);
}

// One record is read in four roles: as the owner of a template, of an alert template, of effects
// with a sound, and of impacts. Unlike a zone, a missile can hold an object pool and an alert pool
// at once.
MissileMapping MissileMapping::Make(const MissileParam& record, GoPoolSet* objPoolSet, int initPoolSize) {
    MissileMapping mapping;
    mapping._prefab = PrefabMapping::Make(record, objPoolSet, initPoolSize);
    mapping._alert = AlertMapping::Make(record, objPoolSet, initPoolSize);
    mapping._fxSound = FxSoundMapping<MissileParam>::Make(record, objPoolSet, initPoolSize);
    mapping._impactArr = MakeArr<ImpactMapping>(record.impacts, objPoolSet, initPoolSize);
    return mapping;
}

void MissileMapping::Resolve(MissileParam& record, const MissileMapping& mapping) {
    PrefabMapping::Resolve(record, mapping._prefab);
    AlertMapping::Resolve(record, mapping._alert);
    FxSoundMapping<MissileParam>::Resolve(record, mapping._fxSound);
    ResolveArr(record.impacts, mapping._impactArr);
}

// The pools of the missile's own template and of its alert are left out. Its own effects and sound
// come first, then those of its impacts.
void MissileMapping::AddPlayedPoolsTo(PoolList& pools) const {
    _fxSound.AddPlayedPoolsTo(pools);
    AddPlayedPoolsOfArr(_impactArr, pools);
}

ZoneMapping ZoneMapping::Make(const ZoneParam& record, GoPoolSet* objPoolSet, int initPoolSize) {
    ZoneMapping mapping;
    mapping._alert = AlertMapping::Make(record, objPoolSet, initPoolSize);
    // The alert has to be made before this line, because its result decides here. If it has a
    // pool, the object pool stays null; if not, the record's ordinary template is tried.
    if (!mapping._alert.HasPool()) mapping._prefab = PrefabMapping::Make(record, objPoolSet, initPoolSize);
    mapping._sound = PrefabMapping::Make(record.soundParam, objPoolSet, initPoolSize);
    mapping._impactArr = MakeArr<ImpactMapping>(record.impacts, objPoolSet, initPoolSize);
    return mapping;
}

// Writes both kinds of pool although at most one is set, so a binding copied along with the record
// cannot linger in the other slot.
void ZoneMapping::Resolve(ZoneParam& record, const ZoneMapping& mapping) {
    PrefabMapping::Resolve(record, mapping._prefab);
    AlertMapping::Resolve(record, mapping._alert);
    PrefabMapping::Resolve(record.soundParam, mapping._sound);
    ResolveArr(record.impacts, mapping._impactArr);
}

// A zone has a single sound and no effect list of its own here, so effects are added by its
// impacts alone.
void ZoneMapping::AddPlayedPoolsTo(PoolList& pools) const {
    _sound.AddPlayedPoolsTo(pools);
    AddPlayedPoolsOfArr(_impactArr, pools);
}

DestroyTrapMapping DestroyTrapMapping::Make(const DestroyTrapParam& record, GoPoolSet* objPoolSet, int initPoolSize) {
    DestroyTrapMapping mapping;
    mapping._fxArr = MakeArr<PrefabMapping>(record.fxParams, objPoolSet, initPoolSize);
    return mapping;
}

void DestroyTrapMapping::Resolve(DestroyTrapParam& record, const DestroyTrapMapping& mapping) {
    ResolveArr(record.fxParams, mapping._fxArr);
}

void DestroyTrapMapping::AddPlayedPoolsTo(PoolList& pools) const {
    AddPlayedPoolsOfArr(_fxArr, pools);
}

// Walks from the last record to the first, yet stores every mapping at its record's own index:
// three records are handled as 2, 1, 0. The index is compared before it is decreased, so an empty
// list ends the loop at once although the type is unsigned.
std::vector<SummonMapping> SummonMapping::MakeArr(const std::vector<SummonUnitParam>& records) {
    std::vector<SummonMapping> mappings(records.size());
    for (size_t i = records.size(); i-- > 0;) mappings[i] = Make(records[i]);
    return mappings;
}

SummonMapping SummonMapping::Make(const SummonUnitParam& record) {
    SummonMapping mapping;
    // Ids keep the order of the prefabs, because Resolve hands them over beside the record's
    // separate lists of counts and weights.
    for (Node* prefab : record.units.prefabs) mapping._modelIds.push_back(UnitModelId::GetModelId(prefab));
    return mapping;
}

// Without ids the record gets a null model id, as does a record past the end of the mappings.
// Otherwise the ids come from the mapping, but the counts and weights from the record being
// resolved. Each call makes a new object, so no two records share one.
void SummonMapping::Resolve(SummonUnitParam& record, const SummonMapping& mapping) {
    if (mapping._modelIds.empty()) return record.SetModelId(nullptr);
    record.SetModelId(
        std::make_shared<UnitModelId>(mapping._modelIds, record.units.coSpawnCounts, record.units.spawnWeights));
}

ModelEventParamMapping ModelEventParamMapping::Make(const ModelEventParam* record, GoPoolSet* objPoolSet,
                                                    int initPoolSize) {
    ModelEventParamMapping mapping;
    // A null record is allowed and leaves all lists empty, so resolving with this mapping unbinds
    // each entry it meets.
    if (!record) return mapping;
    mapping._dealMappings = MakeArr<ImpactDataMapping>(record->dealParams, objPoolSet, initPoolSize);
    mapping._turnAtkMappings = MakeArr<ImpactDataMapping>(record->turnAtkParams, objPoolSet, initPoolSize);
    mapping._leapAtkMappings = MakeArr<ImpactDataMapping>(record->leapAtkParams, objPoolSet, initPoolSize);
    mapping._rushMappings = MakeArr<ImpactDataMapping>(record->rushParams, objPoolSet, initPoolSize);
    mapping._destroyTrapMappings = MakeArr<DestroyTrapMapping>(record->destroyTrapParams, objPoolSet, initPoolSize);
    mapping._missileMappings = MakeArr<MissileMapping>(record->missileParams, objPoolSet, initPoolSize);
    mapping._zoneMappings = MakeArr<ZoneMapping>(record->zoneParams, objPoolSet, initPoolSize);
    // Uses the summon mapping's own array function, since the shared template would pass on a pool
    // set and a size that its Make does not take.
    mapping._summonMappings = SummonMapping::MakeArr(record->summonUnitParams);
    mapping._tileUpDownMappings = MakeArr<Prefab2Mapping>(record->tileUpDownParams, objPoolSet, initPoolSize);
    mapping._alertMappings = MakeArr<AlertMapping>(record->alertParams, objPoolSet, initPoolSize);
    return mapping;
}

// Each list must meet the mapping that Make filled from the list of the same name. The first four
// share one mapping type, so swapping two of those would still compile and bind the wrong pools.
void ModelEventParamMapping::Resolve(ModelEventParam& record, const ModelEventParamMapping& mapping) {
    ResolveArr(record.dealParams, mapping._dealMappings);
    ResolveArr(record.turnAtkParams, mapping._turnAtkMappings);
    ResolveArr(record.leapAtkParams, mapping._leapAtkMappings);
    ResolveArr(record.rushParams, mapping._rushMappings);
    ResolveArr(record.destroyTrapParams, mapping._destroyTrapMappings);
    ResolveArr(record.missileParams, mapping._missileMappings);
    ResolveArr(record.zoneParams, mapping._zoneMappings);
    ResolveArr(record.summonUnitParams, mapping._summonMappings);
    ResolveArr(record.tileUpDownParams, mapping._tileUpDownMappings);
    ResolveArr(record.alertParams, mapping._alertMappings);
}

// Summons, tile moves and alerts are not listed. The order of the calls shapes the result, since a
// pool keeps the place where it was first met.
void ModelEventParamMapping::AddPlayedPoolsTo(PoolList& pools) const {
    for (const auto* impacts : {&_dealMappings, &_turnAtkMappings, &_leapAtkMappings, &_rushMappings})
        AddPlayedPoolsOfArr(*impacts, pools);
    AddPlayedPoolsOfArr(_destroyTrapMappings, pools);
    AddPlayedPoolsOfArr(_missileMappings, pools);
    AddPlayedPoolsOfArr(_zoneMappings, pools);
}

AnimEventParamMapping AnimEventParamMapping::Make(const AnimEventParam* record, GoPoolSet* objPoolSet,
                                                  int initPoolSize) {
    AnimEventParamMapping mapping;
    if (!record) return mapping;
    mapping._fxMappings = MakeArr<PrefabMapping>(record->fxParams, objPoolSet, initPoolSize);
    mapping._soundMappings = MakeArr<PrefabMapping>(record->soundParams, objPoolSet, initPoolSize);
    return mapping;
}

void AnimEventParamMapping::Resolve(AnimEventParam& record, const AnimEventParamMapping& mapping) {
    ResolveArr(record.fxParams, mapping._fxMappings);
    ResolveArr(record.soundParams, mapping._soundMappings);
}

// A pool used by both an effect and a sound is listed once, at the place of the effect.
void AnimEventParamMapping::AddPlayedPoolsTo(PoolList& pools) const {
    AddPlayedPoolsOfArr(_fxMappings, pools);
    AddPlayedPoolsOfArr(_soundMappings, pools);
}

// Reads the shared data at the time of the call. If there is none yet, the mapping stays empty,
// and resolving with it later copies the effects but leaves them without pools.
CommonMapping CommonMapping::Make(GoPoolSet* objPoolSet, int initPoolSize) {
    CommonMapping mapping;
    const SharedSystemData* shared = SharedSystemData::instance();
    if (!shared) return mapping;
    mapping._hpMarbleAbsorb = PrefabMapping::Make(shared->hpMarbleAbsorbFx, objPoolSet, initPoolSize);
    mapping._spMarbleAbsorb = PrefabMapping::Make(shared->spMarbleAbsorbFx, objPoolSet, initPoolSize);
    mapping._moveTrail = PrefabMapping::Make(shared->moveTrailFx, objPoolSet, initPoolSize);
    mapping._airborneLanding = PrefabMapping::Make(shared->airborneLandingFx, objPoolSet, initPoolSize);
    mapping._hpBonus = PrefabMapping::Make(shared->hpBonusFx, objPoolSet, initPoolSize);
    mapping._spBonus = PrefabMapping::Make(shared->spBonusFx, objPoolSet, initPoolSize);
    mapping._levitationDown = PrefabMapping::Make(shared->levitationDownFx, objPoolSet, initPoolSize);
    mapping._bonusBuffArr = MakeArr<BonusBuffMapping>(shared->bonusBuff, objPoolSet, initPoolSize);
    return mapping;
}

// Without shared data the view data keeps its own values. The shared record is not const here
// because its bonus buffs are bound in place at the end.
void CommonMapping::Resolve(UnitViewData& unitViewData, const CommonMapping& mapping) {
    SharedSystemData* shared = SharedSystemData::instance();
    if (!shared) return;
    CopyAndBind(shared->hpMarbleAbsorbFx, unitViewData.hpMarbleAbsorbFx, mapping._hpMarbleAbsorb);
    CopyAndBind(shared->spMarbleAbsorbFx, unitViewData.spMarbleAbsorbFx, mapping._spMarbleAbsorb);
    // An air unit skips this block, so its move trail, the trail's delay and its landing effect
    // are neither copied nor bound.
    if (!unitViewData.unitData.airUnit) {
        CopyAndBind(shared->moveTrailFx, unitViewData.moveTrailFx, mapping._moveTrail);
        unitViewData.moveTrailFxOffDelay = shared->moveTrailFxOffDelay;
        CopyAndBind(shared->airborneLandingFx, unitViewData.airborneLandingFx, mapping._airborneLanding);
    }
    CopyAndBind(shared->hpBonusFx, unitViewData.hpBonusFx, mapping._hpBonus);
    CopyAndBind(shared->spBonusFx, unitViewData.spBonusFx, mapping._spBonus);
    CopyAndBind(shared->levitationDownFx, unitViewData.levitationDownFx, mapping._levitationDown);

    // The bonus buffs are shared, not copied: they hold the pools of the side that made a view last.
    unitViewData.bonusBuffs.clear();
    // The view data keeps the addresses of the shared elements, so the shared list must not be
    // resized while a view still uses them. Clearing first keeps a repeated call from listing a
    // buff twice.
    for (BonusBuff& buff : shared->bonusBuff) unitViewData.bonusBuffs.push_back(&buff);
    ResolveArr(shared->bonusBuff, mapping._bonusBuffArr);
}

}  // namespace Ostrevan::Ingame::View
