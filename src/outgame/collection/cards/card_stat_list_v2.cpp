/*
 * Fills a card's stat rows in the configured order and tints those that an item change moved. Set
 * compares each new value with the one stored at the same position, then stores the new one for
 * the next call. The tints go after a wait, or when the list is enabled again.
 */
#include "outgame/collection/cards/card_stat_list_v2.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "player/card.h"
#include "player/card_stat_calc.h"

namespace Ostrevan::Outgame {

void CardStatListV2::Set(const CardStatCalc& calc, const Card* card, bool itemChanged) {
    if (_stats.empty()) return;
    const int cardId = card ? card->id : 0;
    const bool cardChanged = card && cardId != _cardId;
    _cardId = cardId;
    const bool leader = card && card->isLeader();
    const bool active = node()->IsActiveInTree();
    // The old wait must end first, or it would wipe the new tints early. An inactive list has none
    // running, since OnDisable stops it.
    if ((cardChanged || itemChanged) && active) _colorReset.Stop();

    if (_statValues.size() != _statOrder.size()) _statValues.assign(_statOrder.size(), 0.0f);
    const size_t n = std::min(_statOrder.size(), _stats.size());
    // Views beyond the order have no stat to show; the negative type hides them.
    for (size_t j = n; j < _stats.size(); ++j) {
        if (_stats[j]) _stats[j]->Set(-1, -1, false);
    }
    for (size_t j = 0; j < n; ++j) {
        CardStatViewV2* view = _stats[j];
        if (!view) continue;
        const DbStatType type = _statOrder[j];
        float value, change;
        if (type == DbStatType::Sp) {
            // A cost that drops from 5 to 4 gives a change of 1 and so the rising colour.
            value = static_cast<float>(calc.GetSpCost(card));
            change = _statValues[j] - value;  // A lower cost is a rise.
        } else {
            value = calc.GetStat(type);
            change = value - _statValues[j];
        }
        if (!itemChanged) change = 0;
        view->Set(type, value, leader);
        // A new card wins over an item change, as its values can't be measured against another
        // card's. With neither flag set, the tints and their wait run on.
        if (cardChanged) {
            view->ResetTextColor();
        } else if (itemChanged) {
            if (change < -FloatToler) {
                view->SetTextColor(_colorDown);
            } else if (change > FloatToler) {
                view->SetTextColor(_colorUp);
            } else {
                view->ResetTextColor();
            }
        }
        _statValues[j] = value;
    }
    if (itemChanged && active) _colorReset = StartStep(ResetColorsLater());
}

void CardStatListV2::Show() {
    node()->SetActive(true);
}

void CardStatListV2::Hide() {
    node()->SetActive(false);
}

void CardStatListV2::ResetColors() {
    for (CardStatViewV2* view : _stats) {
        if (view) view->ResetTextColor();
    }
}

Task CardStatListV2::ResetColorsLater() {
    co_await Seconds(_colorChangeTime);
    ResetColors();
}

}  // namespace Ostrevan::Outgame
