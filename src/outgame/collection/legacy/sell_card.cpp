/*
 * Play stores two callbacks, empties the card button and shows the node; Hide later runs the grid
 * callback, deactivates the node and runs the finish callback, in that order.
 */
#include "outgame/collection/legacy/sell_card.h"

namespace Ostrevan::Outgame::Legacy {

void SellCard::Play(CardButton* cardButton, int /*tokenId*/, int /*tokenCount*/, Callback repositionCardGrid,
                    Callback onFinished) {
    _repositionCardGrid = std::move(repositionCardGrid);
    _onFinished = std::move(onFinished);
    if (cardButton) cardButton->Set(-1);
    node()->SetActive(true);
}

void SellCard::RepositionCardGrid() {
    Fire(_repositionCardGrid);
}

void SellCard::OnFinished() {
    Fire(_onFinished);
}

void SellCard::Hide() {
    RepositionCardGrid();
    node()->SetActive(false);
    OnFinished();
}

}  // namespace Ostrevan::Outgame::Legacy
