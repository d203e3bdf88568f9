/*
 * Keeps the wanted scale apart from the global one, so a scale set during a pause takes effect
 * when the last pauser resumes.
 */
#include "battle/model/time_scale_mngr.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace Ostrevan::Ingame::Model {

void TimeScaleMngr::SetTimeScale(float scale) {
    _timeScale = scale;
    if (!IsPaused()) Time::SetScale(scale);
}

void TimeScaleMngr::Pause(const Node* pauser) {
    // A pauser is held once however often it pauses, so one Resume frees it.
    if (!pauser || std::ranges::count(_pauserSet, pauser) > 0) return;
    if (!IsPaused()) Time::SetScale(0);
    _pauserSet.push_back(pauser);
}

void TimeScaleMngr::Resume(const Node* pauser) {
    if (std::erase(_pauserSet, pauser) > 0 && !IsPaused()) Time::SetScale(_timeScale);
}

}  // namespace Ostrevan::Ingame::Model
