#pragma once

#include <functional>

#include "outgame/shell/widgets/button_lock.h"

namespace Ostrevan::Outgame {

// The older top bar's button: back while panels are open, else the settings.
class BackButton : public Component {
public:
    void SetHandlers(std::function<void()> defaultBackHandler, std::function<bool()> canChangeMode);
    // A panel that is on the stack already stays where it is.
    void Push(Node* go);
    // Makes a click on `from` push `target`, or the node that `from` itself shows when clicked.
    void AddPusher(Node* from, Node* target);
    bool CanBack() const { return !_stack.empty(); }
    void Back();
    void BackToEnd();
    // Forgets the panels without hiding them.
    void Clear(bool real);
    void Reset() { Clear(true); }

    OSV_FIELDS(_backSprite, _settingSprite, Optional(_buttonLock))

private:
    void OnCreate() override;
    void HideTop();
    void UpdateSprite();

    std::string _backSprite = "ico_back";
    std::string _settingSprite = "ico_option";
    Handle<ButtonLock> _buttonLock;
    std::vector<Handle<Node>> _stack;
    std::function<void()> _defaultBackHandler;
    std::function<bool()> _canChangeMode;
};

}  // namespace Ostrevan::Outgame
