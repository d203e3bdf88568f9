/*
 * Shows one player's deck from either of two record types. Both Set overloads take the same steps
 * and differ in the type handed on to ShowDeck, so a change to one is needed in the other too. The
 * node is switched on before the fields are filled.
 */
#include "outgame/progression/tower/ranker_deck_view_v2.h"

#include "core/text/level_text.h"
#include "player/infinite_tower.h"
#include "player/sprint.h"

namespace Ostrevan::Outgame {

void RankerDeckViewV2::SetClickHandlers(std::function<void(int)> cardSlotClickHandler, Callback backClickHandler,
                                        Callback bgClickHandler) {
    // Of the card set's four handlers just the first is used; the other three are left empty.
    if (_cardSet) _cardSet->SetClickHandlers(std::move(cardSlotClickHandler), nullptr, nullptr, nullptr);
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_bg, std::move(bgClickHandler));
}

void RankerDeckViewV2::Set(const InfiniteTower_User* user) {
    if (!user) return Hide();
    node()->SetActive(true);
    SetNameAndLevel(user->name, user->level);
    if (_cardSet) _cardSet->ShowDeck(user);
}

void RankerDeckViewV2::Set(const Sprint_User* user) {
    if (!user) return Hide();
    node()->SetActive(true);
    SetNameAndLevel(user->name, user->level);
    if (_cardSet) _cardSet->ShowDeck(user);
}

void RankerDeckViewV2::SetNameAndLevel(const std::string& name, int level) {
    // Another player typed the name.
    if (_nameLabel) _nameLabel->SetColorCodes(false);
    SetText(_nameLabel, name);
    SetText(_levelLabel, FormatLevel(LevelForms::Wide, level));
}

}  // namespace Ostrevan::Outgame
