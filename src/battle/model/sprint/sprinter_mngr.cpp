/*
 * Drives the player's recorder and the ghosts on the same elapsed time and keeps them sorted by
 * standing. Racers are added first; each frame then advances them through CountTimer and ranks
 * them when the view or the player's rank is asked for. The sorted list only points at racers
 * owned elsewhere in the object.
 */
#include "battle/model/sprint/sprinter_mngr.h"

#include <algorithm>
#include <ranges>

#include "battle/setup/records/map_data.h"

namespace Ostrevan::Ingame::Model {

namespace {

bool Beats(const ISprinter& racer, const ISprinter& other) {
    // A living racer beats a fallen one; between two fallen ones neither wins, so their order
    // stays.
    if (!racer.IsAlive() || !other.IsAlive()) return racer.IsAlive();
    // A racer still on the way reports the largest float, so one in the goal beats it.
    if (racer.IsGoalIn() || other.IsGoalIn()) return racer.GetGoalInTime() < other.GetGoalInTime();
    return racer.GetProgress() > other.GetProgress();
}

}  // namespace

std::string SprinterMngr::MakeTestEnemyPlayData(float bossTime, float goalInTime, float deadTime) {
    return Encoder::EncodeToStr(SprintRun::MakeTestRun(bossTime, goalInTime, deadTime));
}

void SprinterMngr::SetMapData(const std::vector<Handle<Setting::MapData>>& mapDataArr) {
    if (!mapDataArr.empty() && mapDataArr.front()) _map.SetStartPos(mapDataArr.front()->leaderStartPos);
}

void SprinterMngr::SetPlayerIndex(int index) {
    _recorder.SetIndex(index);
    // Call this once per manager, since each call appends the recorder to the standing again.
    _sprinters.push_back(&_recorder);
}

void SprinterMngr::AddReplayer(int index, std::string_view recordedStr, float timeScale) {
    // The deque keeps existing elements in place as it grows at the end, so the stored pointers
    // stay valid.
    _sprinters.push_back(&_replayers.emplace_back(index, recordedStr, timeScale));
}

void SprinterMngr::ResetMngr() {
    _recorder.ResetRecorder();
    for (Replayer& ghost : _replayers) ghost.ResetReplayer();
}

void SprinterMngr::CountTimer(float elapsedTime) {
    _recorder.UpdateRecorder(elapsedTime);
    for (Replayer& ghost : _replayers) ghost.UpdateProgress(elapsedTime);
}

const ISprinter* SprinterMngr::GetSprinter(int index) const {
    for (const ISprinter* racer : _sprinters | std::views::reverse) {
        if (racer->GetIndex() == index) return racer;
    }
    return nullptr;
}

bool SprinterMngr::HasGoalInTime(int index) const {
    const ISprinter* racer = GetSprinter(index);
    return racer && racer->HasGoalInTime();
}

float SprinterMngr::GetEndTime(int index) const {
    const ISprinter* racer = GetSprinter(index);
    return racer ? racer->GetEndTime() : 0;
}

// An insertion sort: a tie goes to whoever stood ahead in the last frame.
void SprinterMngr::UpdateRank() {
    for (size_t i = 1; i < _sprinters.size(); ++i) {
        // Progress 5, 9, 7 becomes 9, 5, 7 and then 9, 7, 5.
        for (size_t place = i; place > 0 && Beats(*_sprinters[place], *_sprinters[place - 1]); --place) {
            std::swap(_sprinters[place], _sprinters[place - 1]);
        }
    }
}

int SprinterMngr::GetPlayerRank() {
    const int last = std::max(static_cast<int>(_sprinters.size()) - 1, 0);
    if (!_recorder.IsAlive()) return last;
    UpdateRank();
    // If the recorder was not added, the search ends one past the last racer, and the minimum
    // brings it back in range.
    return std::min(static_cast<int>(std::ranges::find(_sprinters, &_recorder) - _sprinters.begin()), last);
}

void SprinterMngr::InitView() const {
    for (const ISprinter* racer : _sprinters) racer->InitView();
}

void SprinterMngr::UpdateView() {
    UpdateRank();
    for (int rank = 0; rank < std::ssize(_sprinters); ++rank) _sprinters[rank]->UpdateView(rank);
}

}  // namespace Ostrevan::Ingame::Model
