/*
 * Records how far the player's run has come and decides when it ends. Each update measures
 * progress, by distance up to the boss room and by the boss's lost health after that, and fills in
 * the samples that fell due since the last update. The checks for a dead leader or boss run inside
 * that measurement and set the flags that IsEnd reads.
 */
#include "battle/model/sprint/sprint_recorder.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/units/unit.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr int kRaceWorld = 1;

}  // namespace

void SprintRecorder::ResetRecorder() {
    _run = {};
    _nextRecordingTime = SprintRun::RecordingInterval;
    _lastUpdateTime = _lastProgress = 0;
    _onBossBattle = _isLeaderSummoned = _isLeaderKilled = _isBossSummoned = _resvLeaderKilled = false;
}

void SprintRecorder::KillLeader() {
    _resvLeaderKilled = true;
    UpdateRecorder(0);
}

void SprintRecorder::UpdateRecorder(float elapsedTime) {
    if (IsEnd()) return;
    const float progress = MeasureProgress();
    const float time = _lastUpdateTime + elapsedTime;

    // Leaves the next sample time beyond either the current time or the recording limit. The zero
    // step from KillLeader therefore takes no sample and does not divide by zero.
    while (_nextRecordingTime <= std::min(time, SprintRun::MaxRecordingTime)) {
        const float gained = (_nextRecordingTime - _lastUpdateTime) * (progress - _lastProgress);
        // Samples lie on the line between two updates: from 0.10 at 0.9 s to 0.14 at 1.1 s, the
        // one at 1.0 s is 0.12.
        _run.progress.push_back(_lastProgress + gained / (time - _lastUpdateTime));
        _nextRecordingTime += SprintRun::RecordingInterval;
    }
    _lastUpdateTime = time;
    _lastProgress = progress;

    if (!IsEnd()) return;
    _run.endTime = time;
    // The closing value is added on top of the regular samples, even past the recording limit.
    _run.progress.push_back(progress);
}

float SprintRecorder::MeasureProgress() {
    Unit* boss = nullptr;
    // The boss is checked first, so if both die in one step the run counts as a goal.
    if (CheckBossKilled(boss)) {
        _onBossBattle = true;
        return SprintRun::kGoalProgress;
    }

    Unit* leader = nullptr;
    const bool leaderKilled = CheckLeaderKilled(leader);
    if (!_onBossBattle) {
        float distToBossRoom = 0;
        float progress = 0;
        if (leaderKilled || !leader || !_map.TryGetProgress(leader->GetPhy()->GetRootPos(), distToBossRoom, progress)) {
            return _lastProgress;
        }
        if (distToBossRoom > SprintMap::FloatToler) return progress;
        // Stays set, so leaving the room again does not bring back progress by distance.
        _onBossBattle = true;
    }
    return SprintRun::MinProgressOnBossBattle + (boss ? 1 - boss->GetStat()->GetHpRatio() : 0);
}

// Neither counts as dead before it has been seen.
bool SprintRecorder::CheckLeaderKilled(Unit*& leader) {
    leader = ModelHandler::instance()->GetLeader(kRaceWorld);
    _isLeaderSummoned |= leader != nullptr;
    return _isLeaderKilled = _resvLeaderKilled || (_isLeaderSummoned && IsDead(leader));
}

bool SprintRecorder::CheckBossKilled(Unit*& boss) {
    boss = ModelHandler::instance()->GetBoss(kRaceWorld);
    _isBossSummoned |= boss != nullptr;
    return _run.goalIn = _isBossSummoned && IsDead(boss);
}

float SprintRecorder::GetGoalInTime() const {
    return IsGoalIn() ? _run.endTime : kFloatMax;
}

void SprintRecorder::InitView() const {
    if (auto* view = View::ViewHandler::instance()) view->SetSprinter(_index, /*isMe=*/true);
}

void SprintRecorder::UpdateView(int rank) const {
    auto* view = View::ViewHandler::instance();
    if (!view) return;
    // During the boss battle the view gets only the part gained from the boss.
    const float shown = _lastProgress - (_onBossBattle ? SprintRun::MinProgressOnBossBattle : 0);
    view->SetSprinterProgress(_index, /*isMe=*/true, rank, IsGoalIn(), _onBossBattle, shown, _lastUpdateTime,
                              IsAlive());
}

}  // namespace Ostrevan::Ingame::Model
