#pragma once

#include "mapeditor/tutorial/map_tutorial.h"

namespace Ostrevan::Ingame::UseMap {

// The head of the editor's tutorial chain. It starts the chain when the player's tutorial counter lies in the ids of
// the chain's completion steps, locks the panel for the steps to unlock what each needs, and unlocks it when the
// chain stops.
class MapTutorialStart : public MapTutorial {
public:
    void InitTutorial() override;
    void StopTutorial() override;
    void PlayTutorial() override;

    bool CanStart();
    // Plays the chain when it may start.
    void StartTutorial();
    bool IsOn() const { return _on; }

    // Over the steps after this one whose ids are above 0; 0 when none has.
    int GetMinTutorialId();
    int GetMaxTutorialId();
    void UpdateMinMaxTutorialIds();

    // Exchanges the vertical anchors of two widgets' nodes; a second call puts them back.
    static void SwitchWidgetVerticalPos(Node* a, Node* b);

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_mode), Optional(_ui))

private:
    void OnLateUpdate() override;
    void SwitchMessagePos();

    Handle<MapSettingMode> _mode;
    Handle<Outgame::OutgameTutorialUI> _ui;
    bool _on = false;
    bool _messageSwitched = false;  // so that a stop puts back only what a start exchanged
    bool _messageSwitchPending = false;
    bool _hasMinMaxTutorialIds = false;
    int _minTutorialId = 0;
    int _maxTutorialId = 0;
};

}  // namespace Ostrevan::Ingame::UseMap
