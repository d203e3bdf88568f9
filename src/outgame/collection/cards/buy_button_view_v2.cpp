/*
 * Draws a price button by resetting its two widget sets to white and then laying on the tints that
 * apply. A price out of reach changes colours alone; the button itself is disabled by the
 * cannot-click flag.
 */
#include "outgame/collection/cards/buy_button_view_v2.h"

#include "engine/ui/widget.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

namespace {
const Color kWhite{1, 1, 1, 1};
}

void BuyButtonViewV2::SetClickHandler(std::function<void()> clickHandler) {
    if (!_button) return;
    _button->SetClickHandler(0, nullptr);
    _button->SetClickHandler(std::move(clickHandler));
}

void BuyButtonViewV2::Set(const std::string& cost, bool canNotClick, bool notEnoughMoney) {
    SetText(_costLabel, cost);
    // Both sets go white before either tint, because a later reset would wipe the tint from a
    // shared widget.
    SetWidgetsColor(_canNotClickWidgets, kWhite);
    SetWidgetsColor(_notEnoughMoneyWidgets, kWhite);
    if (canNotClick) SetWidgetsColor(_canNotClickWidgets, _canNotClickColor);
    if (notEnoughMoney) SetWidgetsColor(_notEnoughMoneyWidgets, _notEnoughMoneyColor);
    if (_button) _button->EnableButton(!canNotClick);
}

// Clears the missing-money tint as well, and leaves the cost text as it was.
void BuyButtonViewV2::EnableButton(bool onOff) {
    SetWidgetsColor(_canNotClickWidgets, kWhite);
    SetWidgetsColor(_notEnoughMoneyWidgets, kWhite);
    if (!onOff) SetWidgetsColor(_canNotClickWidgets, _canNotClickColor);
    if (_button) _button->EnableButton(onOff);
}

void BuyButtonViewV2::SetWidgetsColor(const std::vector<Handle<Widget>>& widgets, const Color& color) {
    for (Widget* widget : widgets) {
        if (widget) widget->SetColor(color);
    }
}

}  // namespace Ostrevan::Outgame
