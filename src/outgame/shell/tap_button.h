/*
 * Declares a tab that pairs a toggle with a lockable button; ITapButton lets tutorial steps find
 * it on its node and mute its clicks.
 */
#pragma once

#include "engine/ui/toggle.h"
#include "outgame/shell/tutorial/guided_screen.h"
#include "outgame/shell/widgets/button_lock.h"

namespace Ostrevan::Outgame {

// A tab of the older tab bar.
class TapButton : public Component, public ITapButton {
public:
    void IgnoreButtonClick(bool onOff) override { _ignoreButtonClick = onOff; }
    void OnToggleChanged();
    void OnButtonClicked() override;

    Handle<Toggle> toggle;
    OSV_FIELDS(toggle, Optional(_buttonLock))

private:
    void OnCreate() override;

    Handle<ButtonLock> _buttonLock;
    // Blocks button clicks only; a change of the toggle still reaches the hub.
    bool _ignoreButtonClick = false;
};

}  // namespace Ostrevan::Outgame
