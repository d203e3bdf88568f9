/*
 * Animates one deck slot: a filled slot passes the rocking on to its card's button, while an empty
 * one rocks by itself and changes its type icon. The set-card effect runs on tweens gathered once
 * from the anchor at creation.
 */
#include "mapeditor/panel/wave_deck_slot.h"

#include "core/tables/db_card.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "mapeditor/panel/wave_card_button.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

void StopTween(Tween* tween) {
    if (!tween || !tween->IsEnabled()) return;
    tween->ResetToBeginning();
    tween->SetEnabled(false);
}

}  // namespace

void WaveDeckSlot::OnCreate() {
    // Without an anchor the list stays empty, and playing or resetting the effect does nothing.
    if (!cardAnchor) return;
    for (Tween* tween : cardAnchor->GetComponents<Tween>()) _anchorTweens.emplace_back(tween);
}

void WaveDeckSlot::ShowTypeIcon(bool rockingOn) {
    if (!typeIcon) return;
    const CardSpriteType spriteType = rockingOn ? CardSpriteType::CardTypeWhite : CardSpriteType::CardTypeBlackBig;
    DbCard::instance()->SetSprite(typeIcon, spriteType, static_cast<int>(cardType));
}

void WaveDeckSlot::Rocking(bool onOff) {
    if (cardButton && cardButton->HasCard()) {
        cardButton->Rocking(onOff);
        // The slot's own tween stops even when rocking is switched on, so a slot filled while it
        // rocked leaves the motion to its card.
        return StopTween(rocking);
    }
    ShowTypeIcon(onOff);
    if (!onOff) return StopTween(rocking);
    if (rocking) rocking->Restart();
}

void WaveDeckSlot::PlaySetCardFx() {
    for (Tween* tween : _anchorTweens) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void WaveDeckSlot::ResetSetCardFx() {
    for (Tween* tween : _anchorTweens) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
}

}  // namespace Ostrevan::Ingame::UseMap
