#pragma once

#include <vector>

#include "battle/setup/records/anim_event_param.h"
#include "battle/setup/records/bonus_buff.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/view/common/view_fwd.h"

// A mapping mirrors one record of a unit template and holds the side's pools of the templates that the record names.
// `Make` builds it once from the template's record; `Resolve` writes the pools into an instance's copy of that record.
// A default-made mapping holds no pools, and resolving it unbinds the record. `AddPlayedPoolsTo` lists the pools of
// the effects and sounds that the record can play, each once, in the order first met.

namespace Ostrevan::Ingame::View {

using PoolList = std::vector<Handle<GoPool>>;

template <class Mapping>
void AddPlayedPoolsOfArr(const std::vector<Mapping>& mappings, PoolList& pools) {
    for (const Mapping& mapping : mappings) mapping.AddPlayedPoolsTo(pools);
}

template <class Mapping, class Record>
std::vector<Mapping> MakeArr(const std::vector<Record>& records, GoPoolSet* objPoolSet, int initPoolSize) {
    std::vector<Mapping> mappings(records.size());
    for (size_t i = records.size(); i-- > 0;) mappings[i] = Mapping::Make(records[i], objPoolSet, initPoolSize);
    return mappings;
}

template <class Mapping, class Record>
void ResolveArr(std::vector<Record>& records, const std::vector<Mapping>& mappings) {
    static const Mapping kNone{};
    for (size_t i = 0; i < records.size(); ++i) Mapping::Resolve(records[i], i < mappings.size() ? mappings[i] : kNone);
}

class PrefabMapping {
public:
    static PrefabMapping Make(const Setting::IHasPrefab& record, GoPoolSet* objPoolSet, int initPoolSize);
    static void Resolve(Setting::IHasPrefab& record, const PrefabMapping& mapping);
    // Of an effect's or a sound's record.
    void AddPlayedPoolsTo(PoolList& pools) const;

private:
    Handle<GoPool> _objPool;
};

class Prefab2Mapping {
public:
    static Prefab2Mapping Make(const Setting::IHasPrefab2& record, GoPoolSet* objPoolSet, int initPoolSize);
    static void Resolve(Setting::IHasPrefab2& record, const Prefab2Mapping& mapping);

private:
    Handle<GoPool> _objPool1;
    Handle<GoPool> _objPool2;
};

// Holds a pool only when the template is a ground warning.
class AlertMapping {
public:
    static AlertMapping Make(const Setting::IHasAlertPrefab& record, GoPoolSet* objPoolSet, int initPoolSize);
    static void Resolve(Setting::IHasAlertPrefab& record, const AlertMapping& mapping);
    bool HasPool() const { return _objPool != nullptr; }

private:
    Handle<GoPool> _objPool;
};

// The effects and the sound of a record.
template <class Record>
class FxSoundMapping {
public:
    static FxSoundMapping Make(const Record& record, GoPoolSet* objPoolSet, int initPoolSize) {
        FxSoundMapping mapping;
        mapping._fxArr = MakeArr<PrefabMapping>(record.fxParams, objPoolSet, initPoolSize);
        mapping._sound = PrefabMapping::Make(record.soundParam, objPoolSet, initPoolSize);
        return mapping;
    }

    static void Resolve(Record& record, const FxSoundMapping& mapping) {
        ResolveArr(record.fxParams, mapping._fxArr);
        PrefabMapping::Resolve(record.soundParam, mapping._sound);
    }

    void AddPlayedPoolsTo(PoolList& pools) const {
        AddPlayedPoolsOfArr(_fxArr, pools);
        _sound.AddPlayedPoolsTo(pools);
    }

private:
    std::vector<PrefabMapping> _fxArr;
    PrefabMapping _sound;
};

using ImpactMapping = FxSoundMapping<Setting::ImpactParam>;
using BonusBuffMapping = FxSoundMapping<Setting::BonusBuff>;

class ImpactDataMapping {
public:
    static ImpactDataMapping Make(const Setting::ImpactData& record, GoPoolSet* objPoolSet, int initPoolSize);
    static void Resolve(Setting::ImpactData& record, const ImpactDataMapping& mapping);
    void AddPlayedPoolsTo(PoolList& pools) const;

private:
    std::vector<ImpactMapping> _impactArr;
};

class MissileMapping {
public:
    static MissileMapping Make(const Setting::MissileParam& record, GoPoolSet* objPoolSet, int initPoolSize);
    static void Resolve(Setting::MissileParam& record, const MissileMapping& mapping);
    void AddPlayedPoolsTo(PoolList& pools) const;

private:
    PrefabMapping _prefab;
    AlertMapping _alert;
    FxSoundMapping<Setting::MissileParam> _fxSound;
    std::vector<ImpactMapping> _impactArr;
};

// A zone's template gets an alert pool or an object pool, never both.
class ZoneMapping {
public:
    static ZoneMapping Make(const Setting::ZoneParam& record, GoPoolSet* objPoolSet, int initPoolSize);
    static void Resolve(Setting::ZoneParam& record, const ZoneMapping& mapping);
    void AddPlayedPoolsTo(PoolList& pools) const;

private:
    PrefabMapping _prefab;
    AlertMapping _alert;
    PrefabMapping _sound;
    std::vector<ImpactMapping> _impactArr;
};

class DestroyTrapMapping {
public:
    static DestroyTrapMapping Make(const Setting::DestroyTrapParam& record, GoPoolSet* objPoolSet, int initPoolSize);
    static void Resolve(Setting::DestroyTrapParam& record, const DestroyTrapMapping& mapping);
    void AddPlayedPoolsTo(PoolList& pools) const;

private:
    std::vector<PrefabMapping> _fxArr;
};

// Holds model ids in place of pools; every instance gets a pick state of its own.
class SummonMapping {
public:
    static std::vector<SummonMapping> MakeArr(const std::vector<Setting::SummonUnitParam>& records);
    static SummonMapping Make(const Setting::SummonUnitParam& record);
    static void Resolve(Setting::SummonUnitParam& record, const SummonMapping& mapping);
    const std::vector<int>& GetModelIds() const { return _modelIds; }

private:
    std::vector<int> _modelIds;
};

class ModelEventParamMapping {
public:
    static ModelEventParamMapping Make(const Setting::ModelEventParam* record, GoPoolSet* objPoolSet, int initPoolSize);
    static void Resolve(Setting::ModelEventParam& record, const ModelEventParamMapping& mapping);
    void AddPlayedPoolsTo(PoolList& pools) const;
    const std::vector<SummonMapping>& GetSummonMappings() const { return _summonMappings; }

private:
    std::vector<ImpactDataMapping> _dealMappings;
    std::vector<ImpactDataMapping> _turnAtkMappings;
    std::vector<ImpactDataMapping> _leapAtkMappings;
    std::vector<ImpactDataMapping> _rushMappings;
    std::vector<DestroyTrapMapping> _destroyTrapMappings;
    std::vector<MissileMapping> _missileMappings;
    std::vector<ZoneMapping> _zoneMappings;
    std::vector<SummonMapping> _summonMappings;
    std::vector<Prefab2Mapping> _tileUpDownMappings;
    std::vector<AlertMapping> _alertMappings;
};

class AnimEventParamMapping {
public:
    static AnimEventParamMapping Make(const Setting::AnimEventParam* record, GoPoolSet* objPoolSet, int initPoolSize);
    static void Resolve(Setting::AnimEventParam& record, const AnimEventParamMapping& mapping);
    void AddPlayedPoolsTo(PoolList& pools) const;

private:
    std::vector<PrefabMapping> _fxMappings;
    std::vector<PrefabMapping> _soundMappings;
};

// The effects that all units share. Resolving copies them from the shared system data into the unit's view data.
class CommonMapping {
public:
    static CommonMapping Make(GoPoolSet* objPoolSet, int initPoolSize);
    static void Resolve(Setting::UnitViewData& unitViewData, const CommonMapping& mapping);

private:
    PrefabMapping _hpMarbleAbsorb;
    PrefabMapping _spMarbleAbsorb;
    PrefabMapping _moveTrail;
    PrefabMapping _airborneLanding;
    PrefabMapping _hpBonus;
    PrefabMapping _spBonus;
    PrefabMapping _levitationDown;
    std::vector<BonusBuffMapping> _bonusBuffArr;
};

}  // namespace Ostrevan::Ingame::View
