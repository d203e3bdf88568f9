#pragma once

#include "outgame/shell/widgets/outgame_tutorial.h"

namespace Ostrevan::Ingame::UI {

class IMapSettingPanel;
class IngameResultV2;

// The step of the map editor's tutorial that points at the OK button after a test play, and waits for it to be pressed.
// While it waits it is the editor panel's waiting step, so that leaving the editor then still ends the tutorial.
class MapTutorialIngameResult : public Outgame::OutgameTutorial {
public:
    void PlayTutorial() override;
    void StopTutorial() override;

    // The result screen reports that its buttons have appeared, and that it has closed.
    void ResultOkEnabled();
    void ResultDisabled();
    void UpdateArrow();

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_mode), Optional(_resultMulti))

private:
    static constexpr float kArrowDelay = 0.2f;

    Task DelayedArrow();
    void Detach();

    Handle<IMapSettingPanel> _mode;
    Handle<IngameResultV2> _resultMulti;

    bool _on = false;
};

}  // namespace Ostrevan::Ingame::UI
