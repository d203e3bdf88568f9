#pragma once

namespace Ostrevan::inline Engine {
class Widget;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {
class OutgameTutorial;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::UI {

// What the battle's interface asks of the map editor's panel. The panel lies in the battle interface's scene under
// `UILayout::mapSetting`, but its code stands above the battle, so it is reached through this.
class IMapSettingPanel {
public:
    // The strip along the bottom of the screen that the panel's buttons cover; the editor's camera leaves it alone.
    virtual Widget* GetBtnDragRegion() const = 0;
    // A step of the editor's tutorial that waits on a battle screen becomes the panel's waiting step, and leaves it.
    virtual void SetMapTutorial(Outgame::OutgameTutorial* step) = 0;
    virtual void ClearMapTutorial(Outgame::OutgameTutorial* step) = 0;

protected:
    ~IMapSettingPanel() = default;
};

}  // namespace Ostrevan::Ingame::UI
