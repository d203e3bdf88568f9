#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/unit_cache.h"
#include "battle/setup/records/spawn_data.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// A wave that has started: it reserves its monsters one pick after another, the special ones last.
class LiveWaveNote : public LinkedListNode<LiveWaveNote> {
public:
    using Pool = LinkedListNodePool<LiveWaveNote>;

    // A summoner's wave, in its own spawn rectangle or in that of the summoner the selector chooses.
    static LiveWaveNote* Make(Unit* owner, const Setting::ISpawnData* spawnData, const Setting::WaveNote& waveData,
                              Setting::UnitModelId* specialMobs, bool isDoubleWave, ISpawnPosSelector* spawnPosSelector,
                              Pool& pool);
    // A team's wave, around one of the stage's spawn points.
    static LiveWaveNote* Make(int teamId, const Setting::ISpawnData& spawnData, int waveNoteId,
                              const Setting::WaveNote& waveData, Setting::UnitModelId* specialMobs, bool isDoubleWave,
                              Pool& pool);

    void CountTimer(float elapsedTime);
    void Spawn(Setting::UnitModelId* mobPool, bool preferUnduplicatedSpawn);
    bool IsOnSpawn() const { return _onSpawn; }
    void Clear();

private:
    struct Pick {
        int modelId = 0;
        int coSpawnCount = 0;
        bool special = false;
    };

    void Set(const Setting::WaveNote& waveData, Setting::UnitModelId* specialMobs, bool isDoubleWave);
    void MakeSummonerGroup(Unit* owner);
    void InitMobCount(const Setting::WaveNote& data, Setting::UnitModelId* specialMobs);
    bool HasSpawnPos();
    bool TryPick(Setting::UnitModelId* mobPool, bool preferUnduplicatedSpawn, Pick& pick);
    void Reserve(int modelId, bool isBoss);

    const Setting::WaveNote* _data = nullptr;
    IMonsterGroup* _monsterGroup = nullptr;
    const Setting::FieldMob* _guardData = nullptr;
    Setting::UnitModelId* _specialMobs = nullptr;
    bool _onSpawn = false;
    bool _isDoubleWave = false;
    int _restNormalMobCount = 0;
    int _restSpecialMobCount = 0;
    float _restSpawnTime = 0;
    UnitCache _closestSummonerCache;
    const Setting::ISpawnData* _closestSummonerData = nullptr;
    bool _fromSummoner = false;
    int _teamId = 0;
    Handle<Node> _spawnPosTr;
};

}  // namespace Ostrevan::Ingame::Model
