/*
 * Keeps the id of a slot's rune and looks the rune up anew on each rune() call, while HasRune()
 * answers from what the last Set found. Set must therefore run again, even with the same id, when
 * the rune behind it changes.
 */
#include "outgame/collection/legacy/rune_of_card.h"

#include "core/tables/db_sprite_util.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "outgame/collection/legacy/rune_button.h"

namespace Ostrevan::Outgame::Legacy {

const Rune* RuneOfCard::rune() const {
    return FindUserRune(_id);
}

void RuneOfCard::Set(int id) {
    _id = id;
    const Rune* found = rune();
    _hasRune = found && found->rune_id > 0;
    if (_hasRune) return;
    DbSpriteUtil::SetSprite(iconGrade, BlackEmptyIcon);
    SetActive(iconStat, false);
    SetActive(gradeLabel, false);
}

void RuneOfCard::Rocking(bool onOff) {
    // An empty box lights up while it may take the chosen rune.
    if (!_hasRune) DbSpriteUtil::SetSprite(iconGrade, onOff ? WhiteEmptyIcon : BlackEmptyIcon);
    ShowRocking(rocking, onOff);
}

}  // namespace Ostrevan::Outgame::Legacy
