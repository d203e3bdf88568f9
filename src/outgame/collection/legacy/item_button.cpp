/*
 * Draws one item cell and keeps the item behind it. Set takes an item, or the id of an owned one,
 * stores it and refreshes the whole cell, so that a reused cell keeps nothing of its previous
 * item; null leads to ShowEmpty instead. The marks and the badge can be changed on their own
 * afterwards, and the badge finds its card through GetData.
 */
#include "outgame/collection/legacy/item_button.h"

#include "core/tables/db_card.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_item_secondary.h"
#include "core/text/level_text.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// The key of no row: an icon without a secondary stat is looked up with it, and so hidden.
constexpr int kNoSecondary = -1;

}  // namespace

std::shared_ptr<Item> ItemButton::GetData() {
    // Once Set has been given null the id is -1, for which the lookup returns null, so an empty
    // cell stays empty.
    if (!_item) _item = GetData(_id);
    return _item;
}

std::shared_ptr<Item> ItemButton::GetData(int id) {
    if (id < 1) return nullptr;
    DataMngr* data = DataMngr::instance();
    return data ? data->GetUserItem(id) : nullptr;
}

void ItemButton::Set(int id, bool showEquippedCard) {
    Set(GetData(id), showEquippedCard);
}

void ItemButton::Set(const std::shared_ptr<Item>& item, bool showEquippedCard) {
    // Stored before anything is drawn, because ShowEquippedCard reads the item back through
    // GetData.
    _item = item;
    if (!item) {
        _id = -1;
        return ShowEmpty();
    }
    _id = item->id;
    // An empty cell hid the item's visual; a cell that is given an item shows it again.
    ShowTarget(button, true);
    DbGrade::instance()->SetStrSprite(_grade, item->grade, DbGrade::Str::icon_item);
    if (_level) {
        _level->SetEnabled(true);
        _level->SetText(FormatLevel(LevelForms::Dotted, item->level));
    }
    for (int index = std::ssize(_secondaries) - 1; index >= 0; --index) {
        // With three icons and one secondary stat, icon 0 shows that stat while icons 1 and 2 are
        // looked up with -1.
        const int secondary = index < std::ssize(item->secondary) ? item->secondary[index] : kNoSecondary;
        DbItemSecondary::instance()->SetStrSprite(_secondaries[index], secondary, DbItemSecondary::Str::icon);
    }
    SetNew(item->isNew());
    // Selection and blocking do not come from the item, so they start cleared; a caller that wants
    // either has to set it after Set.
    SetSelected(false);
    SetBlocked(false);
    showEquippedCard ? ShowEquippedCard() : HideEquippedCard();
    Rocking(false);
}

// Changes the visuals only: the stored item and id stay, and it is Set with null that drops them
// as well.
void ItemButton::ShowEmpty() {
    ShowTarget(button, false);
    Outgame::SetEnabled(_grade, false);
    Outgame::SetEnabled(_level, false);
    for (Sprite* secondary : _secondaries) Outgame::SetEnabled(secondary, false);
    SetNew(false);
    SetSelected(false);
    SetBlocked(false);
    HideEquippedCard();
    Rocking(false);
}

void ItemButton::SetNew(bool on) {
    SetActive(_fx_new, on);
}

void ItemButton::SetSelected(bool on) {
    SetActive(_fx_selected, on);
}

void ItemButton::SetBlocked(bool on) {
    SetActive(_fx_blocked, on);
}

void ItemButton::ShowEquippedCard() {
    const std::shared_ptr<Item> item = GetData();
    const std::shared_ptr<Card> card = item ? item->GetEquippedCard() : nullptr;
    if (!card) return HideEquippedCard();
    DbCard::instance()->SetStrSprite(_equipped_card, card->card_id, DbCard::Str::icon);
}

void ItemButton::HideEquippedCard() {
    Outgame::SetEnabled(_equipped_card, false);
}

void ItemButton::Rocking(bool on) {
    ShowRocking(_fx_rocking, on);
}

}  // namespace Ostrevan::Outgame
