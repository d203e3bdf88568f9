#pragma once

#include "engine/ui/button.h"

namespace Ostrevan::Outgame {

// The older screens' lock of a button: by user level, by tutorial, by a change of mode, or because its parent is
// locked.
class ButtonLock : public Component {
public:
    // These reach every lock.
    static void SetNextUserLevel(int level);
    static void SetDefaultTutorialLock(bool locked);
    static void SetModeChangeLock(bool locked);
    static void UpdateAllLocks();
    static void RegisterLock(ButtonLock* buttonLock);

    bool IsButtonOn() const { return !_locked && node()->IsActiveInTree(); }
    bool IsLockedLevel() const { return _lockedLevel; }
    bool IsLockedTutorial() const { return _lockedTutorial; }
    // Overrides the default tutorial lock for this button.
    void SetTutorialLock(bool locked);
    void SetBadLevel();
    void SetBadTutorial();
    void SetBadModeChange() { _badLock = true; }
    void UpdateLock();
    Button* button() const { return _button; }
    int unlockLevel() const { return _unlockLevel; }

    OSV_FIELDS(_unlockLevel, Optional(_button), Optional(_noTouch), Optional(_onTouch), _modeChanger,
               _defaultInTutorial, Optional(_parent))

private:
    void OnCreate() override { Register(); }
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void Register();
    void Refresh();

    int _unlockLevel = 0;
    Handle<Button> _button;
    // Shown while locked and while unlocked. With either, the button itself is left alone.
    Handle<Node> _noTouch, _onTouch;
    bool _modeChanger = false;
    bool _defaultInTutorial = false;
    Handle<ButtonLock> _parent;

    bool _lockedLevel = false, _badLevel = false;
    bool _lockedTutorial = false, _badTutorial = false;
    bool _locked = false, _badLock = false;
    std::vector<Handle<ButtonLock>> _childList;
    bool _registered = false;
    std::optional<bool> _wasOn;  // As the children last saw it.
};

}  // namespace Ostrevan::Outgame
