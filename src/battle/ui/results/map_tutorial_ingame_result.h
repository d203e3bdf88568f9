#pragma once

#include "outgame/shell/widgets/outgame_tutorial.h"

namespace Ostrevan::Ingame::UI {

class IngameResultV2;

// The step of the map editor's tutorial that points at the OK button after a test play, and waits for it to be pressed.
class MapTutorialIngameResult : public Outgame::OutgameTutorial {
public:
    void PlayTutorial() override;
    void StopTutorial() override;

    // The result screen reports that its buttons have appeared, and that it has closed.
    void ResultOkEnabled();
    void ResultDisabled();
    void UpdateArrow();

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_resultMulti))

private:
    static constexpr float kArrowDelay = 0.2f;

    Task DelayedArrow();
    void Detach();

    Handle<IngameResultV2> _resultMulti;

    bool _on = false;
};

}  // namespace Ostrevan::Ingame::UI
