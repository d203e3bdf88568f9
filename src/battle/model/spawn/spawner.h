#pragma once

#include <vector>

#include "battle/model/common/pooled.h"
#include "battle/model/spawn/live_wave_note.h"
#include "battle/model/spawn/wave_warning.h"
#include "battle/model/units/i_spawner.h"
#include "battle/view/hud/clocks.h"

namespace Ostrevan::Ingame::Model {

// Works through the wave schedule of a summoning unit, or of the monster team of a defence battle.
//
// A note that comes due becomes a live wave, which then spawns at its own pace. Live waves only move in the steps in
// which their spawner counts, so stopping or pausing the spawner freezes them too.
class Spawner final : public Pooled<Spawner>, public ISpawner {
public:
    using WaveNote = LiveWaveNote;
    using Warning = WaveWarning;

    void SetNotePools(LinkedListNodePool<WaveNote>& waveNotePool, LinkedListNodePool<Warning>& warningPool);
    void SetUnit(Unit* unit, const Setting::ISpawnData* data);
    void SetTeam(Team* team, const Setting::ISpawnData* data);

    void SpawnOnOff(bool onOff, bool byUnitEvent) override;
    void CountTimer(float elapsedTime) override;
    void Spawn() override;
    void KillAllSpawned() override {}
    bool HasMoreSpawn() const override;
    void UpdateView() override;
    // Leaves it stopped.
    void Reset() override;
    void DestroyWaveNotes() override;
    void Destroy() override;
    void SetButtonInfo(View::DefenseButtonInfo*) override {}

private:
    void Init(Unit* owner, int teamId, const Setting::ISpawnData* data);
    void RegisterUnitPrefabs(int teamId, const Setting::ISpawnData& data);

    void UpdateNextWave(bool reset);
    void UpdateNextWaveTime(bool reset);
    void UpdateNextDoubleWave(bool reset);
    bool StartDueNotes();
    void StartNote(int noteId);
    void DestroyWarning();

    void InitClock();
    void ShowClock();
    void HideClock();
    void UpdateClock();

    Unit* _owner = nullptr;
    const Setting::ISpawnData* _data = nullptr;
    Setting::UnitModelId* _mobPool = nullptr;
    std::vector<Setting::UnitModelId*> _specialWaveMobs;  // By note.
    LinkedList<WaveNote> _aliveNoteList;
    Warning* _warning = nullptr;
    bool _onSpawn = false;
    bool _pauseByUnitEvent = false;
    float _spawnerTime = 0;
    bool _badNoteSpawn = false;
    int _nextNoteId = -1;  // -1 once the schedule is over.
    float _restNoteTime = 0;
    float _waveNoteInterval = 0;
    int _restWavesToNextDouble = -1;  // 0: the next wave is double; -1: none will be.
    int _nextDoubleWaveIntervalIndex = -1;
    bool _fromSummoner = false;
    int _teamId = 0;
    View::IClockWave* _clockView = nullptr;
    LinkedListNodePool<WaveNote>* _waveNotePool = nullptr;
    LinkedListNodePool<Warning>* _warningPool = nullptr;
};

// Gives a spawner to each unit or team that has waves.
class SpawnerMngr {
public:
    void MakeCtrl(Unit* unit);
    void MakeCtrl(Team* team, const Setting::ISpawnData* data);

private:
    Spawner* MakeSpawner();

    LinkedListNodePool<Spawner> _pool;
    LinkedListNodePool<Spawner::WaveNote> _waveNotePool;
    LinkedListNodePool<Spawner::Warning> _warningPool;
};

}  // namespace Ostrevan::Ingame::Model
