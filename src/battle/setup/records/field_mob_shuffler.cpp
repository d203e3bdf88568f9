/*
 * Shuffles by copying the settings of all listed mobs first and then handing each mob one copy,
 * drawn without putting it back. If no mob is listed twice, each set of settings lands on exactly
 * one mob, and a mob may draw its own again. The list itself is encoded as ids and decoded against
 * a pool of mobs.
 */
#include "battle/setup/records/field_mob_shuffler.h"

#include <ranges>

#include "battle/setup/records/record_blob.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Setting {

namespace {

// The settings of a field mob that do not belong to its place.
class FieldMobClone {
public:
    explicit FieldMobClone(const FieldMob& source)
        : _unitPrefab(source.unitPrefab),
          _hasUseMapSpawnData(source.HasUseMapSpawnData()),
          _useMapSpawnPrefabs(source.GetUseMapSpawnPrefabs()),
          _useMapWaveInterval(source.GetUseMapWaveInterval()),
          _areMinionTrapMobs(source.AreMinionTrapMobs()) {
        for (size_t i = 0; i < std::size(kFlags); ++i) _flags[i] = source.*kFlags[i];
    }

    void CopyTo(FieldMob& target) const {
        target.unitPrefab = _unitPrefab;
        for (size_t i = 0; i < std::size(kFlags); ++i) target.*kFlags[i] = _flags[i];
        // The target may still hold map spawn data of its own, so a source without any must clear
        // it rather than leave it alone.
        if (_hasUseMapSpawnData) {
            target.SetUseMapSpawnData(_useMapSpawnPrefabs, _useMapWaveInterval);
        } else {
            target.ClearUseMapSpawnData();
        }
        target.SetAreMinionTrapMobs(_areMinionTrapMobs);
    }

private:
    // This table drives both copy directions and the size of _flags. A flag of FieldMob that is
    // missing here would stay with the place instead of moving with the mob's settings.
    static constexpr bool FieldMob::*kFlags[] = {&FieldMob::boss,
                                                 &FieldMob::goal,
                                                 &FieldMob::mimic,
                                                 &FieldMob::activeRoamerInBossRoom,
                                                 &FieldMob::waveNotesForGuard,
                                                 &FieldMob::guardAdFxOn,
                                                 &FieldMob::inField,
                                                 &FieldMob::monsterAdFxOn,
                                                 &FieldMob::ignoreMosterAdSound,
                                                 &FieldMob::multiWaveBase};

    UnitPrefab _unitPrefab;
    bool _flags[std::size(kFlags)];
    bool _hasUseMapSpawnData;
    std::vector<Handle<Node>> _useMapSpawnPrefabs;
    float _useMapWaveInterval;
    bool _areMinionTrapMobs;
};

}  // namespace

void FieldMobShuffler::Shuffle() {
    // All settings are copied before any are written; dealing straight from mob to mob would
    // overwrite settings not yet handed out.
    std::vector<FieldMobClone> clones;
    for (const FieldMob* mob : _fieldMobs | std::views::reverse) {
        if (mob) clones.emplace_back(*mob);
    }
    for (FieldMob* mob : _fieldMobs | std::views::reverse) {
        // Both loops skip the same null entries, so there is one copy for each remaining mob and
        // the draw never meets an empty list.
        if (!mob) continue;
        // The index must stay below the size, so this relies on Range leaving out its upper bound.
        // Three mobs draw from 3, then 2, then 1 copies.
        const auto drawn = clones.begin() + Random::Range(0, static_cast<int>(clones.size()));
        drawn->CopyTo(*mob);
        clones.erase(drawn);
    }
}

FromToByte FieldMobShuffler::Encode(ClassToId<FieldMob>& fieldMobToId) const {
    FromToByte encoded(FromToByte::GetEncodedClassIdArraySize(_fieldMobs));
    encoded.WriteClassIdArray(_fieldMobs, fieldMobToId);
    return encoded;
}

void FieldMobShuffler::Decode(FromToByte* encoded, const std::vector<Handle<FieldMob>>& fieldMobPool) {
    if (BeginDecode(encoded)) _fieldMobs = encoded->ReadClassArray(fieldMobPool);
}

}  // namespace Ostrevan::Ingame::Setting
