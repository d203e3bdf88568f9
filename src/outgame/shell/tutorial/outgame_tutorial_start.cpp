/*
 * Chooses the tutorial chain that fits the player's counter and runs it until it stops.
 * StartTutorial asks the chains through CanStart, which compares the counter with the range of ids
 * found by walking the linked steps. InitTutorial takes the button lock and pauses the league
 * updates, PlayTutorial shows the overlay and enters the first step, and StopTutorial releases all
 * of it.
 */
#include "outgame/shell/tutorial/outgame_tutorial_start.h"

#include "outgame/shell/widgets/button_lock.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

void OutgameTutorialDefLogCtrl::StartCtrl() {
    if (IOutgameHub::instance) IOutgameHub::instance->PauseLeagueInfoUpdate(this);
    RegisterWith(_leagueMode, TutorialRole::DefLogCtrl, this, true);
}

void OutgameTutorialDefLogCtrl::EndCtrl() {
    if (IOutgameHub::instance) IOutgameHub::instance->ResumeLeagueInfoUpdate(this);
    RegisterWith(_leagueMode, TutorialRole::DefLogCtrl, this, false);
}

void OutgameTutorialDefLogCtrl::OnDestroy() {
    // Keeps the hub from staying paused for an object that is destroyed before EndCtrl runs.
    if (IOutgameHub::instance) IOutgameHub::instance->ResumeLeagueInfoUpdate(this);
}

bool OutgameTutorialStart::StartTutorial(std::span<const Handle<OutgameTutorialStart>> tutorials) {
    const User* user = CurrentUser();
    if (!user) return false;

    // Only remembered during the loop: a chain further down the list may already be running, and
    // then nothing new may start.
    OutgameTutorialStart* first = nullptr;
    for (OutgameTutorialStart* chain : tutorials) {
        if (!chain) continue;
        if (chain->_on) return true;
        if (!first && chain->CanStart(user->tutorial)) first = chain;
    }
    if (first) first->PlayTutorial();
    return first != nullptr;
}

void OutgameTutorialStart::InitTutorial() {
    OutgameTutorial::InitTutorial();
    if (_offOtherButtons) ButtonLock::SetDefaultTutorialLock(true);
    if (_defLogCtrl) _defLogCtrl->StartCtrl();
}

void OutgameTutorialStart::PlayTutorial() {
    // The first step can stop the chain from within its own PlayTutorial, so `_on`, the overlay
    // and the node are all set before PlayNextTutorial.
    _on = true;
    SetTutorialUI(_ui, this);
    SetActive(_ui, true);
    node()->SetActive(true);
    OutgameTutorial::PlayTutorial();
    PlayNextTutorial();
}

void OutgameTutorialStart::StopTutorial() {
    OutgameTutorial::StopTutorial();
    _on = false;
    if (_defLogCtrl) _defLogCtrl->EndCtrl();
    if (_offOtherButtons) ButtonLock::SetDefaultTutorialLock(false);
    SetActive(_ui, false);
    node()->SetActive(false);
}

bool OutgameTutorialStart::CanStart(int userTutorial) {
    if (_on || !_targetButton || !_targetButton->IsEnabled()) return false;
    // Both ends count: with ids 3 and 5, the counters 3, 4 and 5 fit. A chain without ids has the
    // range 0 to 0.
    return GetMinTutorialId() <= userTutorial && userTutorial <= GetMaxTutorialId();
}

int OutgameTutorialStart::GetMinTutorialId() {
    if (!_hasMinMaxTutorialIds) UpdateMinMaxTutorialIds();
    return _minTutorialId;
}

int OutgameTutorialStart::GetMaxTutorialId() {
    if (!_hasMinMaxTutorialIds) UpdateMinMaxTutorialIds();
    return _maxTutorialId;
}

void OutgameTutorialStart::UpdateMinMaxTutorialIds() {
    // The range is worked out once and kept; steps linked in later count only after another call
    // to this method.
    _hasMinMaxTutorialIds = true;
    _minTutorialId = _maxTutorialId = 0;
    for (const OutgameTutorial* step = _nextTutorial; step; step = step->nextTutorial()) {
        const int lowest = step->GetTutorialIdMin();
        // Here 0 means that no id has been found yet, and steps without ids are skipped. Lowest
        // ids of 7, 0 and 4 take the minimum from 7 to 4.
        if (lowest > 0 && (_minTutorialId == 0 || lowest < _minTutorialId)) _minTutorialId = lowest;
        _maxTutorialId = std::max(_maxTutorialId, step->GetTutorialIdMax());
    }
}

}  // namespace Ostrevan::Outgame
