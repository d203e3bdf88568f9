#pragma once

#include "outgame/shell/tutorial/outgame_tutorial_start.h"

namespace Ostrevan::Outgame {

// Starts, whenever its screen is shown, the first of the screen's tutorials that fits the player's progress. A screen
// lays itself out in the frame that shows it, so the start waits for the next frame, when the buttons that the steps
// point at stand where they will be.
class OutgameTutorialLauncher : public Component {
public:
    OSV_FIELDS(_tutorials)

private:
    void OnEnable() override { StartStep(StartLater()); }
    Task StartLater();

    std::vector<Handle<OutgameTutorialStart>> _tutorials;
};

}  // namespace Ostrevan::Outgame
