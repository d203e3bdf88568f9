#pragma once

#include <functional>

#include "outgame/shell/widgets/outgame_tutorial.h"

namespace Ostrevan::inline Engine {
class Button;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;

// A step of the map editor's tutorial. The editor panel keeps the step that now waits, and hands it the editor's
// events; each step answers the few that concern it. A step becomes the waiting one by writing itself into the panel,
// and leaves through MapSettingMode::ClearMapTutorial.
class MapTutorial : public Outgame::OutgameTutorial {
public:
    using QuitCallback = std::function<void()>;

    virtual void TrapModeChanged() {}
    // The full-screen pop-up now open, or none; also re-announced unchanged when a unit pop-up comes or goes.
    virtual void PopupChanged(Node* /*onPopup*/) {}
    virtual void ButtonPosChanged(Button* /*button*/) {}
    // Units of one kind placed since the last report; negative for removals.
    virtual void TrapAdded(int /*trapId*/, int /*add*/) {}
    virtual void GroundAdded(int /*add*/) {}
    virtual void TrapLevelChanged() {}
    // The next block where the waiting step's unit can go.
    virtual void SetNextAllocableBlock(Node* /*blockTr*/) {}
    // The player leaves the editor: the chain stops, then the editor goes on with `onQuit`.
    virtual void Quit(QuitCallback onQuit);

protected:
    // Makes this the panel's waiting step, or stops being it.
    void SetCurrent(MapSettingMode* mode);
    void ClearCurrent(MapSettingMode* mode);
};

}  // namespace Ostrevan::Ingame::UseMap
