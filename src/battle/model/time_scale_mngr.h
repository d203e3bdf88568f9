#pragma once

#include <vector>

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// The battle's hand on the global time scale: the scale that the battle wants, or 0 while anything holds a pause.
class TimeScaleMngr {
public:
    // Pauses stay: whoever holds one is still on screen.
    void ResetMngr() { SetTimeScale(1); }
    void SetTimeScale(float scale);

    bool IsPaused() const { return !_pauserSet.empty(); }
    void Pause(const Node* pauser);
    void Resume(const Node* pauser);

private:
    float _timeScale = 1;
    std::vector<const Node*> _pauserSet;  // Compared, never followed.
};

}  // namespace Ostrevan::Ingame::Model
