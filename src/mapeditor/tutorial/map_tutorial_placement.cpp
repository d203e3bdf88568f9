/*
 * Teaches placing a set number of units, with the ground and trap variants supplying the palette
 * entry and filtering what counts. PlayTutorial singles out that entry, then UpdateArrow leads to
 * it until its mode is on, after which OnLateUpdate points at the next free block. Reported
 * placements reach AddCount, which ends the step at _totalCount.
 */
#include "mapeditor/tutorial/map_tutorial_placement.h"

#include <algorithm>

#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/ui/trap_button.h"

namespace Ostrevan::Ingame::UseMap {

void MapTutorialPlacement::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    if (!_mode) return PlayNextTutorial();
    TrapButton* entry = FindEntry();
    // An entry hidden in the tree is treated like a missing one, since the arrow could not lead to
    // it; the step is passed over.
    if (entry && !entry->node()->IsActiveInTree()) entry = nullptr;
    _entry = entry;
    if (!entry) {
        _on = false;
        ClearCurrent(_mode);
        return PlayNextTutorial();
    }
    _mode->TutorialTrapButtonsOnOff(false, entry);
    _count = 0;
    _on = true;
    SetCurrent(_mode);
    if (_tutorialUi) _tutorialUi->InitCount(_totalCount);
    // Called by hand to set arrow and message for the present state; it does nothing unless _on is
    // already set.
    PopupChanged(_mode->GetOnPopup());
}

void MapTutorialPlacement::UpdateArrow(bool popupOn) {
    if (!_tutorialUi) return;
    if (!_mode || popupOn) {
        _tutorialUi->HideArrow();
        _canArrowToBlock = false;
        return;
    }
    // Decides who drives the arrow: while true, OnLateUpdate places it each frame; while false,
    // what is set here stays.
    _canArrowToBlock = true;
    Node* target = nullptr;
    const TrapButton* indicator = _mode->trapMode;
    if (indicator && _entry && (!indicator->node()->IsActiveInTree() || IsOtherEntry(indicator, _entry))) {
        // Not yet in the right mode: lead to the palette entry first.
        target = _entry->node();
        _canArrowToBlock = false;
    }
    if (target) {
        _tutorialUi->ShowArrow(target, Vec3(0));
    } else {
        _tutorialUi->HideArrow();
    }
}

void MapTutorialPlacement::OnLateUpdate() {
    if (!_on || !_tutorialUi || !_canArrowToBlock) return;
    if (!_nextAllocableBlock) return _tutorialUi->HideArrow();
    _arrowAnchor.PointAt(node(), _tutorialUi, _nextAllocableBlock->Position());
}

void MapTutorialPlacement::PopupChanged(Node* onPopup) {
    if (!_on) return;
    UpdateArrow(onPopup != nullptr);
    if (!_tutorialUi) return;
    if (onPopup) {
        _tutorialUi->HideMessage();
    } else {
        _tutorialUi->ShowMessage(_messageLocalId, DefaultMessage());
    }
}

void MapTutorialPlacement::TrapModeChanged() {
    if (_on) UpdateArrow(_mode && _mode->GetOnPopup());
}

void MapTutorialPlacement::AddCount(int add) {
    // Removals arrive as negative amounts and stop at zero: a count of 1 with add -3 becomes 0, so
    // a total of 3 still needs three placements. AddCount does not test _on, so its callers must.
    _count = std::max(0, _count + add);
    if (_tutorialUi) _tutorialUi->SetCount(_count);
    if (_count < _totalCount) return;
    if (_mode) _mode->TutorialTrapButtonsOnOff(false, nullptr);
    _on = false;
    ClearCurrent(_mode);
    PlayNextTutorial();
}

void MapTutorialPlacement::StopTutorial() {
    OutgameTutorial::StopTutorial();
    _on = false;
    ClearCurrent(_mode);
}

TrapButton* MapTutorialGround::FindEntry() {
    return _mode ? _mode->GetGroundButton() : nullptr;
}

bool MapTutorialGround::IsOtherEntry(const TrapButton* indicator, const TrapButton* entry) const {
    // Ground is told apart by button id, whereas the trap variant compares trap ids.
    return indicator->GetBtnId() != entry->GetBtnId();
}

void MapTutorialGround::GroundAdded(int add) {
    if (_on) AddCount(add);
}

TrapButton* MapTutorialTrap::FindEntry() {
    return _mode ? _mode->GetTrapButton(_trapId) : nullptr;
}

bool MapTutorialTrap::IsOtherEntry(const TrapButton* indicator, const TrapButton* entry) const {
    return indicator->GetTrapId() != entry->GetTrapId();
}

void MapTutorialTrap::TrapAdded(int trapId, int add) {
    if (_on && trapId == _trapId) AddCount(add);
}

}  // namespace Ostrevan::Ingame::UseMap
