/*
 * Ties a button to a rune by instance id and looks the rune up in the user's list at each request,
 * so no rune pointer is stored here.
 */
#include "outgame/collection/legacy/rune_button.h"

#include "player/data_mngr.h"

namespace Ostrevan::Outgame::Legacy {

const Rune* FindUserRune(int id) {
    if (id < 1) return nullptr;
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    if (!user) return nullptr;
    for (const Rune& rune : user->runes) {
        // Points into the user's own list, so use it only while that list stays unchanged.
        if (rune.id == id) return &rune;
    }
    return nullptr;
}

const Rune* RuneButton::rune() const {
    return FindUserRune(_id);
}

void RuneButton::Set(int id) {
    // A button is refilled for other runes, so the old highlight must go first; callers that want
    // it select again afterwards.
    SetSelected(false);
    _id = id;
    const Rune* found = id > 0 ? rune() : nullptr;
    if (!found) {
        node()->SetName("Empty");
        return node()->SetActive(false);
    }
    node()->SetName(std::to_string(found->rune_id));
    node()->SetActive(true);
    if (!upgradeButton) return;
    const bool upgradable = found->GetNextGradeRuneId() > 0;
    upgradeButton->SetEnabled(upgradable);
    // The row may still be hidden, and a button switched off out of sight keeps its look.
    upgradeButton->SetState(upgradable ? Button::State::Normal : Button::State::Disabled, true);
}

void RuneButton::SetSelected(bool onOff) {
    SetActive(selected, onOff);
}

void RuneButton::SetNew(bool onOff) {
    SetActive(newFx, onOff);
}

}  // namespace Ostrevan::Outgame::Legacy
