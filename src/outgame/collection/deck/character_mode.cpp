/*
 * Closes the older character panel's sub-panels whenever it is enabled, then keeps its new-card
 * badge current through a step that OnDisable stops.
 */
#include "outgame/collection/deck/character_mode.h"

#include "engine/ui/label.h"
#include "outgame/collection/deck/deck_mode.h"
#include "outgame/collection/deck/troop_mode.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void CharacterMode::OnEnable() {
    SetActive(deckMode.get(), false);
    SetActive(troopMode.get(), false);
    SetActive(bossMode.get(), false);
    SetActive(cardDetail.get(), false);
    _updating = StartStep(Updating());
}

Task CharacterMode::Updating() {
    while (true) {
        UpdateWarning();
        co_await Seconds(1);
    }
}

// Without a hub the count falls back to 0, which hides the badge instead of leaving an old number
// on it.
void CharacterMode::UpdateWarning() {
    if (newUnit) {
        IOutgameHub* hub = IOutgameHub::instance;
        const int count = hub ? hub->GetNewCount(NewCountType::Card, 0) : 0;
        SetText(newUnit, std::to_string(count));
        newUnit->node()->SetActive(count > 0);
    }
    SetActive(newBoss.get(), false);
}

}  // namespace Ostrevan::Outgame
