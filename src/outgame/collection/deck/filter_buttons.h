#pragma once

#include <iterator>
#include <vector>

#include "engine/ui/button.h"

namespace Ostrevan::Outgame {

// The older deck and card list panels bind their filter buttons alike: the first lists the panel's own kind of card,
// the second the Wyvels, the third every card, and a fourth or later button is hidden. Only the first shows at the
// start; which one shows after a click is the scene's.
template <class Filter, class Owner, class OnFilter>
void BindFilterButtons(const std::vector<Handle<Button>>& buttons, Owner* owner, OnFilter onFilter) {
    constexpr Filter kFilterOfButton[] = {static_cast<Filter>(1), Filter::Wyvel, Filter::All};
    for (int index = 0; index < std::ssize(buttons); ++index) {
        Button* button = buttons[index];
        if (!button) continue;
        if (index >= std::ssize(kFilterOfButton)) {
            button->node()->SetActive(false);
            continue;
        }
        button->onClick.Add(owner, [onFilter, filter = kFilterOfButton[index]] { onFilter(filter); });
        button->node()->SetActive(index == 0);
    }
}

}  // namespace Ostrevan::Outgame
