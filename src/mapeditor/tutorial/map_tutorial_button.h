#pragma once

#include "mapeditor/tutorial/map_tutorial.h"

namespace Ostrevan::Ingame::UseMap {

// Points at one panel button and waits for one click on it.
class MapTutorialButton : public MapTutorial {
public:
    void StopTutorial() override;
    void PlayTutorial() override;
    void PopupChanged(Node* onPopup) override;

    void OnClick();

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_mode), Optional(_button))

private:
    void UpdateArrow(bool popupOn);

    Handle<MapSettingMode> _mode;
    Handle<Button> _button;
    bool _on = false;
};

// The last step: points at the way out of the editor, and records the tutorial as completed when the player takes
// it. Whatever the answer, the chain stops and the player leaves.
class MapTutorialQuit : public MapTutorial {
public:
    int GetTutorialId() const override { return _tutorialId; }
    void StopTutorial() override;
    void PlayTutorial() override;
    void PopupChanged(Node* onPopup) override;
    void Quit(QuitCallback onQuit) override;

    void CompleteResponse(bool success, int gemUp, int keyUp);

    OSV_DERIVED_FIELDS(OutgameTutorial, _tutorialId, Optional(_mode), Optional(_button))

private:
    void UpdateArrow(bool popupOn);

    int _tutorialId = 0;
    Handle<MapSettingMode> _mode;
    Handle<Button> _button;
    bool _on = false;
    QuitCallback _onQuit;
};

}  // namespace Ostrevan::Ingame::UseMap
