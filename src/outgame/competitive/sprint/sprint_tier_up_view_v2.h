#pragma once

#include "core/text/qel_localization.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// The notice of a new sprint tier, with the tier's icon and name.
class SprintTierUpViewV2 : public Component {
public:
    void SetClickHandlers(Callback ok);
    bool Set(int tierId);
    void HideView();

    OSV_FIELDS(Optional(_icon), Optional(_text), Optional(_button))

private:
    Handle<Sprite> _icon;
    Handle<QelLocalization> _text;  // Its text id is the template's; it takes the tier's name.
    Handle<ButtonHandler> _button;
};

}  // namespace Ostrevan::Outgame
