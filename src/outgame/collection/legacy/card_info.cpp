/*
 * Shows an owned card, or a card known only by its table id, in the same panel. An owned card
 * brings its cell, skills, worn items and one of the two deck buttons; the other kind gets a cell
 * and a name, with skills, items and both buttons hidden. The stored instance id tells them apart,
 * since GetData looks up only ids of 1 or more.
 */
#include "outgame/collection/legacy/card_info.h"

#include "core/tables/db_card.h"
#include "outgame/collection/cards/card_skill.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void CardInfo::Set(const std::shared_ptr<Card>& card) {
    if (!card) return node()->SetActive(false);
    node()->SetActive(true);
    _id = card->id;
    _card_id = card->card_id;
    if (_card) _card->Set(card, false);
    DbCard::instance()->SetLocalLabel(_name, _card_id, DbCard::Local::name);
    if (skills) skills->SetCard(card.get(), 0);
    if (items) items->SetCard(card);

    const DataMngr* data = DataMngr::instance();
    const bool hasDeck = data && data->user();
    // Both buttons depend on hasDeck, so without user data neither shows; with it, exactly one
    // does.
    const bool inDeck = hasDeck && card->isEquipped();
    SetActive(equipButton, hasDeck && !inDeck);
    SetActive(unequipButton, hasDeck && inDeck);
    card->SetOld();
}

void CardInfo::SetNotHaveCardId(int card_id) {
    if (card_id < 1) {
        _card_id = -1;
        return node()->SetActive(false);
    }
    node()->SetActive(true);
    _id = -1;
    _card_id = card_id;
    if (_card) _card->SetCardId(card_id, true, true);
    DbCard::instance()->SetLocalLabel(_name, card_id, DbCard::Local::name);
    if (skills) skills->HideSkillIcons();
    if (items) items->HideItemIcons();
    SetActive(equipButton, false);
    SetActive(unequipButton, false);
}

std::shared_ptr<Card> CardInfo::GetData() const {
    if (_id < 1) return nullptr;
    const DataMngr* data = DataMngr::instance();
    return data ? data->GetUserCard(_id) : nullptr;
}

}  // namespace Ostrevan::Outgame
