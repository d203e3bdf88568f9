/*
 * Drives the level-up pop-up in two uses: Set fills it for an owned card and opens it, while
 * BlockInput opens it with nothing filled in. The playing flag separates the two: it keeps
 * OnEnable from hiding the content, lets a background click close the pop-up and is dropped on
 * disable. A starting level has to be given before Set, which hands it to the stat rows.
 */
#include "outgame/collection/legacy/card_level_up.h"

#include "core/tables/db_card.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame::Legacy {

void CardLevelUp::OnEnable() {
    if (_onPlay) return;
    SetActive(levelUpRoot, false);
    SetActive(background, false);
}

void CardLevelUp::OnDisable() {
    _onPlay = false;
}

void CardLevelUp::Set(int id) {
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    if (!user) return;
    std::shared_ptr<Card> card;
    for (const std::shared_ptr<Card>& owned : user->cards) {
        if (owned && owned->id == id) {
            card = owned;
            break;
        }
    }
    if (!card) return;

    // Raised before Show: if opening enables this component, OnEnable would otherwise switch off
    // the background and root activated below.
    _onPlay = true;
    const DbCard& cards = *DbCard::instance();
    const DbCard::Row row(card->card_id);
    cards.SetStrSprite(icon, row, DbCard::Str::icon);
    cards.SetNameAndLevelUp(nameLabel, row);
    if (_stats) _stats->SetCard(card, _hasFromLevel, _fromLevel);
    SetActive(background, true);
    SetActive(levelUpRoot, true);
    Show();
}

void CardLevelUp::Show() {
    ShowThrough(popup, node());
}

void CardLevelUp::Hide() {
    HideThrough(popup, node());
}

void CardLevelUp::BlockInput() {
    Show();
}

void CardLevelUp::SetFromLevel(int fromLevel) {
    _hasFromLevel = true;
    _fromLevel = fromLevel;
}

void CardLevelUp::ClearFromLevel() {
    _hasFromLevel = false;
    _fromLevel = 0;
}

void CardLevelUp::ClickBackground() {
    if (_onPlay) Hide();
}

}  // namespace Ostrevan::Outgame::Legacy
