/*
 * Holds the decoded samples of one run and the playback position within them. The state queries
 * derive from two facts: whether samples are left, and whether the recording ends in the goal.
 */
#pragma once

#include <string_view>
#include <vector>

#include "battle/model/sprint/sprinter.h"

namespace Ostrevan::Ingame::Model {

// A ghost: plays a recorded run back on the race clock, stretched by a time scale.
class SprintReplayer final : public ISprinter {
public:
    SprintReplayer(int index, std::string_view recordedStr, float timeScale);

    void ResetReplayer();
    void UpdateProgress(float elapsedTime);

    int GetIndex() const override { return _index; }
    bool HasGoalInTime() const override { return _willGoalIn; }
    float GetEndTime() const override { return _endTime; }
    // A run that misses the goal counts as alive until its last sample has been passed.
    bool IsAlive() const override { return _hasNextProgress || _willGoalIn; }
    bool IsGoalIn() const override { return !_hasNextProgress && _willGoalIn; }
    float GetGoalInTime() const override;
    float GetProgress() const override { return _progress; }
    void InitView() const override;
    void UpdateView(int rank) const override;

private:
    void SetNextProgressIndex(int index);
    // The last sample falls on the end time, which need not be a whole interval after the one
    // before.
    float GetNextRecordTime() const { return _isFinalProgress ? _endTime : _lastRecordTime + _recordInterval; }

    int _index;
    std::vector<float> _progressArr;
    float _endTime = 0;
    bool _willGoalIn = false;
    // Already multiplied by the time scale, as is _endTime, so both compare directly with
    // _curTime.
    float _recordInterval;

    float _curTime = 0;
    float _progress = 0;
    float _lastRecordTime = 0;
    float _lastProgress = 0;
    int _nextProgressIndex = 0;
    bool _hasNextProgress = false;
    bool _isFinalProgress = false;
};

}  // namespace Ostrevan::Ingame::Model
