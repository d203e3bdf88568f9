/*
 * Plays out one wave over time by turning its record into summon requests. A Make function takes a
 * note from the pool and gives it a monster group, a place and its counts. CountTimer then runs
 * the clock down, and Spawn makes the picks that are due until TryPick finds nothing more or the
 * place is lost. IsOnSpawn tells when that has happened, and Clear lets go of the group. The two
 * kinds of wave differ in where the monsters appear, which _fromSummoner decides.
 */
#include "battle/model/spawn/live_wave_note.h"

#include <algorithm>

#include "battle/model/common/model_handler.h"
#include "battle/model/common/summon_args.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/units/i_field_mob_spawner.h"
#include "battle/model/units/i_monster_group.h"
#include "battle/model/units/i_spawn_pos_selector.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/unit_data.h"
#include "battle/setup/records/unit_model_id.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

LiveWaveNote* LiveWaveNote::Make(Unit* owner, const Setting::ISpawnData* spawnData, const Setting::WaveNote& waveData,
                                 Setting::UnitModelId* specialMobs, bool isDoubleWave,
                                 ISpawnPosSelector* spawnPosSelector, Pool& pool) {
    // The refusals come before MakeItem, so no pooled note has to be given back.
    if (IsDead(owner) || !spawnData || waveData.spawnCount <= 0) return nullptr;
    Unit* summoner = spawnPosSelector ? spawnPosSelector->GetSpawnPos() : owner;
    if (IsDead(summoner)) return nullptr;

    LiveWaveNote* note = pool.MakeItem();
    note->MakeSummonerGroup(owner);
    note->Set(waveData, specialMobs, isDoubleWave);
    note->_fromSummoner = true;
    note->_closestSummonerCache.SetUnit(summoner);
    // A summoner chosen by the selector spawns by its own data; the data passed in applies to the
    // owner. The group, however, is made from the owner in both cases.
    note->_closestSummonerData = spawnPosSelector ? &summoner->GetUnitData()->spawnData : spawnData;
    return note;
}

LiveWaveNote* LiveWaveNote::Make(int teamId, const Setting::ISpawnData& spawnData, int waveNoteId,
                                 const Setting::WaveNote& waveData, Setting::UnitModelId* specialMobs,
                                 bool isDoubleWave, Pool& pool) {
    const auto places = spawnData.GetSpawnPosTrs();
    const int placeCount = static_cast<int>(places.size());
    if (waveData.spawnCount <= 0 || places.empty()) return nullptr;
    // Without random places, the wave's id picks the place: with 3 places, ids 0 to 2 get one and
    // id 3 makes no wave.
    const int index = spawnData.IsRandomSpawnPosTr() ? Random::Range(0, placeCount) : waveNoteId;
    if (index < 0 || index >= placeCount || !places[index]) return nullptr;

    IModelHandler* model = ModelHandler::instance();
    const Team* team = model->GetTeam(teamId);
    LiveWaveNote* note = pool.MakeItem();
    note->_monsterGroup = model->MakeMonsterGroup(team ? team->GetWorldMask() : 1, /*triggerlessMoveToLeader=*/true);
    note->Set(waveData, specialMobs, isDoubleWave);
    // Clear leaves this flag as it was, so both Make functions must set it on a reused note.
    note->_fromSummoner = false;
    note->_teamId = teamId;
    note->_spawnPosTr = places[index];
    return note;
}

// Guards wait to be provoked; any other wave marches at once.
void LiveWaveNote::MakeSummonerGroup(Unit* owner) {
    const Setting::FieldMob* place = owner->GetFieldMobSpawner() ? owner->GetFieldMobSpawner()->GetData() : nullptr;
    _guardData = place && place->waveNotesForGuard ? place : nullptr;
    // The second argument lets the group move to the leader without a trigger, which is withheld
    // from guards.
    _monsterGroup = ModelHandler::instance()->MakeMonsterGroup(owner->GetWorldMask(), !_guardData);
    if (!_guardData || !_guardData->guardAdFxOn) return;
    _monsterGroup->SetHasMonsterAdFx();
    if (!_guardData->ignoreMosterAdSound) _monsterGroup->SetHasMonsterAdSound();
}

void LiveWaveNote::Set(const Setting::WaveNote& waveData, Setting::UnitModelId* specialMobs, bool isDoubleWave) {
    _data = &waveData;
    _isDoubleWave = isDoubleWave;
    _onSpawn = true;
    InitMobCount(waveData, specialMobs);
}

void LiveWaveNote::InitMobCount(const Setting::WaveNote& data, Setting::UnitModelId* specialMobs) {
    _restSpawnTime = 0;
    _restSpecialMobCount = 0;
    if (specialMobs) {
        specialMobs->ResetSpawnable();
        if (specialMobs->GetSpawnableCount() > 0) {
            // The upper bound of the draw is exclusive, so 1 is added to let the maximum come up.
            // The clamp keeps the normal count from going negative: with 5 spawns and a draw of 7,
            // there are 5 special picks and 0 normal ones.
            const int drawn = Random::Range(data.specialMobCountMin, data.specialMobCountMax + 1);
            _restSpecialMobCount = Clamp(drawn, 0, data.spawnCount);
        }
    }
    _specialMobs = _restSpecialMobCount > 0 ? specialMobs : nullptr;
    _restNormalMobCount = data.spawnCount - _restSpecialMobCount;
}

void LiveWaveNote::CountTimer(float elapsedTime) {
    if (!_onSpawn) return;
    const Unit* summoner = _closestSummonerCache.GetUnit();
    // The clock stands still while the summoner cannot act, so the wave is put off and not
    // shortened.
    if (_fromSummoner && (!summoner || summoner->IsFlagOn(UnitFlag::State_NonAliveOrVegetable))) return;
    _restSpawnTime -= elapsedTime;
}

bool LiveWaveNote::HasSpawnPos() {
    return _fromSummoner ? _closestSummonerData && !IsDead(_closestSummonerCache.GetUnit()) : bool(_spawnPosTr);
}

void LiveWaveNote::Spawn(Setting::UnitModelId* mobPool, bool preferUnduplicatedSpawn) {
    // Checked again on each call, because the summoner may have died since the last one. Once off,
    // the flag stays off until the note is set up anew.
    _onSpawn = _onSpawn && _data && HasSpawnPos();
    if (!_onSpawn) return;

    bool reserved = false;
    bool pickedSpecial = false;
    // The timer starts at 0, so the first pick is due at once. Adding the interval, instead of
    // resetting to it, makes up for lost time: at -3 with an interval of 2, two picks are made and
    // the timer ends at 1.
    while (_restSpawnTime <= 0) {
        Pick pick;
        if (!TryPick(mobPool, preferUnduplicatedSpawn, pick)) {
            // Stays live for one more step, so that the wave is not over before its last monster is placed.
            _onSpawn = reserved;
            return;
        }

        // One pick in this call can be the boss; between calls, WasBossSpawned holds back another.
        const bool firstSpecial = pick.special && !std::exchange(pickedSpecial, true);
        const bool isBoss = firstSpecial && _data->specialMobIsBoss && !ModelHandler::instance()->WasBossSpawned();
        // The counts of the wave are counts of picks, not monsters. A pick with a co-spawn count
        // of 3 in a double wave makes 6 requests but lowers the rest by 1.
        for (int count = pick.coSpawnCount * (_isDoubleWave ? 2 : 1); count > 0; --count) {
            Reserve(pick.modelId, isBoss);
            reserved = true;
        }
        _restSpawnTime += _data->spawnInterval;
    }
}

bool LiveWaveNote::TryPick(Setting::UnitModelId* mobPool, bool preferUnduplicatedSpawn, Pick& pick) {
    if (_restNormalMobCount > 0 && mobPool) {
        // A drained pool is refilled, so a wave larger than the pool goes on with repeats.
        if (preferUnduplicatedSpawn && mobPool->GetSpawnableCount() <= 0) mobPool->ResetSpawnable();
        if (mobPool->TrySelectRandom(preferUnduplicatedSpawn, pick.modelId, pick.coSpawnCount)) {
            --_restNormalMobCount;
            return true;
        }
    }
    // Reached when the normal monsters are used up or cannot be picked; the rest of their count is
    // dropped and the special ones follow.
    _restNormalMobCount = 0;
    if (!_specialMobs || _restSpecialMobCount <= 0) return false;

    if (_specialMobs->TrySelectRandom(false, pick.modelId, pick.coSpawnCount)) {
        --_restSpecialMobCount;
        pick.special = true;
        return true;
    }
    // Special picks that cannot be made become normal ones: if 2 were left, 2 normal picks are
    // tried instead. The special count is now 0, so the repeated call cannot come back to this
    // line.
    _restNormalMobCount = std::exchange(_restSpecialMobCount, 0);
    return TryPick(mobPool, preferUnduplicatedSpawn, pick);
}

void LiveWaveNote::Reserve(int modelId, bool isBoss) {
    IModelHandler* model = ModelHandler::instance();
    // A boss joins no group, so it neither advances with the wave nor keeps its group in use.
    IMonsterGroup* group = isBoss ? nullptr : _monsterGroup;
    if (_fromSummoner) {
        model->ResvSummonToRect(_closestSummonerCache.GetUnit(), _closestSummonerData->GetSpawnPosDir(), modelId, group,
                                _guardData, nullptr);
        return;
    }

    const Vec3 area = _spawnPosTr->WorldScale();
    // The scale of the spawn point is the size of the area around it. With a scale of 6, a random
    // value of 0.25 gives an offset of -1.5. The offset runs along the world axes, whichever way
    // the point faces.
    const float x = area.x * (Random::Value() - 0.5f);
    const float z = area.z * (Random::Value() - 0.5f);
    model->ResvSummon({.pos = _spawnPosTr->Position() + Vec3(x, 0, z),
                       .forward = _spawnPosTr->Forward(),
                       .modelId = modelId,
                       .teamId = _teamId,
                       .roleType = isBoss ? RoleType::LeaderOrBoss : RoleType::None,
                       .monsterGroup = group});
}

void LiveWaveNote::Clear() {
    // The group outlives the note until its last unit has left. The pointer is dropped first,
    // since an empty group may return to its pool during this very call.
    if (_monsterGroup) std::exchange(_monsterGroup, nullptr)->SetDestroyWhenNoUnit();
    _data = nullptr;
    _guardData = nullptr;
    _specialMobs = nullptr;
    _closestSummonerCache.Clear();
    _closestSummonerData = nullptr;
    _spawnPosTr = nullptr;
    _onSpawn = false;
}

}  // namespace Ostrevan::Ingame::Model
