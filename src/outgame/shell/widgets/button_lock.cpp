/*
 * Locks buttons by user level, tutorial, mode change or parent, with the shared values and the
 * list of locks held in a service of the current world. A static setter stores its value, marks
 * the registered locks as stale and then updates them; UpdateLock does nothing for a lock without
 * the mark. Marking comes first for the whole list because a lock brings its parent up to date
 * before reading it. Refresh carries a change of one lock down to its children.
 */
#include "outgame/shell/widgets/button_lock.h"

#include "engine/scene/world.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

namespace {

struct SharedLocks {
    std::vector<Handle<ButtonLock>> lockList;
    int nextUserLevel = 0;
    bool defaultTutorialLock = false;
    bool modeChangeLock = false;
};

SharedLocks& Shared() {
    return World::Current().Service<SharedLocks>();
}

// Over a copy, since showing a lock's nodes may create more locks.
void ForEachLock(void (ButtonLock::*operation)()) {
    // Empty handles are dropped here, since no lock takes itself out of the list.
    std::erase(Shared().lockList, nullptr);
    for (ButtonLock* lock : std::vector(Shared().lockList)) {
        if (lock) (lock->*operation)();
    }
}

}  // namespace

void ButtonLock::SetNextUserLevel(int level) {
    if (std::exchange(Shared().nextUserLevel, level) == level) return;
    ForEachLock(&ButtonLock::SetBadLevel);
    UpdateAllLocks();
}

// Has no early return for an unchanged value: the call also puts locks with _defaultInTutorial
// back to the default after SetTutorialLock has overridden them.
void ButtonLock::SetDefaultTutorialLock(bool locked) {
    Shared().defaultTutorialLock = locked;
    ForEachLock(&ButtonLock::SetBadTutorial);
    UpdateAllLocks();
}

void ButtonLock::SetModeChangeLock(bool locked) {
    if (std::exchange(Shared().modeChangeLock, locked) == locked) return;
    ForEachLock(&ButtonLock::SetBadModeChange);
    UpdateAllLocks();
}

void ButtonLock::UpdateAllLocks() {
    ForEachLock(&ButtonLock::UpdateLock);
}

void ButtonLock::RegisterLock(ButtonLock* buttonLock) {
    if (buttonLock) Shared().lockList.push_back(buttonLock);
}

void ButtonLock::SetTutorialLock(bool locked) {
    _lockedTutorial = locked;
    // A mark left pending would make UpdateLock overwrite this value with the shared default.
    _badTutorial = false;
    Refresh();
}

void ButtonLock::SetBadLevel() {
    _badLock = true;
    _badLevel = _unlockLevel > 0;
}

void ButtonLock::SetBadTutorial() {
    _badLock = true;
    _badTutorial = _defaultInTutorial;
}

void ButtonLock::UpdateLock() {
    if (!std::exchange(_badLock, false)) return;
    if (_parent) _parent->UpdateLock();
    // With a next user level of 7, unlock level 6 is open and 7 is locked. Levels of 0 or less are
    // not marked by SetBadLevel, so they stay open.
    if (std::exchange(_badLevel, false)) _lockedLevel = _unlockLevel >= Shared().nextUserLevel;
    if (std::exchange(_badTutorial, false)) _lockedTutorial = Shared().defaultTutorialLock;
    const bool wasLocked = _locked;
    _locked = (_parent && !_parent->IsButtonOn()) || _lockedLevel || _lockedTutorial ||
              (_modeChanger && Shared().modeChangeLock);
    // Forgetting what the children saw makes the next Refresh reach them, even if the on state
    // matches the old one again.
    if (_locked != wasLocked) _wasOn.reset();

    if (!_noTouch && !_onTouch) return Outgame::SetEnabled(_button, !_locked);
    SetActive(_noTouch, _locked);
    SetActive(_onTouch, !_locked);
}

void ButtonLock::Register() {
    // A child registers its parent, possibly before the parent's own OnCreate; the flag keeps the
    // parent from being listed twice.
    if (std::exchange(_registered, true)) return;
    _locked = true;
    SetBadLevel();
    SetBadTutorial();
    if (_parent) {
        _parent->Register();
        _parent->_childList.push_back(this);
    }
    RegisterLock(this);
    UpdateLock();
}

// By the time of a hook the node has already changed, so "was on" is remembered rather than asked.
void ButtonLock::Refresh() {
    _badLock = true;
    UpdateLock();
    if (std::exchange(_wasOn, IsButtonOn()) == IsButtonOn()) return;
    std::erase(_childList, nullptr);
    for (ButtonLock* child : std::vector(_childList)) {
        if (child) child->Refresh();
    }
}

}  // namespace Ostrevan::Outgame
