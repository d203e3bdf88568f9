/*
 * Holds the cell shown in a slot and plays the slot's tweens, with the cell's icon background
 * deciding whether the card or the frame rocks.
 */
#include "outgame/collection/lists/card_slot_v2.h"

#include "core/tables/db_card.h"

namespace Ostrevan::Outgame {

void CardSlotV2::SetCardView(CardViewV2* cardView) {
    DbCard::instance()->SetCardSlotSprite(_slotBg.get(), _cardType);
    _cardView = cardView;
}

void CardSlotV2::Rocking(bool on) {
    if (_fx_cardRocking && _cardView && _cardView->IsIconBgOn()) {
        if (on) {
            _fx_cardRocking->RewindAndPlay();
        } else {
            _fx_cardRocking->Rewind();
        }
        // Stops a frame still rocking from before the card came in.
        if (_fx_slotRocking) _fx_slotRocking->Rewind();
        return;
    }
    if (!_fx_slotRocking) return;
    if (on)
        _fx_slotRocking->RewindAndPlay();
    else
        _fx_slotRocking->Rewind();
}

void CardSlotV2::PlayEquipped() {
    if (_fx_equipped) _fx_equipped->RewindAndPlay();
}

}  // namespace Ostrevan::Outgame
