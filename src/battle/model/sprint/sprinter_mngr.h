#pragma once

#include <deque>
#include <string>
#include <vector>

#include "battle/model/sprint/sprint_recorder.h"
#include "battle/model/sprint/sprint_replayer.h"

namespace Ostrevan::Ingame::Model {

// Runs a sprint race inside a battle: the player's run against the ghosts. Ranks count from 0.
class SprinterMngr {
public:
    using Map = SprintMap;
    using Recorder = SprintRecorder;
    using Replayer = SprintReplayer;
    using Encoder = SprintRunEncoder;

    explicit SprinterMngr(Setting::MapSetting* mapSetting) : _map(mapSetting), _recorder(_map) {}
    SprinterMngr(const SprinterMngr&) = delete;
    SprinterMngr& operator=(const SprinterMngr&) = delete;

    static std::string MakeTestEnemyPlayData(float bossTime, float goalInTime, float deadTime);

    void SetMapData(const std::vector<Handle<Setting::MapData>>& mapDataArr);
    void SetPlayerIndex(int index);
    void AddReplayer(int index, std::string_view recordedStr, float timeScale);

    void ResetMngr();
    void CountTimer(float elapsedTime);
    void KillPlayer() { _recorder.KillLeader(); }
    void InitView() const;
    void UpdateView();

    // By lane; none, false and 0 for an empty one.
    const ISprinter* GetSprinter(int index) const;
    bool HasGoalInTime(int index) const;
    float GetEndTime(int index) const;

    bool IsPlayerEnd() const { return _recorder.IsEnd(); }
    bool IsPlayerGoalIn() const { return _recorder.IsGoalIn(); }
    float GetPlayerEndTime() const { return _recorder.GetEndTime(); }
    // A player who fell is last, however far the run got.
    int GetPlayerRank();
    std::string GetRecordedStr() const { return _recorder.GetStr(); }

private:
    void UpdateRank();

    Map _map;
    Recorder _recorder;
    std::deque<Replayer> _replayers;
    std::vector<const ISprinter*> _sprinters;  // In the order of the standing.
};

}  // namespace Ostrevan::Ingame::Model
