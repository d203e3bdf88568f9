#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text_input.h"

namespace Ostrevan::Outgame {

// The pop-up in which the player types another player's tag, to fetch that player's map and play against it. It takes
// one answer an opening: after a confirm or a cancel, further taps do nothing until it is opened again.
class SetEnemyTag : public Component {
public:
    void SetHandlers(std::function<void(const std::string&)> onClickO, std::function<void()> onClickX);
    void Show();
    void Hide();
    bool IsOn() const;
    void OnClickO();
    void OnClickX();
    void WidgetsOnOff(bool onOff);

    OSV_FIELDS(Optional(_input), Optional(_buttonO), Optional(_buttonX))
    OSV_METHODS(Show, Hide, OnClickO, OnClickX)

private:
    void OnCreate() override;
    void OnEnable() override;

    Handle<TextInput> _input;
    Handle<Button> _buttonO;
    Handle<Button> _buttonX;

    bool _clicked = false;
    std::function<void(const std::string&)> _onClickO;
    std::function<void()> _onClickX;
};

}  // namespace Ostrevan::Outgame
