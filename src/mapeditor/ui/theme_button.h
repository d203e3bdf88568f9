#pragma once

#include <functional>
#include <string>

#include "core/tables/db_theme.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
class Button;
class Label;
class Toggle;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::UseMap {

// One theme in the theme selector: its picture to choose it, locked with a buy button while the player lacks it, and
// marked while it is the map's theme.
class ThemeButton : public Component {
public:
    using Callback = std::function<void()>;

    int themeId() const { return _themeId; }
    void Toggle();
    void Buy();
    void SetHandlers(Callback onToggle, Callback onBuy);
    void Set(int themeId);
    void Lock(bool onOff);
    void SetSelected(bool onOff);
    static std::string GetStatValStr(DbTheme_Float field, int themeId);

    OSV_FIELDS(Optional(_buttonIcon), Optional(_buttonPanel), Optional(_name), Optional(_stat1), Optional(_val1),
               Optional(_stat2), Optional(_val2), Optional(_buttonBuy), Optional(_cost), Optional(_toggle))
    OSV_METHODS(Toggle, Buy)

protected:
    void OnCreate() override;

private:
    Engine::Toggle* GetToggle();

    Handle<Button> _buttonIcon;
    Handle<Button> _buttonPanel;
    Handle<Label> _name, _stat1, _val1, _stat2, _val2;
    Handle<Button> _buttonBuy;
    Handle<Label> _cost;
    int _themeId = 0;
    Handle<Engine::Toggle> _toggle;
    Callback _onToggle, _onBuy;
};

}  // namespace Ostrevan::Ingame::UseMap
