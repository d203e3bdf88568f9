/*
 * Runs two steps around the level-up pop-up: the first waits for the wave base to rise above level
 * 1 or for the opened pop-up to close, the second for the pop-up to be closed. Both recognise the
 * pop-up by comparing the mode's current one with _lvUpPopup. On finishing, each clears _on and
 * its place as current step before it plays the next.
 */
#include "mapeditor/tutorial/map_tutorial_lv_up.h"

#include "engine/ui/button.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "player/data_mngr.h"
#include "player/trap.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UseMap {

int MapTutorialLvUp::GetWaveBaseLevel() {
    DataMngr* dataMngr = DataMngr::instance();
    User* user = dataMngr ? dataMngr->user() : nullptr;
    const Trap* waveBase = user ? user->waveBase() : nullptr;
    // The -1 for a missing data manager, user or wave base makes PlayTutorial skip the step and
    // TrapLevelChanged keep waiting.
    return waveBase ? waveBase->level : -1;
}

void MapTutorialLvUp::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    if (!_lvUpYesButton || GetWaveBaseLevel() != 1) {
        _on = false;
        ClearCurrent(_mode);
        return PlayNextTutorial();
    }
    _on = true;
    _lvUpPopupOn = false;
    SetCurrent(_mode);
    if (_mode) _mode->TutorialButtonOnOff(_lvUpYesButton, true);
    // The close button is left usable: the level-up may never be answered, and the player must still be able to
    // leave the pop-up. Closing it after it was open ends the step as a level-up would.
    Node* onPopup = _mode ? _mode->GetOnPopup() : nullptr;
    // A pop-up already open at the start counts as opened, so closing it ends the step even though
    // its opening was never reported.
    _lvUpPopupOn = onPopup && onPopup == _lvUpPopup.get();
    UpdateArrow(onPopup);
}

void MapTutorialLvUp::UpdateArrow(Node* onPopup) {
    if (!_tutorialUi) return;
    if (_lvUpYesButton && onPopup && onPopup == _lvUpPopup.get()) {
        _tutorialUi->ShowArrow(_lvUpYesButton->node(), Vec3(0));
    } else {
        _tutorialUi->HideArrow();
    }
}

void MapTutorialLvUp::PopupChanged(Node* onPopup) {
    if (!_on) return;
    // A null report before the level-up pop-up has been open does not end the step; it only hides
    // the arrow.
    if (_lvUpPopupOn && !onPopup) {
        // Closed without a level-up: the unit that opened it is put back, as the step that closes it would.
        if (_mode && !_mode->IsDraggingBossRoom()) _mode->ClearPopupUnit();
        return End();
    }
    if (onPopup && onPopup == _lvUpPopup.get()) _lvUpPopupOn = true;
    UpdateArrow(onPopup);
}

void MapTutorialLvUp::TrapLevelChanged() {
    if (!_on || GetWaveBaseLevel() <= 1) return;
    End();
}

void MapTutorialLvUp::End() {
    if (_mode) {
        _mode->TutorialButtonOnOff(_lvUpYesButton, false);
        _mode->TutorialButtonOnOff(_lvUpNoButton, true);
    }
    _on = false;
    ClearCurrent(_mode);
    PlayNextTutorial();
}

void MapTutorialLvUp::StopTutorial() {
    OutgameTutorial::StopTutorial();
    _on = false;
    ClearCurrent(_mode);
    if (_mode) _mode->TutorialButtonOnOff(_lvUpNoButton, true);
}

void MapTutorialCloseLvUp::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    // Also skips this step when the one before it ended because the player closed the pop-up.
    if (!_mode || !_lvUpPopup || _mode->GetOnPopup() != _lvUpPopup.get()) {
        _on = false;
        ClearCurrent(_mode);
        return PlayNextTutorial();
    }
    _on = true;
    SetCurrent(_mode);
    if (!_tutorialUi) return;
    if (_lvUpNoButton) {
        _tutorialUi->ShowArrow(_lvUpNoButton->node(), Vec3(0));
    } else {
        _tutorialUi->HideArrow();
    }
}

void MapTutorialCloseLvUp::OnLateUpdate() {
    // Checked every frame as well, because a drag still going on when the pop-up closes holds the
    // end back and PopupChanged may not come again.
    if (_on) TryFinish();
}

void MapTutorialCloseLvUp::PopupChanged(Node* /*onPopup*/) {
    if (_on) TryFinish();
}

void MapTutorialCloseLvUp::TryFinish() {
    // Any open pop-up keeps the step waiting, not just the level-up one.
    if (!_mode || _mode->GetOnPopup() || _mode->IsDraggingBossRoom()) return;
    _mode->ClearPopupUnit();
    _on = false;
    ClearCurrent(_mode);
    PlayNextTutorial();
}

void MapTutorialCloseLvUp::StopTutorial() {
    OutgameTutorial::StopTutorial();
    _on = false;
    ClearCurrent(_mode);
}

}  // namespace Ostrevan::Ingame::UseMap
