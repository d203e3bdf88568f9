/*
 * Shows one theme and passes taps on its picture and buy button to the handlers its owner sets; it
 * decides nothing about ownership or choice itself.
 */
#include "mapeditor/ui/theme_button.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Ingame::UseMap {

void ThemeButton::OnCreate() {
    if (_buttonIcon) _buttonIcon->onClick.Add(this, [this] { Toggle(); });
    if (_buttonBuy) _buttonBuy->onClick.Add(this, [this] { Buy(); });
}

void ThemeButton::Toggle() {
    // The copy keeps the handler alive if it calls SetHandlers.
    if (const Callback onToggle = _onToggle) onToggle();
}

void ThemeButton::Buy() {
    if (const Callback onBuy = _onBuy) onBuy();
}

void ThemeButton::SetHandlers(Callback onToggle, Callback onBuy) {
    _onToggle = std::move(onToggle);
    _onBuy = std::move(onBuy);
}

void ThemeButton::Set(int themeId) {
    _themeId = themeId;
    node()->SetActive(themeId > 0);
}

void ThemeButton::Lock(bool onOff) {
    // The two buttons swap roles: a locked theme can be bought but not chosen.
    if (_buttonIcon) _buttonIcon->SetEnabled(!onOff);
    SetActive(_buttonBuy.get(), onOff);
}

Engine::Toggle* ThemeButton::GetToggle() {
    // Looked up on first use if the template did not set it.
    if (!_toggle && _buttonIcon) _toggle = _buttonIcon->node()->GetComponent<Engine::Toggle>();
    return _toggle.get();
}

void ThemeButton::SetSelected(bool onOff) {
    if (Engine::Toggle* toggle = GetToggle()) toggle->SetValue(onOff, false);
}

std::string ThemeButton::GetStatValStr(DbTheme_Float field, int themeId) {
    const float value = DbTheme::instance()->GetFloat(themeId, field);
    // Adding 0.51 rounds halves up with a little room for float error: 0.125 gives 12.5 + 0.51 =
    // 13.01, so "13%".
    return std::to_string(ToInt(value * 100 + 0.51f)) + "%";
}

}  // namespace Ostrevan::Ingame::UseMap
