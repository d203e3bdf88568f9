/*
 * Orders, folds and badges the play mode buttons. Set stores the current mode, renames the buttons
 * so that the grid sorts them, works out the badges and then folds the list. Clicking the current
 * mode folds or unfolds the list, while clicking another only reports its index, so the owner must
 * call Set for the change to show.
 */
#include "outgame/progression/lobby/play_mode_button_list_view_v2.h"

#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/screens/screen_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void PlayModeButtonListViewV2::OnCreate() {
    if (!_modeGrid) _modeGrid = node()->GetComponent<Grid>();
    if (_modeGrid) _modeGrid->sortByName = true;
    // The position in _modes is also the stage type, so the buttons must be listed in the order of
    // the enum.
    for (int index = 0; index < std::ssize(_modes); ++index) {
        if (_modes[index]) _modes[index]->SetClickHandler(index, Bind(this, &PlayModeButtonListViewV2::OnModeClicked));
    }
}

void PlayModeButtonListViewV2::SetClickHandler(std::function<void(int)> modeClickHandler,
                                               std::function<void()> defaultClickHandler) {
    _modeClickHandler = std::move(modeClickHandler);
    _defaultClickHandler = std::move(defaultClickHandler);
}

void PlayModeButtonListViewV2::Set(int stageType) {
    _stageType = stageType == kTower || stageType == kSprint ? stageType : kMain;

    // The grid sorts by name: the current mode, the main stages, and then the others from the last down.
    int place = _stageType == kMain ? 0 : 1;
    for (int index = static_cast<int>(_modes.size()) - 1; index >= 0; --index) {
        if (!_modes[index]) continue;
        _modes[index]->node()->SetName(std::to_string(index == _stageType ? 0 : index == kMain ? 1 : ++place));
    }

    _hasNew = false;
    for (int index = 0; index < std::ssize(_modesNew); ++index) {
        // The current mode's badge is left to Unfold, where it stands for the others.
        if (!_modesNew[index] || index == _stageType) continue;
        _modesNew[index]->SetActive(HasNew(index));
        _hasNew |= HasNew(index);
    }
    // Folding comes last because it needs the new _stageType and _hasNew, and its Reposition
    // applies the new names.
    HideList();
}

bool PlayModeButtonListViewV2::HasNew(int stageType) const {
    const ButtonHandler* button = stageType < std::ssize(_modes) ? _modes[stageType].get() : nullptr;
    const User* user = CurrentUser();
    // A locked mode never counts as new, so its badge can't draw the player to a button that won't
    // open.
    if (!user || !button || (button->buttonLock && button->buttonLock->IsLocked())) return false;
    return (stageType == kTower && user->infiniteTower.serverTime == 0) ||
           (stageType == kSprint && user->sprint.serverTime == 0);
}

void PlayModeButtonListViewV2::OnModeClicked(int index) {
    if (index != _stageType) return Call(_modeClickHandler, index);
    Unfold(!_showAll);
    Call(_defaultClickHandler);
}

void PlayModeButtonListViewV2::Unfold(bool showAll) {
    _showAll = showAll;
    for (int index = 0; index < std::ssize(_modes); ++index) SetActive(_modes[index], showAll || index == _stageType);
    // While the list is folded, the visible button carries the badge on behalf of the hidden
    // modes. Unfolded, each mode shows its own.
    if (_stageType < std::ssize(_modesNew)) SetActive(_modesNew[_stageType], _hasNew && !showAll);
    Reposition(_modeGrid);
}

}  // namespace Ostrevan::Outgame
