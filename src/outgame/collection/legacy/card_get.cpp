/*
 * Fills in the name and icon of an acquired card or trap and then opens the pop-up. The full form
 * first looks the id up among the player's own cards or traps and leaves the pop-up untouched when
 * it finds none, while the short form goes straight to the tables. Each setter ends in the shared
 * Show, so the texts are in place before the pop-up opens.
 */
#include "outgame/collection/legacy/card_get.h"

#include "core/tables/db_card.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void CardGetBase::Show() {
    ShowThrough(_popup, node());
}

void CardGetBase::Hide() {
    HideThrough(_popup, node());
}

void CardGet::SetCard(int cardDotCardId) {
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    if (!user) return;
    const bool owned =
        std::ranges::any_of(user->cards, [&](const auto& card) { return card->card_id == cardDotCardId; });
    if (!owned) return;
    DbCard::instance()->SetLocalLabel(_nameLabel, cardDotCardId, DbCard::Local::name);
    DbCard::instance()->SetStrSprite(_icon, cardDotCardId, DbCard::Str::icon);
    Show();
}

void CardGet::SetTrap(int trapId) {
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    if (!user) return;
    const auto trap = std::ranges::find(user->traps, trapId, &Trap::trap_id);
    if (trap == user->traps.end()) return;
    DbTrap::instance()->SetLocalLabel(_nameLabel, trapId, DbTrap::Local::name);
    DbTrap::instance()->SetStrSprite(_icon, trapId, DbTrap::Str::icon);
    // The pointer reaches into the user's own trap list, so it holds only until that list changes;
    // SetTrap reads it within the call and does not keep it.
    if (_stats) _stats->SetTrap(&*trap);
    Show();
}

void CardGetShort::SetCard(int cardDotCardId) {
    DbCard::instance()->SetNameAndCardGet(_nameLabel, cardDotCardId);
    DbCard::instance()->SetStrSprite(_icon, cardDotCardId, DbCard::Str::icon);
    Show();
}

void CardGetShort::SetTrap(int trapId) {
    DbTrap::instance()->SetNameAndTrapGet(_nameLabel, trapId);
    DbTrap::instance()->SetStrSprite(_icon, trapId, DbTrap::Str::icon);
    Show();
}

}  // namespace Ostrevan::Outgame
