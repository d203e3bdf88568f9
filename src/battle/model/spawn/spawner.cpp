/*
 * Turns a wave schedule into live waves and lets those spawn. SetUnit or SetTeam binds the data
 * and resets the state, and SpawnOnOff sets the spawner going. From then on CountTimer advances
 * time, starts the notes that are due and marks the step, so that the next Spawn call reaches the
 * live waves. _nextNoteId and _restNoteTime hold the place in the schedule and move on in
 * UpdateNextWave, together with the count to the next double wave. Notes and warnings are borrowed
 * from pools that SpawnerMngr shares among its spawners.
 */
#include "battle/model/spawn/spawner.h"

#include <algorithm>
#include <optional>

#include "battle/model/common/model_handler.h"
#include "battle/model/control/recycle.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr int kNone = -1;
constexpr float kMinShrunkInterval = 0.1f;
constexpr float kMinLoopTime = 0.001f;

Setting::UnitModelId* Register(int teamId, const Setting::WeightedUnitPrefab& mobs) {
    return ModelHandler::instance()->RegisterUnitPrefabs(teamId, &mobs, mobs.coSpawnCounts, mobs.spawnWeights, 1);
}

}  // namespace

void Spawner::SetNotePools(LinkedListNodePool<WaveNote>& waveNotePool, LinkedListNodePool<Warning>& warningPool) {
    _waveNotePool = &waveNotePool;
    _warningPool = &warningPool;
}

void Spawner::SetUnit(Unit* unit, const Setting::ISpawnData* data) {
    Init(unit, unit->GetTeamId(), data);
    unit->SetSpawner(this);
}

void Spawner::SetTeam(Team* team, const Setting::ISpawnData* data) {
    Init(nullptr, team->GetTeamId(), data);
    team->SetSpawner(this);
}

void Spawner::Init(Unit* owner, int teamId, const Setting::ISpawnData* data) {
    _owner = owner;
    _fromSummoner = owner != nullptr;
    _teamId = teamId;
    _data = data;
    RegisterUnitPrefabs(teamId, *data);
    // The clock comes before Reset, which hides it, and the pools must be set even earlier,
    // because Reset recycles through them.
    InitClock();
    Reset();
}

void Spawner::RegisterUnitPrefabs(int teamId, const Setting::ISpawnData& data) {
    _mobPool = Register(teamId, data.GetMobPool());
    _specialWaveMobs.clear();
    for (const Setting::WaveNote& note : data.GetWaveNotes()) {
        // A note without special mobs still gets a null entry, so that a note id can index this
        // list directly.
        _specialWaveMobs.push_back(note.specialMobs.prefabs.empty() ? nullptr : Register(teamId, note.specialMobs));
    }
}

void Spawner::Reset() {
    DestroyWaveNotes();
    if (!_fromSummoner || (_owner && ModelHandler::instance()->IsInMyWorld(_owner->GetWorldMask()))) {
        _warning = Warning::Make(_data, *_warningPool);
    }
    _onSpawn = _pauseByUnitEvent = _badNoteSpawn = false;
    _spawnerTime = 0;
    UpdateNextWave(true);
    if (_mobPool) _mobPool->ResetSpawnable();
    HideClock();
}

void Spawner::SpawnOnOff(bool onOff, bool byUnitEvent) {
    if (byUnitEvent) {
        // The event pause has its own flag, so lifting it does not start a spawner that was
        // switched off.
        _pauseByUnitEvent = !onOff;
    } else if (std::exchange(_onSpawn, onOff) != onOff) {
        onOff ? ShowClock() : HideClock();
    }
}

bool Spawner::HasMoreSpawn() const {
    // Waves already live count even while the spawner is off; notes still to come count only while
    // it is on.
    return (_onSpawn && _nextNoteId >= 0) || _aliveNoteList.GetHead();
}

void Spawner::CountTimer(float elapsedTime) {
    if (!_onSpawn || _pauseByUnitEvent || !ModelHandler::instance()->IsAiUpdateOn()) return;
    if (!_data || (_fromSummoner && IsDead(_owner))) return SpawnOnOff(false, false);
    if (_fromSummoner && _owner->IsFlagOn(UnitFlag::State_NonAliveOrVegetable)) return;

    _badNoteSpawn = true;
    _spawnerTime += elapsedTime;
    // Live waves count before new ones start, because StartNote gives a new wave its own share of
    // this step.
    for (WaveNote* note : _aliveNoteList) note->CountTimer(elapsedTime);
    if (_warning) _warning->UpdateTimer(_spawnerTime);
    _restNoteTime -= elapsedTime;

    if (!StartDueNotes()) return UpdateClock();
    _nextNoteId < 0 ? HideClock() : ShowClock();
}

bool Spawner::StartDueNotes() {
    bool started = false;
    std::optional<float> restAtLoopStart;
    bool loopTested = false;
    // Lateness carries over instead of being dropped. With 0.2 left and a step of 0.5 the rest is
    // -0.3: the new wave starts 0.3 into its time, and a gap of 2 then leaves 1.7. A long step may
    // start several notes.
    while (_nextNoteId >= 0 && _restNoteTime <= 0) {
        const int noteId = _nextNoteId;
        StartNote(noteId);
        started = true;
        if (noteId == _data->GetLoopStartWaveNoteId()) restAtLoopStart = _restNoteTime;
        UpdateNextWave(false);

        // A loop that takes no time would start notes for ever: it ends the schedule instead.
        if (restAtLoopStart && _nextNoteId <= noteId && !std::exchange(loopTested, true)) {
            // The rest was noted before the next gap was added, so the difference is the length of
            // one full loop. One test per call is enough, as the gaps are fixed and a shrinking
            // interval has a floor.
            if (_restNoteTime - *restAtLoopStart < kMinLoopTime) _nextNoteId = kNone;
        }
    }
    return started;
}

void Spawner::StartNote(int noteId) {
    const Setting::WaveNote& record = _data->GetWaveNotes()[noteId];
    Setting::UnitModelId* specialMobs = noteId < std::ssize(_specialWaveMobs) ? _specialWaveMobs[noteId] : nullptr;
    const bool isDoubleWave = _restWavesToNextDouble == 0;

    WaveNote* note = nullptr;
    if (_fromSummoner) {
        const Team* team = _data->DoesShareSpawnPosDir() ? ModelHandler::instance()->GetTeam(_teamId) : nullptr;
        ISpawnPosSelector* selector = team ? team->GetSpawnPosSelector() : nullptr;
        note = WaveNote::Make(_owner, _data, record, specialMobs, isDoubleWave, selector, *_waveNotePool);
    } else {
        note = WaveNote::Make(_teamId, *_data, noteId, record, specialMobs, isDoubleWave, *_waveNotePool);
    }
    if (!note) return;
    note->CountTimer(-_restNoteTime);  // It was due that long ago.
    _aliveNoteList.Add(note);
}

void Spawner::UpdateNextWave(bool reset) {
    if (!reset && _nextNoteId < 0) return;
    // Past the last note the schedule goes back to the loop start, or ends if that is not a valid
    // note. Once ended, only a reset reopens it.
    _nextNoteId = reset ? 0 : _nextNoteId + 1;

    const int noteCount = _data ? static_cast<int>(_data->GetWaveNotes().size()) : 0;
    if (_nextNoteId >= noteCount) {
        const int loopStart = _data ? _data->GetLoopStartWaveNoteId() : kNone;
        _nextNoteId = loopStart >= 0 && loopStart < noteCount ? loopStart : kNone;
        if (_nextNoteId < 0) return;
    }
    UpdateNextWaveTime(reset);
    UpdateNextDoubleWave(reset);
}

void Spawner::UpdateNextWaveTime(bool reset) {
    if (reset) _restNoteTime = 0;
    if (!_data->HasWaveNoteInterval()) {
        const auto gaps = _data->GetWaveNoteTimes();
        // The last gap serves all notes beyond the list: gaps of 5 and 10 start four notes at 5,
        // 15, 25 and 35.
        if (!gaps.empty()) _restNoteTime += gaps[std::min<size_t>(_nextNoteId, gaps.size() - 1)];
        return;
    }
    if (reset) {
        _waveNoteInterval = _data->GetWaveNoteInterval();
        return;
    }

    _restNoteTime += _waveNoteInterval;
    if (!_data->HasWaveNoteIntervalDec()) return;
    // The current interval is used before it shrinks. Starting at 10 with a decrease of 3 and a
    // minimum of 5, waves start at 0, 10, 17, 22 and 27.
    _waveNoteInterval = std::max(
        {_waveNoteInterval - _data->GetWaveNoteIntervalDec(), _data->GetWaveNoteIntervalMin(), kMinShrunkInterval});
}

// Runs once for each note that becomes next. Intervals of 2 and 1 make the third and fifth waves
// double: the count goes 2, 1, 0, then 1, 0, then stays at -1.
void Spawner::UpdateNextDoubleWave(bool reset) {
    if (reset) {
        _nextDoubleWaveIntervalIndex = 0;
    } else if (_restWavesToNextDouble != 0) {
        if (_restWavesToNextDouble > 0) --_restWavesToNextDouble;
        return;
    }

    const auto intervals = _data->GetDoubleWaveIntervals();
    if (_nextDoubleWaveIntervalIndex >= 0 && _nextDoubleWaveIntervalIndex < std::ssize(intervals)) {
        _restWavesToNextDouble = intervals[_nextDoubleWaveIntervalIndex++];
    } else {
        _restWavesToNextDouble = _nextDoubleWaveIntervalIndex = kNone;
    }
}

void Spawner::Spawn() {
    // The mark is used up here, so a second call without a counting step in between does nothing.
    if (!_data || !std::exchange(_badNoteSpawn, false)) return;
    RecycleIf(_aliveNoteList, *_waveNotePool, [this](WaveNote& note) {
        note.Spawn(_mobPool, _data->DoesPreferUnduplicatedSpawn());
        return !note.IsOnSpawn();
    });
}

void Spawner::UpdateView() {
    if (!_warning) return;
    _warning->UpdateView();
    // Checked after drawing, so the last warning is shown before its object goes back to the pool.
    if (!_warning->HasNextWarning()) DestroyWarning();
}

void Spawner::DestroyWarning() {
    if (!_warning) return;
    _warning->Clear();
    _warningPool->Add(std::exchange(_warning, nullptr));
}

void Spawner::DestroyWaveNotes() {
    RecycleAll(_aliveNoteList, *_waveNotePool);
    DestroyWarning();
}

void Spawner::Destroy() {
    if (_owner) {
        std::exchange(_owner, nullptr)->SetSpawner(nullptr);
    } else if (Team* team = ModelHandler::instance()->GetTeam(_teamId); team && team->GetSpawner() == this) {
        team->SetSpawner(nullptr);
    }
    _data = nullptr;
    _mobPool = nullptr;
    _specialWaveMobs.clear();
    DestroyWaveNotes();
    HideClock();
    _clockView = nullptr;
    ReturnToPool();
}

void Spawner::InitClock() {
    auto* view = View::ViewHandler::instance();
    _clockView = view && _owner && _owner->IsFlagOn(UnitFlag::Inborn_WaveBase) ? view->GetWaveClock() : nullptr;
}

void Spawner::ShowClock() {
    if (_clockView) _clockView->ShowClock(_restNoteTime, _restWavesToNextDouble == 0);
}

void Spawner::HideClock() {
    if (_clockView) _clockView->HideClock();
}

void Spawner::UpdateClock() {
    if (_clockView) _clockView->SetRestTime(_restNoteTime);
}

Spawner* SpawnerMngr::MakeSpawner() {
    Spawner* spawner = Spawner::Make(_pool);
    spawner->SetNotePools(_waveNotePool, _warningPool);
    return spawner;
}

void SpawnerMngr::MakeCtrl(Unit* unit) {
    const Setting::SpawnData* data = unit ? &unit->GetUnitData()->spawnData : nullptr;
    if (data && !data->waveNotes.empty()) MakeSpawner()->SetUnit(unit, data);
}

void SpawnerMngr::MakeCtrl(Team* team, const Setting::ISpawnData* data) {
    if (team && data && !data->GetWaveNotes().empty()) MakeSpawner()->SetTeam(team, data);
}

}  // namespace Ostrevan::Ingame::Model
