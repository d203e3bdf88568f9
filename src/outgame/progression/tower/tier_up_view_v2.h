#pragma once

#include "core/text/qel_localization.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// Announces the tier that the last season raised the player to.
class TierUpViewV2 : public Component {
public:
    void SetClickHandlers(Callback okClickHandler);
    void Set(int tierId);
    void HideView() { node()->SetActive(false); }

    OSV_FIELDS(Optional(_icon), Optional(_text), Optional(_button))

private:
    Handle<Sprite> _icon;
    Handle<QelLocalization> _text;  // One argument: the tier's name.
    Handle<ButtonHandler> _button;
};

}  // namespace Ostrevan::Outgame
