/*
 * Replays a recorded run as progress over time. The constructor decodes the recording and
 * stretches its times, UpdateProgress then moves the clock and works out the current progress, and
 * UpdateView passes the result to the view. ResetReplayer rewinds to the start while keeping the
 * decoded samples.
 */
#include "battle/model/sprint/sprint_replayer.h"

#include "battle/view/common/view_handler.h"
#include "competitive/records/sprint_run.h"

namespace Ostrevan::Ingame::Model {

SprintReplayer::SprintReplayer(int index, std::string_view recordedStr, float timeScale)
    : _index(index), _recordInterval(SprintRun::RecordingInterval * timeScale) {
    SprintRun run = SprintRunEncoder::DecodeFromStr(recordedStr);
    _progressArr = std::move(run.progress);
    _endTime = run.endTime * timeScale;
    _willGoalIn = run.goalIn;
    ResetReplayer();
}

void SprintReplayer::ResetReplayer() {
    _curTime = _progress = _lastRecordTime = _lastProgress = 0;
    SetNextProgressIndex(0);
}

void SprintReplayer::SetNextProgressIndex(int index) {
    _nextProgressIndex = index;
    _hasNextProgress = index < std::ssize(_progressArr);
    // With three samples, index 2 is the final one and index 3 means none are left; an empty
    // recording has none from the start.
    _isFinalProgress = index + 1 == std::ssize(_progressArr);
}

void SprintReplayer::UpdateProgress(float elapsedTime) {
    _curTime += elapsedTime;
    // A long frame can pass several samples. The record time is taken before the index moves,
    // because GetNextRecordTime depends on both.
    while (_hasNextProgress && _curTime >= GetNextRecordTime()) {
        _lastRecordTime = GetNextRecordTime();
        _lastProgress = _progressArr[_nextProgressIndex];
        SetNextProgressIndex(_nextProgressIndex + 1);
    }

    _progress = _lastProgress;
    if (!_hasNextProgress) return;
    const float gain = _progressArr[_nextProgressIndex] - _lastProgress;
    // From 10 at time 4 to 16 at time 6, a clock of 5 gives 10 + 1 * 6 / 2 = 13.
    _progress += (_curTime - _lastRecordTime) * gain / (GetNextRecordTime() - _lastRecordTime);
}

float SprintReplayer::GetGoalInTime() const {
    return IsGoalIn() ? _endTime : kFloatMax;
}

void SprintReplayer::InitView() const {
    if (auto* view = View::ViewHandler::instance()) view->SetSprinter(_index, /*isMe=*/false);
}

void SprintReplayer::UpdateView(int rank) const {
    auto* view = View::ViewHandler::instance();
    if (!view) return;
    const bool onBoss = _progress >= SprintRun::MinProgressOnBossBattle;
    const float shown = _progress - (onBoss ? SprintRun::MinProgressOnBossBattle : 0);
    // Once the samples run out the clock keeps counting, so the shown time stays at the end time.
    const float playTime = _hasNextProgress ? _curTime : _endTime;
    view->SetSprinterProgress(_index, /*isMe=*/false, rank, IsGoalIn(), onBoss, shown, playTime, IsAlive());
}

}  // namespace Ostrevan::Ingame::Model
