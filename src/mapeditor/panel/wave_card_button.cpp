/*
 * Keeps one button in step with an owned card: setting it stores the instance id and SP cost and
 * paints the picture, emptying it clears a flag and hides the picture. The button holds no pointer
 * to the card. Copying and swapping look it up again by id, so a card the player no longer owns
 * leaves an empty button.
 */
#include "mapeditor/panel/wave_card_button.h"

#include <fmt/format.h>

#include "core/tables/db_card.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "outgame/collection/cards/card_skill.h"
#include "player/card.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

constexpr const char* EmptyName = "Empty";

// An id of zero or below, such as the initial -1, gives null without a lookup.
std::shared_ptr<Card> FindOwnedCard(int cardId) {
    const DataMngr* data = DataMngr::instance();
    return data && cardId > 0 ? data->GetUserCard(cardId) : nullptr;
}

}  // namespace

void WaveCardButton::OnCreate() {
    if (button) _buttonScale = button->node()->GetComponent<ButtonScale>();
}

void WaveCardButton::Set(const std::shared_ptr<Card>& card) {
    if (!card) return Hide();
    _hasCard = true;
    cardId = card->id;
    spCost = card->spCost();
    node()->SetName(fmt::format("{} {}", card->card_id, card->id));
    const DbCard::Row row(card->card_id);
    if (icon) DbCard::instance()->SetStrSprite(icon, row, DbCard::Str::icon);
    SetActive(level, false);
    if (sp) DbCard::instance()->SetSpCost(sp, spCost);
    SetActive(icon, true);
    SetActive(iconBg, true);
    // Buttons are reused, so a card of another kind must clear the skill icons left by the one
    // before.
    if (skills) card->isBoss() || card->isWyvel() ? (void)skills->SetCard(card.get(), 0) : skills->HideSkillIcons();
    node()->SetActive(true);
}

void WaveCardButton::Set(const WaveCardButton* src) {
    const std::shared_ptr<Card> card = src && src->_hasCard ? FindOwnedCard(src->cardId) : nullptr;
    card ? Set(card) : Hide();
}

// cardId and spCost keep their old values, so HasCard must be asked before either is used.
void WaveCardButton::Hide() {
    _hasCard = false;
    node()->SetName(EmptyName);
    SetActive(icon, false);
    SetActive(iconBg, false);
    StopButtonScale();
    if (skills) skills->HideSkillIcons();
    node()->SetActive(true);
}

void WaveCardButton::Off() {
    _hasCard = false;
    node()->SetActive(false);
}

// Switching the press scale off puts the picture back at its own size; it is switched on again at once so that the
// next press still dips.
void WaveCardButton::StopButtonScale() {
    if (!_buttonScale || !_buttonScale->IsEnabled()) return;
    _buttonScale->SetEnabled(false);
    _buttonScale->SetEnabled(true);
}

// Stopping rewinds first, so the button does not freeze halfway through its swing.
void WaveCardButton::Rocking(bool onOff) {
    if (!rocking) return;
    if (onOff) {
        rocking->ResetToBeginning();
        rocking->PlayForward();
    } else if (rocking->IsEnabled()) {
        rocking->ResetToBeginning();
        rocking->SetEnabled(false);
    }
}

void WaveCardButton::Swap(WaveCardButton* a, WaveCardButton* b) {
    if (!a || !b) return;
    // Both cards are fetched before either button is written, since Set overwrites the id. With
    // card 7 in a and b empty, a becomes empty and b shows 7. The in-wave marks stay with their
    // buttons.
    const std::shared_ptr<Card> cardA = a->_hasCard ? FindOwnedCard(a->cardId) : nullptr;
    const std::shared_ptr<Card> cardB = b->_hasCard ? FindOwnedCard(b->cardId) : nullptr;
    a->Set(cardB);
    b->Set(cardA);
}

void WaveCardButton::ShowSelected(bool onOff) {
    SetActive(selected, onOff);
}

void WaveCardButton::ShowEject(bool onOff) {
    SetActive(ejectButton, onOff);
    SetActive(ejectRoot, onOff);
}

}  // namespace Ostrevan::Ingame::UseMap
