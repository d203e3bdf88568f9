#pragma once

#include <string>

#include "core/tables/db_box.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::Outgame {

// A box that keys open, with a gauge of the keys toward the next one. A box that keys do not open hides its button.
class BoxButton : public Component {
public:
    void Set(BoxType type, int key);
    static void SetSprite(Sprite* sprite, bool onOff, const std::string& onSpriteName,
                          const std::string& offSpriteName);

    Handle<Button> button;
    Handle<Label> boxNum;  // The boxes that can be opened.
    Handle<ProgressBar> keyGauge;
    std::string keyGaugeBgOn, keyGaugeBgOff, keyGaugeFgOn, keyGaugeFgOff;
    Handle<Label> keyLabel;  // The keys left over, a slash and the cost.
    Handle<Sprite> background;
    std::string backgroundOn, backgroundOff;

    OSV_FIELDS(Optional(button), Optional(boxNum), Optional(keyGauge), keyGaugeBgOn, keyGaugeBgOff, keyGaugeFgOn,
               keyGaugeFgOff, Optional(keyLabel), Optional(background), backgroundOn, backgroundOff)
};

}  // namespace Ostrevan::Outgame
