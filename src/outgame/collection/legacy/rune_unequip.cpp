/*
 * Opens the yes/no dialog for a filled slot and handles the answer to the unequip request. Set
 * stores the slot before showing the dialog, because UnequipRune reads it later from the yes
 * callback.
 */
#include "outgame/collection/legacy/rune_unequip.h"

#include "core/tables/db_rune.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame::Legacy {

void RuneUnequip::SetHandlers(RuneOfCardAction onStarted, Callback onFinished) {
    _onStarted = std::move(onStarted);
    _onFinished = std::move(onFinished);
}

void RuneUnequip::Set(RuneOfCard* runeOfCard) {
    // HasRune() dates from the slot's last Set, while rune() looks again now, so both are checked.
    const Rune* rune = runeOfCard && runeOfCard->HasRune() ? runeOfCard->rune() : nullptr;
    if (!rune) return Hide();
    _runeOfCard = runeOfCard;
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    // Gold equal to the cost is enough: 500 against 500 opens yes, 499 does not. Without a user it
    // stays closed.
    const bool enoughGold = user && user->gold >= DbRune::instance()->GetInt(rune->rune_id, DbRune::Int::unequip_cost);
    Outgame::SetEnabled(yesButton(), enoughGold);
    Show(
        [self = Handle(this)] {
            if (self) self->UnequipRune();
        },
        [self = Handle(this)] {
            if (self) self->SetClicked();
        });
}

void RuneUnequip::UnequipRune() {
    if (!_runeOfCard || !DataMngr::instance()) return;
    // The data manager keeps no runes in this build: the request ends here, and no answer comes.
}

// Only the sound depends on success; the gold display, the finishing callback and the unlocking
// follow a failure too, so the screen is not left locked.
void RuneUnequip::UnequipRuneResponse(bool success) {
    if (success) PlayUiSound(_unequipSound);
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UpdateGold();
    if (const Callback onFinished = _onFinished) onFinished();
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
}

}  // namespace Ostrevan::Outgame::Legacy
