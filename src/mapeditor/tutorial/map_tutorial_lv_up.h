#pragma once

#include "mapeditor/tutorial/map_tutorial.h"

namespace Ostrevan::Ingame::UseMap {

// Leads the player through the wave base's first level-up in the level-up pop-up. Its close button stays usable
// throughout, since the level-up may never be answered; closing the pop-up once it was open ends the step as well.
class MapTutorialLvUp : public MapTutorial {
public:
    void StopTutorial() override;
    void PlayTutorial() override;
    void PopupChanged(Node* onPopup) override;
    void TrapLevelChanged() override;

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_mode), Optional(_lvUpPopup), Optional(_lvUpYesButton),
                       Optional(_lvUpNoButton))

private:
    static int GetWaveBaseLevel();
    void UpdateArrow(Node* onPopup);
    void End();

    Handle<MapSettingMode> _mode;
    Handle<Node> _lvUpPopup;
    Handle<Button> _lvUpYesButton;
    Handle<Button> _lvUpNoButton;
    bool _on = false;
    bool _lvUpPopupOn = false;
};

// Waits for the player to close the level-up pop-up.
class MapTutorialCloseLvUp : public MapTutorial {
public:
    void StopTutorial() override;
    void PlayTutorial() override;
    void PopupChanged(Node* onPopup) override;

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_mode), Optional(_lvUpPopup), Optional(_lvUpNoButton))

private:
    void OnLateUpdate() override;
    void TryFinish();

    Handle<MapSettingMode> _mode;
    Handle<Node> _lvUpPopup;
    Handle<Button> _lvUpNoButton;
    bool _on = false;
};

}  // namespace Ostrevan::Ingame::UseMap
