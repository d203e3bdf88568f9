/*
 * Shows a card's level-up state, and hides the whole button when there is no card. The maximum
 * mark and the cost exclude each other.
 */
#include "outgame/collection/legacy/level_up_button.h"

#include "player/data_mngr.h"

namespace Ostrevan::Outgame::Legacy {

void LevelUpButton::Set(const std::shared_ptr<Card>& card) {
    Node* root = button ? button->node() : node();
    if (!card) return root->SetActive(false);

    if (card->isMaxLevel()) {
        SetActive(_cost, false);
        SetActive(_max, true);
    } else {
        SetActive(_max, false);
        const DataMngr* data = DataMngr::instance();
        const User* user = data ? data->user() : nullptr;
        // Gold equal to the cost is enough; with no user loaded, the cost takes the colour for too
        // little gold.
        const bool enoughGold = user && user->gold >= card->levelUpCost();
        if (_cost) {
            _cost->SetColor(enoughGold ? _enoughGold : _notEnoughGold);
            _cost->node()->SetActive(true);
        }
    }
    if (button) button->SetEnabled(false);
    root->SetActive(true);
}

}  // namespace Ostrevan::Outgame::Legacy
