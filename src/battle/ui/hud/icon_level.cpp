/*
 * Looks up a card or trap sprite by id, ignoring the level passed in, and lights retry marks by
 * their index.
 */
#include "battle/ui/hud/icon_level.h"

#include "battle/ui/hud/hud_util.h"
#include "core/tables/db_card.h"
#include "core/tables/db_trap.h"

namespace Ostrevan::Ingame::UI {

void IconLevel::SetCard(int cardDotCardId, int) {
    DbCard::instance()->SetSprite(_icon, cardDotCardId, CardSpriteType::Icon, 0);
    SetActive(_levelLabel, false);
}

void IconLevel::SetTrap(int trapId, int) {
    DbTrap::instance()->SetStrSprite(_icon, trapId, DbTrap::Str::icon);
    SetActive(_levelLabel, false);
}

void TryCount::SetCount(int count) {
    // With three marks, a count of 2 lights indexes 0 and 1.
    for (int index = 0; index < std::ssize(_onSprites); ++index) UI::SetEnabled(_onSprites[index], index < count);
}

}  // namespace Ostrevan::Ingame::UI
