#pragma once

#include "engine/scene/node.h"
#include "engine/services/preferences.h"

namespace Ostrevan::Outgame {

// Starts the game over when it comes back from a long time in the background.
class AppPauseTimer : public Component {
public:
    // A flow that itself leaves the game holds the timer meanwhile.
    void EnableTimer(bool onOff);

    OSV_FIELDS(_maxBackgroundTime, Optional(_timeOverPopup))

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    float _maxBackgroundTime = 1800;
    Handle<Node> _timeOverPopup;      // Shown in place of the restart when the time ran out during a hold.
    double _backgroundStartTime = 0;  // By the wall clock: the frame clocks stand still in the background.
    bool _timeOver = false;
    bool _wait = false;
};

// Writes the preferences when its screen closes.
class PreferenceSaver : public Component {
    void OnDisable() override { Preferences::Save(); }
};

}  // namespace Ostrevan::Outgame
