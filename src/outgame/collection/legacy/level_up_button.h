#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/card.h"

namespace Ostrevan::Outgame::Legacy {

// A card's older level-up button: the maximum mark at the top level, else the cost in the colour of whether the gold
// covers it. The button itself stays disabled.
class LevelUpButton : public Component {
public:
    void Set(const std::shared_ptr<Card>& card);

    Handle<Button> button;
    OSV_FIELDS(Optional(button), Optional(_max), Optional(_cost), _enoughGold, _notEnoughGold)

private:
    Handle<Label> _max;
    Handle<Label> _cost;  // Its text comes from the template.
    Color _enoughGold{1, 1, 1, 1};
    Color _notEnoughGold{1, 0, 0, 1};
};

}  // namespace Ostrevan::Outgame::Legacy
