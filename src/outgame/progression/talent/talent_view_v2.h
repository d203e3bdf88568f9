#pragma once

#include <functional>

#include "battle/ui/hud/event_tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Outgame {

class TalentTooltip;

// The cell of one talent type: its icon, name and level, a mark on the type that the next step raises, and its
// tooltip.
class TalentViewV2 : public Component {
public:
    void SetClickHandler(int index, std::function<void(int)> onClicked);
    void Set(int talentType);
    void SetNext(bool onOff);
    void HideView();
    void ShowUp();
    void HideUp();
    // Hides the tooltip when `off`, else switches it.
    void TooltipToggle(bool off);

    OSV_FIELDS(Optional(_buttonHandler), Optional(_icon), Optional(_levelLabel), Optional(_name), Optional(_tootip),
               Optional(_fx_locked), Optional(_fx_next), Optional(_fx_up))

private:
    void OnDisable() override;

    Handle<ButtonHandler> _buttonHandler;
    Handle<Sprite> _icon;
    Handle<Label> _levelLabel, _name;
    Handle<TalentTooltip> _tootip;
    Handle<Node> _fx_locked, _fx_next;
    Handle<Ingame::UI::EventTween> _fx_up;
};

}  // namespace Ostrevan::Outgame
