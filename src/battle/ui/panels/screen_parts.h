// What the battle's panels and result screens are made of. A template may leave out any part, so the helpers here all
// bear a missing one.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::inline Engine {
class Button;
class Grid;
class Panel;
class ScrollView;
class Slider;
class Sprite;
class Toggle;
class Tween;
class Widget;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {
class ButtonHandler;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::UI {

class EventTween;
class TryCount;

namespace Parts {

using Outgame::SetText;
using Outgame::SetValue;

using Action = std::function<void()>;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Calls a copy, since a handler may replace itself.
template <class Function, class... Args>
void Call(Function handler, const Args&... args) {
    if (handler) handler(args...);
}

void AddClick(Button* button, const Object* owner, Action onClick);
// Also enables the label.
void ShowText(Label* label, std::string_view text);
void SetColor(Widget* widget, const Color& color);
void SetTierIcon(Sprite* icon, int tierId);
void Reposition(Grid* grid);
void ShowEvent(EventTween* event);
void StopEvent(EventTween* event);

inline void Enable(Component* component, bool enabled) {
    Outgame::SetEnabled(component, enabled);
}

}  // namespace Parts
}  // namespace Ostrevan::Ingame::UI
