/*
 * Holds the state of one run and answers the ISprinter queries from it. UpdateRecorder moves the
 * run on, also when called through KillLeader, and the getters report what the last update left.
 */
#pragma once

#include <string>

#include "battle/model/sprint/sprint_map.h"
#include "battle/model/sprint/sprinter.h"
#include "competitive/records/sprint_run.h"

namespace Ostrevan::Ingame::Model {

// Samples the player's progress once a second, until the leader or the boss dies. An ended run never opens again.
class SprintRecorder final : public ISprinter {
public:
    // The map is kept by reference and must outlive the recorder.
    explicit SprintRecorder(SprintMap& map) : _map(map) {}

    // Clears the run and its flags but keeps the map and the index.
    void ResetRecorder();
    void SetIndex(int index) { _index = index; }
    void UpdateRecorder(float elapsedTime);
    // Gives up: the run ends at once.
    void KillLeader();
    bool IsEnd() const { return _run.goalIn || _isLeaderKilled; }
    std::string GetStr() const { return SprintRunEncoder::EncodeToStr(_run); }

    int GetIndex() const override { return _index; }
    bool HasGoalInTime() const override { return _run.goalIn; }
    float GetEndTime() const override { return _run.endTime; }
    // Stays true after a goal, since only the leader's death clears it.
    bool IsAlive() const override { return !_isLeaderKilled; }
    bool IsGoalIn() const override { return _run.goalIn; }
    float GetGoalInTime() const override;
    float GetProgress() const override { return _lastProgress; }
    void InitView() const override;
    void UpdateView(int rank) const override;

private:
    float MeasureProgress();
    bool CheckLeaderKilled(Unit*& leader);
    bool CheckBossKilled(Unit*& boss);

    SprintMap& _map;
    int _index = 0;
    SprintRun _run;
    float _nextRecordingTime = SprintRun::RecordingInterval;
    float _lastUpdateTime = 0;
    float _lastProgress = 0;
    bool _onBossBattle = false;
    bool _isLeaderSummoned = false;
    bool _isLeaderKilled = false;
    bool _isBossSummoned = false;
    // Set by KillLeader, so that the next check counts the leader as dead whatever its real state.
    bool _resvLeaderKilled = false;
};

}  // namespace Ostrevan::Ingame::Model
