#pragma once

#include "core/tooltip.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::Outgame::Legacy {

// One talent kind on the older talent screen: its icon and the player's level in it.
class TalentButton : public Component {
public:
    // The icon of the talent kind and "Lv. N", or nothing below level 1.
    void Set(int talent, int level);

    Handle<Button> button;
    OSV_FIELDS(Optional(button), Optional(_level), Optional(_tooltip), Optional(_icon))

private:
    Handle<Label> _level;
    Handle<Tooltip> _tooltip;  // Kept for the template; the screen shows none.
    Handle<Sprite> _icon;      // The button's target sprite when not set.
};

}  // namespace Ostrevan::Outgame::Legacy
