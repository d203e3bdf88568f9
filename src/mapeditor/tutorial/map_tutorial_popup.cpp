/*
 * Runs two steps that each wait for a given pop-up to appear. Both lead the player out of trap or
 * delete mode first, then towards the button that opens the pop-up, and finish when PopupChanged
 * finds _popup active in the tree. The first step moves its arrow on events alone; the second also
 * follows the wave base on the board in OnLateUpdate.
 */
#include "mapeditor/tutorial/map_tutorial_popup.h"

#include "engine/ui/button.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/ui/trap_button.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

// Null counts as not shown, so the callers can pass an unset handle's pointer without a test of
// their own.
bool IsShown(const Node* node) {
    return node && node->IsActiveInTree();
}

bool IsShown(const Component* component) {
    return component && component->node()->IsActiveInTree();
}

}  // namespace

void MapTutorialPopup::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    // A pop-up that is already open leaves nothing to wait for, so the step is skipped.
    if (!_mode || !_popup || IsShown(_popup.get())) {
        _on = false;
        ClearCurrent(_mode);
        return PlayNextTutorial();
    }
    _on = true;
    SetCurrent(_mode);
    ButtonsOnOff(true);
    if (_tutorialUi) _tutorialUi->InitCount(0);
    UpdateArrow(_mode->GetOnPopup() != nullptr);
}

void MapTutorialPopup::ButtonsOnOff(bool onOff) {
    if (!_mode) return;
    _mode->TutorialButtonOnOff(_buttonInMap, onOff);
    _mode->TutorialButtonOnOff(_buttonToPopup, onOff);
}

void MapTutorialPopup::UpdateArrow(bool popupOn) {
    if (!_tutorialUi) return;
    if (popupOn) {
        _tutorialUi->HideArrow();
        _tutorialUi->HideMessage();
        return;
    }
    Node* target = nullptr;
    Vec3 offset(0);
    bool backToMap = false;
    // The first shown candidate wins: trap mode, delete mode, panel button, then the button in the
    // map. With delete mode on and both buttons shown, the arrow goes to the delete mode
    // indicator. Only the button in the map uses the configured offset.
    if (_mode && IsShown(_mode->trapMode.get())) {
        target = _mode->trapMode->node();
        backToMap = true;
    } else if (_mode && IsShown(_mode->deleteMode.get())) {
        target = _mode->deleteMode->node();
        backToMap = true;
    } else if (IsShown(_buttonToPopup.get())) {
        target = _buttonToPopup->node();
    } else if (IsShown(_buttonInMap.get())) {
        target = _buttonInMap->node();
        offset = _arrowOffsetForButtonInMap;
    }
    if (target) {
        _tutorialUi->ShowArrow(target, offset);
    } else {
        _tutorialUi->HideArrow();
    }
    // A message id of 0, the field's default, means that no message is shown.
    if (backToMap && _backToMapMsgLocalId > 0) {
        _tutorialUi->ShowMessage(_backToMapMsgLocalId, "");
    } else {
        _tutorialUi->HideMessage();
    }
}

void MapTutorialPopup::PopupChanged(Node* onPopup) {
    if (!_on) return;
    // Tests the step's own pop-up rather than onPopup, so opening a different one only hides the
    // arrow and message.
    if (!IsShown(_popup.get())) return UpdateArrow(onPopup != nullptr);
    ButtonsOnOff(false);
    _on = false;
    ClearCurrent(_mode);
    PlayNextTutorial();
}

void MapTutorialPopup::ButtonPosChanged(Button* button) {
    // Only the button in the map matters here; its arrow has to be placed again when it moves.
    if (_on && button && button == _buttonInMap.get()) UpdateArrow(_mode && _mode->GetOnPopup());
}

void MapTutorialPopup::TrapModeChanged() {
    if (_on) UpdateArrow(_mode && _mode->GetOnPopup());
}

void MapTutorialPopup::StopTutorial() {
    OutgameTutorial::StopTutorial();
    _on = false;
    ClearCurrent(_mode);
    // Stopping leaves both buttons on, while finishing in PopupChanged leaves them off.
    ButtonsOnOff(true);
}

void MapTutorialWaveBase::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    if (!_mode || !_popup || IsShown(_popup.get())) {
        _on = false;
        ClearCurrent(_mode);
        return PlayNextTutorial();
    }
    _on = true;
    SetCurrent(_mode);
    _mode->SetBossRoomOnOffInTutorial(true);
    ControlButtonsOnOff(_buttonToPopup, false);
    if (_tutorialUi) _tutorialUi->InitCount(0);
    UpdateArrow();
}

void MapTutorialWaveBase::ControlButtonsOnOff(const Button* only, bool allOn) {
    if (!_mode) return;
    for (Button* button : {_mode->lvUpButton.get(), _mode->rotateButton.get(), _mode->changeButton.get(),
                           _mode->waveBaseDeckButton.get(), _mode->bossDeckButton.get()}) {
        // It is allOn that turns on every control; with allOn false and a null only, each control
        // that exists is turned off.
        _mode->TutorialButtonOnOff(button, allOn || button == only);
    }
}

void MapTutorialWaveBase::UpdateArrow() {
    if (!_tutorialUi) return;
    Node* target = nullptr;
    _canArrowToWaveBase = false;
    if (_mode && IsShown(_mode->trapMode.get())) {
        target = _mode->trapMode->node();
    } else if (_mode && IsShown(_mode->deleteMode.get())) {
        target = _mode->deleteMode->node();
    } else {
        // With neither mode on, the arrow is hidden below and OnLateUpdate takes it over from the
        // next frame on.
        _canArrowToWaveBase = true;
    }
    if (target) {
        _tutorialUi->ShowArrow(target, Vec3(0));
    } else {
        _tutorialUi->HideArrow();
    }
    if (!_canArrowToWaveBase && _backToMapMsgLocalId > 0) {
        _tutorialUi->ShowMessage(_backToMapMsgLocalId, "");
    } else {
        _tutorialUi->HideMessage();
    }
}

void MapTutorialWaveBase::OnLateUpdate() {
    if (!_on || !_tutorialUi || !_canArrowToWaveBase) return;
    // Once the button is shown it takes the arrow from the wave base. Until then the arrow follows
    // the wave base, and is hidden during a drag, when waveBase stays null.
    if (IsShown(_buttonToPopup.get())) return _tutorialUi->ShowArrow(_buttonToPopup->node(), Vec3(0));
    Node* waveBase = _mode && !_mode->IsDraggingBossRoom() ? _mode->GetBossRoomTr() : nullptr;
    if (!waveBase) return _tutorialUi->HideArrow();
    _arrowAnchor.PointAt(node(), _tutorialUi, waveBase->Position());
}

void MapTutorialWaveBase::PopupChanged(Node* /*onPopup*/) {
    if (!_on) return;
    if (!IsShown(_popup.get())) return UpdateArrow();
    _mode->SetBossRoomOnOffInTutorial(false);
    // Finishing leaves the level-up control off and the other four on, unlike StopTutorial, which
    // turns all five on.
    _mode->TutorialButtonOnOff(_mode->lvUpButton, false);
    for (Button* button : {_mode->rotateButton.get(), _mode->changeButton.get(), _mode->waveBaseDeckButton.get(),
                           _mode->bossDeckButton.get()}) {
        _mode->TutorialButtonOnOff(button, true);
    }
    _on = false;
    ClearCurrent(_mode);
    PlayNextTutorial();
}

void MapTutorialWaveBase::TrapModeChanged() {
    if (_on) UpdateArrow();
}

void MapTutorialWaveBase::StopTutorial() {
    OutgameTutorial::StopTutorial();
    _on = false;
    ClearCurrent(_mode);
    if (_mode) _mode->SetBossRoomOnOffInTutorial(true);
    ControlButtonsOnOff(nullptr, true);
}

}  // namespace Ostrevan::Ingame::UseMap
