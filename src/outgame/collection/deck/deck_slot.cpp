/*
 * Drives the visual feedback of one slot: its type icon, the rocking hint and the tweens that play
 * when a card is set. The hint goes to the cell while that holds a card, otherwise to the slot's
 * own icon and tween. The anchor's tweens are gathered once on creation, and each enabling rewinds
 * and stops them.
 */
#include "outgame/collection/deck/deck_slot.h"

#include "core/tables/db_card.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "outgame/collection/legacy/card_button.h"

namespace Ostrevan::Outgame {

void DeckSlot::OnCreate() {
    if (!cardAnchor) return;
    for (Tween* tween : cardAnchor->GetComponents<Tween>()) _anchorTweens.emplace_back(tween);
}

void DeckSlot::SetTypeIcon(CardType cardType) {
    _cardType = cardType;
    if (typeIcon) DbCard::instance()->SetSprite(typeIcon, CardSpriteType::CardTypeBlackBig, static_cast<int>(cardType));
}

void DeckSlot::Rocking(bool onOff) {
    if (cardButton && cardButton->GetData()) {
        cardButton->Rocking(onOff);
    } else if (onOff) {
        if (typeIcon)
            DbCard::instance()->SetSprite(typeIcon, CardSpriteType::CardTypeWhite, static_cast<int>(_cardType));
        if (rocking) rocking->Restart();
        return;
    } else if (typeIcon) {
        DbCard::instance()->SetSprite(typeIcon, CardSpriteType::CardTypeBlackBig, static_cast<int>(_cardType));
    }
    // Reached when the cell holds a card or the hint is turned off, so the slot's own tween does
    // not run on beneath a rocking cell.
    StopRockingTween();
}

void DeckSlot::StopRockingTween() {
    if (!rocking || !rocking->IsEnabled()) return;
    rocking->ResetToBeginning();
    rocking->SetEnabled(false);
}

void DeckSlot::PlaySetCardFx() {
    for (Tween* tween : _anchorTweens) {
        if (tween) tween->Restart();
    }
}

void DeckSlot::ResetSetCardFx() {
    for (Tween* tween : _anchorTweens) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
}

}  // namespace Ostrevan::Outgame
