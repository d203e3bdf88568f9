/*
 * Runs two tutorial steps that point the arrow at a panel button and hide it while a pop-up is
 * open. Both register with the panel while they wait. The first ends on a click and plays the next
 * step; the other waits for Quit, asks for the tutorial to be recorded, and on the reply stops the
 * chain and lets the player leave.
 */
#include "mapeditor/tutorial/map_tutorial_button.h"

#include "engine/ui/button.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

void PointAtButton(Outgame::OutgameTutorialUI* ui, Button* button, bool popupOn) {
    if (!ui) return;
    if (button && !popupOn) {
        ui->ShowArrow(button->node(), Vec3(0));
    } else {
        ui->HideArrow();
    }
}

}  // namespace

void MapTutorialButton::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    // With no button to wait for, the step passes straight on, so the chain does not hang.
    if (!_button) {
        _on = false;
        ClearCurrent(_mode);
        return PlayNextTutorial();
    }
    _on = true;
    SetCurrent(_mode);
    _button->onClick.AddOnce(this, [this] { OnClick(); });
    if (_mode) _mode->TutorialButtonOnOff(_button, true);
    UpdateArrow(_mode && _mode->GetOnPopup());
}

void MapTutorialButton::UpdateArrow(bool popupOn) {
    PointAtButton(_tutorialUi, _button, popupOn);
}

void MapTutorialButton::PopupChanged(Node* onPopup) {
    if (_on) UpdateArrow(onPopup != nullptr);
}

void MapTutorialButton::OnClick() {
    // StopTutorial does not itself take the click listener off, so a click arriving after the step
    // has stopped is ignored here.
    if (!_on) return;
    if (_mode) _mode->TutorialButtonOnOff(_button, false);
    _on = false;
    // The step leaves the panel before the next one plays, because a step registers itself there
    // as it starts.
    ClearCurrent(_mode);
    PlayNextTutorial();
}

void MapTutorialButton::StopTutorial() {
    OutgameTutorial::StopTutorial();
    _on = false;
    ClearCurrent(_mode);
}

// No click listener is added: this step is finished by Quit, not by the button.
void MapTutorialQuit::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    if (!_button) {
        _on = false;
        ClearCurrent(_mode);
        return PlayNextTutorial();
    }
    _on = true;
    SetCurrent(_mode);
    if (_mode) _mode->TutorialButtonOnOff(_button, true);
    UpdateArrow(_mode && _mode->GetOnPopup());
}

void MapTutorialQuit::UpdateArrow(bool popupOn) {
    PointAtButton(_tutorialUi, _button, popupOn);
}

void MapTutorialQuit::PopupChanged(Node* onPopup) {
    if (_on) UpdateArrow(onPopup != nullptr);
}

void MapTutorialQuit::Quit(QuitCallback onQuit) {
    DataMngr* dataMngr = DataMngr::instance();
    if (!dataMngr) {
        _onQuit = nullptr;
        StopTutorialAll();
        if (onQuit) onQuit();
        return;
    }
    _on = false;
    if (_tutorialUi) _tutorialUi->HideArrow();
    // Stored before the request goes out, because CompleteResponse takes it from here.
    _onQuit = std::move(onQuit);
    if (_mode) {
        _mode->TutorialButtonsOnOff(false);
        _mode->TutorialTrapButtonsOnOff(false, nullptr);
    }
    // The reply may come after this step is destroyed; the handle is then empty and the callback
    // does nothing.
    const Handle<MapTutorialQuit> self = this;
    dataMngr->CompleteTutorial(
        _tutorialId,
        [self](bool success, int gemUp, int keyUp) {
            if (self) self->CompleteResponse(success, gemUp, keyUp);
        },
        false);
}

void MapTutorialQuit::CompleteResponse(bool /*success*/, int /*gemUp*/, int /*keyUp*/) {
    // Whatever the answer the player leaves; a failure keeps the counter, so the tutorial runs again next time.
    QuitCallback onQuit = std::exchange(_onQuit, nullptr);
    // The handler has already been moved out of the field, so a repeated reply cannot run it
    // twice.
    StopTutorialAll();
    if (onQuit) onQuit();
}

void MapTutorialQuit::StopTutorial() {
    OutgameTutorial::StopTutorial();
    _on = false;
    ClearCurrent(_mode);
}

}  // namespace Ostrevan::Ingame::UseMap
