/*
 * Keeps the time of the next wave warning and shows a warning once that time is reached.
 * UpdateTimer compares the spawner's time with it and searches on from the warning just reached;
 * UpdateView then shows the latest one due. The search adds up the steps between notes itself, so
 * it does not depend on the spawner's own progress.
 */
#include "battle/model/spawn/wave_warning.h"

#include <algorithm>
#include <utility>

#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr float kMinLoopTime = 0.001f;

}  // namespace

WaveWarning* WaveWarning::Make(const Setting::ISpawnData* data, LinkedListNodePool<WaveWarning>& pool) {
    if (!data || data->GetWaveNotes().empty()) return nullptr;
    WaveWarning* warning = pool.MakeItem();
    if (warning->Set(data)) return warning;
    warning->Clear();
    pool.Add(warning);
    return nullptr;
}

bool WaveWarning::Set(const Setting::ISpawnData* data) {
    _data = data;
    _badView = false;
    UpdateNextWarningStartTime(0, true);
    // A warning that is already due needs this object too, even if no other follows it.
    return _hasNextWarning || _badView;
}

// Warnings go by the authored interval, even where the spawner's own shrinks.
float WaveWarning::GetStepTo(int noteId) const {
    if (_data->HasWaveNoteInterval()) return _data->GetWaveNoteInterval();
    const auto times = _data->GetWaveNoteTimes();
    return times.empty() ? 0 : times[std::min<size_t>(noteId, times.size() - 1)];
}

void WaveWarning::UpdateNextWarningStartTime(float curTime, bool reset) {
    _hasNextWarning = false;
    if (!_data) return;
    const auto notes = _data->GetWaveNotes();
    const bool byInterval = _data->HasWaveNoteInterval();
    const int loopStart = _data->GetLoopStartWaveNoteId();

    float baseTime = 0;  // The start of the note before the first one examined.
    if (reset) {
        _lastWarningNoteId = _nextWarningNoteId = 0;
    } else {
        _lastWarningNoteId = _nextWarningNoteId++;
        _badView = true;
        // Taking the offset off again gives the start of the note itself: a warning at 27 with a
        // warningTime of -3 belongs to a note at 30.
        baseTime = _nextWarningStartTime - _warningTimeOffset;
    }

    bool startsAtOnce = reset && byInterval;
    for (;;) {
        const int passStart = _nextWarningNoteId;
        float passTime = 0;
        bool metWarning = false;
        for (; _nextWarningNoteId < std::ssize(notes); ++_nextWarningNoteId) {
            // Notes without a warning add their step too, since later notes start after them. By
            // interval, the very first note starts at 0 and has no step.
            if (!std::exchange(startsAtOnce, false)) passTime += GetStepTo(_nextWarningNoteId);
            const Setting::WaveNote& note = notes[_nextWarningNoteId];
            if (!note.warning) continue;

            _warningTimeOffset = note.warningTime;
            _nextWarningStartTime = baseTime + passTime + note.warningTime;
            _hasNextWarning = _nextWarningStartTime > curTime;
            if (_hasNextWarning) return;
            // If several warnings fall due in one step, the last one replaces the others.
            _lastWarningNoteId = _nextWarningNoteId;
            _badView = metWarning = true;
        }

        if (loopStart < 0) return;
        // A pass that has seen the whole loop knows whether going round again can find anything.
        const float loopTime = byInterval ? _data->GetWaveNoteInterval() : passTime;
        // A further pass helps only if the loop holds a warning and takes time, since each round
        // then moves that warning later until it passes curTime.
        if (passStart <= loopStart && (!metWarning || loopTime < kMinLoopTime)) return;
        _nextWarningNoteId = loopStart;
        baseTime += passTime;
    }
}

void WaveWarning::UpdateTimer(float time) {
    if (_hasNextWarning && time >= _nextWarningStartTime) UpdateNextWarningStartTime(time, false);
}

void WaveWarning::UpdateView() {
    auto* view = View::ViewHandler::instance();
    if (!std::exchange(_badView, false) || !view || !_data) return;
    const auto notes = _data->GetWaveNotes();
    view->ShowWave(_lastWarningNoteId < std::ssize(notes) ? notes[_lastWarningNoteId].warningSpriteName : "");
}

}  // namespace Ostrevan::Ingame::Model
