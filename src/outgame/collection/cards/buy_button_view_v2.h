#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

// A price button in two tints: one for a step that cannot be taken, one for a price the player cannot pay.
class BuyButtonViewV2 : public Component {
public:
    // Replaces the button's handler and clears an indexed one.
    void SetClickHandler(std::function<void()> clickHandler);
    // The missing-money tint wins where the two sets share a widget.
    void Set(const std::string& cost, bool canNotClick, bool notEnoughMoney);
    void EnableButton(bool onOff);
    static void SetWidgetsColor(const std::vector<Handle<Widget>>& widgets, const Color& color);

    OSV_FIELDS(Optional(_button), Optional(_costLabel), _canNotClickColor, Optional(_canNotClickWidgets),
               _notEnoughMoneyColor, Optional(_notEnoughMoneyWidgets))

private:
    Handle<ButtonHandler> _button;
    Handle<Label> _costLabel;
    Color _canNotClickColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<Handle<Widget>> _canNotClickWidgets;
    Color _notEnoughMoneyColor{1, 0.3f, 0.3f, 1};
    std::vector<Handle<Widget>> _notEnoughMoneyWidgets;
};

}  // namespace Ostrevan::Outgame
