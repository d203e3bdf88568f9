#pragma once

#include "engine/ui/event_trigger.h"
#include "engine/ui/widget.h"
#include "outgame/shell/widgets/back_button.h"
#include "outgame/shell/widgets/simple_dialogs.h"

namespace Ostrevan::Outgame {

class IBackKeyHandler {
public:
    // True when it has used the key.
    virtual bool OnClickBackKey() = 0;

protected:
    ~IBackKeyHandler() = default;
};

// The back key of a panel outside the screen controllers. Of those on screen, the one whose widget is in front gets
// the key: it asks its handlers, else clicks its button, else offers to quit.
class BackKey : public Component {
public:
    static BackKey* GetCurrent();
    void AddHandler(Handle<IBackKeyHandler> handler) { _handlerList.push_back(handler); }

    OSV_FIELDS(Optional(_clickHandler), Optional(_backButton), Optional(_quitAppPopup))

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Activate();
    void HandleKey();
    void ImitateClick();
    bool ClickButtons();

    Handle<Node> _clickHandler;
    Handle<BackButton> _backButton;
    Handle<QuitAppPopup> _quitAppPopup;
    Handle<Widget> _widget;
    bool _activated = false;
    std::vector<Handle<IBackKeyHandler>> _handlerList;
};

}  // namespace Ostrevan::Outgame
