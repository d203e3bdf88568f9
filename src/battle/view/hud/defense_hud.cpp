/*
 * Fills in what a summon button shows: the icon is found from uid to record id to record, and the
 * cooldown is stored with a flag that marks it as changed.
 */
#include "battle/view/hud/defense_hud.h"

#include "core/tables/db_card.h"
#include "core/tables/db_trap.h"

namespace Ostrevan::Ingame::View {

bool DefenseButtonInfo::SetCardUid(int uid) {
    int cardId = 0;
    const DbCard* cards = DbCard::instance();
    // `GetRecord` is asked only for an id that was found. On failure the button keeps its former
    // icon.
    const DbCard_Record* card = cards->TryGetId(uid, cardId) ? cards->GetRecord(cardId) : nullptr;
    if (card) spriteName = card->GetRecordSpriteName(CardSpriteType::Icon, atlas);
    return card != nullptr;
}

bool DefenseButtonInfo::SetTrapUid(int uid) {
    int trapId = 0;
    const DbTrap* traps = DbTrap::instance();
    const DbTrap_Record* trap = traps->TryGetId(uid, trapId) ? traps->GetRecord(trapId) : nullptr;
    if (trap) spriteName = trap->GetStrSpriteName(DbTrap_Str::icon, atlas);
    return trap != nullptr;
}

void DefenseButtonInfo::SetCool(bool isOnCool, float restCool, float fullCool) {
    onCool = isOnCool;
    cool = restCool;
    maxCool = fullCool;
    coolDirty = true;
}

}  // namespace Ostrevan::Ingame::View
