#pragma once

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"

namespace Ostrevan {
class Card;
}

namespace Ostrevan::Outgame {

// One card's tokens against what its next step needs, with a fill bar and a mark once nothing more is needed.
class TokenBarV2 : public Component {
public:
    // A need below 1 shows the maximum mark; no card hides the bar.
    void Show(int maxCount, const Card* card);
    // Against the tokens of the card's next level.
    void Show(const Card* card);
    void ShowCanLevelUpFx(bool onOff);
    void Hide();

    OSV_FIELDS(Optional(_icon), Optional(_countLabel), Optional(_countMax), Optional(_bar), Optional(_canLevelUpFx))

private:
    Handle<Sprite> _icon;
    Handle<Label> _countLabel;
    Handle<Node> _countMax;
    Handle<ProgressBar> _bar;
    Handle<Node> _canLevelUpFx;
};

}  // namespace Ostrevan::Outgame
