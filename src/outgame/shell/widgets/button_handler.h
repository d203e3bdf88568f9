#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "outgame/shell/widgets/sound_mngr.h"

namespace Ostrevan::Outgame {

// Locks the button on its node until the player has cleared a stage.
class ButtonLockV2 : public Component {
public:
    using Locks = std::vector<Handle<ButtonLockV2>>;

    // Hidden ones too.
    static Locks GetButtonLocks(const Node* root);
    // By the current profile's progress.
    static void UpdateButtonLocks(const Locks& locks);

    bool IsLocked() const { return _isLocked; }
    void Lock(bool isLocked);
    void UpdateLock(int userNextLevel) { Lock(_unlockStage >= userNextLevel); }
    void ShowLockedMsg() const;

    OSV_FIELDS(_unlockStage, _lockedMsgLocalId, Optional(_buttonToGray), _widgetsToGray, Optional(_objToOff),
               Optional(_objToOn))

private:
    int _unlockStage = 0;
    int _lockedMsgLocalId = 0;
    Handle<Button> _buttonToGray;
    std::vector<Handle<Widget>> _widgetsToGray;
    Handle<Node> _objToOff;  // Hidden while locked.
    Handle<Node> _objToOn;   // Shown while locked.
    bool _isLocked = false;
};

// The click wiring of a button, event trigger or toggle: it plays the click sound, refuses a locked button, and calls
// the one callback that a screen has given it.
class ButtonHandler : public Component {
public:
    void SetClickHandler(std::function<void()> onClicked) { _onClicked = std::move(onClicked); }
    void SetClickHandler(int index, std::function<void(int)> onClicked);
    void EnableButton(bool onOff);
    void EnableToggle(bool onOff);

    // Without a button or trigger, those of its own node are taken. A toggle clicks only where neither is.
    Handle<Button> button;
    Handle<EventTrigger> eventTrigger;
    Handle<Toggle> toggle;
    Handle<ButtonLockV2> buttonLock;
    OSV_FIELDS(Optional(button), Optional(eventTrigger), Optional(toggle), Optional(buttonLock), _clickSound)

private:
    void OnCreate() override;
    void Click();

    SoundType _clickSound = SoundType::Button;
    std::function<void()> _onClicked;
};

// Bears a button that the screen has left out.
inline void SetClickHandler(ButtonHandler* handler, std::function<void()> onClicked) {
    if (handler) handler->SetClickHandler(std::move(onClicked));
}

}  // namespace Ostrevan::Outgame
