#pragma once

#include "mapeditor/tutorial/map_tutorial.h"
#include "mapeditor/tutorial/map_tutorial_arrow_anchor.h"

namespace Ostrevan::Ingame::UseMap {

// Waits for the player to open one pop-up, through a panel button or a button floating over the board. While a trap
// or delete mode is on, the arrow first leads back to the map.
class MapTutorialPopup : public MapTutorial {
public:
    void StopTutorial() override;
    void PlayTutorial() override;
    void TrapModeChanged() override;
    void PopupChanged(Node* onPopup) override;
    void ButtonPosChanged(Button* button) override;

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_mode), Optional(_buttonInMap), _arrowOffsetForButtonInMap,
                       Optional(_buttonToPopup), Optional(_popup), _backToMapMsgLocalId)

private:
    void UpdateArrow(bool popupOn);
    void ButtonsOnOff(bool onOff);

    Handle<MapSettingMode> _mode;
    Handle<Button> _buttonInMap;
    Vec3 _arrowOffsetForButtonInMap{};
    Handle<Button> _buttonToPopup;
    Handle<Node> _popup;
    int _backToMapMsgLocalId = 0;
    bool _on = false;
};

// Waits for the player to select the wave base and open a pop-up from its controls.
class MapTutorialWaveBase : public MapTutorial {
public:
    void StopTutorial() override;
    void PlayTutorial() override;
    void TrapModeChanged() override;
    void PopupChanged(Node* onPopup) override;

    OSV_DERIVED_FIELDS(OutgameTutorial, Optional(_mode), Optional(_buttonToPopup), Optional(_popup),
                       _backToMapMsgLocalId)

private:
    void OnLateUpdate() override;
    void UpdateArrow();
    // The five controls of a selected unit: each on exactly when `only` is it, or all on without `only`.
    void ControlButtonsOnOff(const Button* only, bool allOn);

    Handle<MapSettingMode> _mode;
    Handle<Button> _buttonToPopup;
    Handle<Node> _popup;
    int _backToMapMsgLocalId = 0;
    bool _on = false;
    bool _canArrowToWaveBase = false;
    MapTutorialArrowAnchor _arrowAnchor;
};

}  // namespace Ostrevan::Ingame::UseMap
