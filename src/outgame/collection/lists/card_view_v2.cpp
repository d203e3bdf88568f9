/*
 * Fills one card cell from a Card, a bare table id or a multiplayer card, or shows it empty. Cells
 * are reused for different cards, so each of these paths also hides or clears the card parts it
 * has no data for. _id is the card's id after a fill from a Card and -1 otherwise; GetData uses it
 * to look the card up again instead of keeping a pointer. _shownSprites remembers the last look,
 * so that refilling a cell with the same one skips the sprite work.
 */
#include "outgame/collection/lists/card_view_v2.h"

#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/text/level_text.h"
#include "engine/base/enum_names.h"
#include "outgame/collection/cards/token_bar_v2.h"
#include "outgame/collection/lists/list_cells.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
std::shared_ptr<Card> CardViewV2::GetData() const {
    if (_id < 1) return nullptr;
    const DataMngr* data = DataMngr::instance();
    return data ? data->GetUserCard(_id) : nullptr;
}

void CardViewV2::Set(const Card* card, NewCardSet* newCardSet, bool hideEquipped) {
    if (!card) return ShowEmpty();
    _id = card->id;
    _card_id = card->card_id;
    SetSprites(card->card_id, card->grade, false);
    ShowLevel(card->level);
    if (_tokenBar) {
        _tokenBar->Show(card);
        _tokenBar->ShowCanLevelUpFx(card->canLevelUpSkipCost());
    }
    ShowItems(card->GetItems());

    const int skillId = card->skill();
    if (_skill) {
        _skill->node()->SetActive(skillId > 0);
        if (skillId > 0) DbCardSkill::instance()->SetStrSprite(_skill.get(), skillId, DbCardSkill_Str::icon);
    }
    // hideEquipped suppresses the mark for the leader as well as for deck cards.
    SetEquipped(!hideEquipped && (card->isLeader() || card->isEquipped()));
    SetNew(UpdateNew(card, newCardSet));
    // Clears the look left by the cell's previous card; a caller that wants the cell selected has
    // to say so after Set.
    SetSelected(false);
    SetNodeName();
    node()->SetActive(true);
}

void CardViewV2::Set(int id, NewCardSet* newCardSet, bool hideEquipped) {
    const DataMngr* data = DataMngr::instance();
    // An id below 1, or one the player does not hold, ends in the empty look through the null
    // card.
    const std::shared_ptr<Card> card = id >= 1 && data ? data->GetUserCard(id) : nullptr;
    Set(card.get(), newCardSet, hideEquipped);
}

void CardViewV2::SetCardId(int card_id, bool gray) {
    if (card_id < 1) return ShowEmpty();
    _id = -1;
    _card_id = card_id;
    // A bare table id has no grade of its own, so the look of grade 1 is used.
    SetSprites(card_id, 1, gray);
    SetActive(_levelLabel.get(), false);
    HideTokenBar();
    ClearItems();
    ShowUnowned();
}

void CardViewV2::Set(const Multiplay_Card* card) {
    if (!card) return ShowEmpty();
    _id = -1;
    _card_id = card->card_id;
    SetSprites(card->card_id, card->grade, false);
    ShowLevel(card->level);
    HideTokenBar();
    ClearItems();
    // The server may name an item that the table lacks, whose type is 0: such an item has no view.
    for (auto item = card->items.rbegin(); item != card->items.rend(); ++item) {
        // Types count from 1, so type 3 goes to view 2. The walk runs from last to first, so of
        // two items with one type the first listed is set last and stays.
        const int index = item->typeInt() - 1;
        if (index < 0 || index >= static_cast<int>(_itemViews.size()) || !_itemViews[index]) continue;
        _itemViews[index]->Set(&*item);
    }
    ShowUnowned();
}

// A card that the profile does not hold: no skill, never in the deck, never new.
void CardViewV2::ShowUnowned() {
    SetActive(_skill.get(), false);
    SetEquipped(false);
    SetNew(false);
    SetSelected(false);
    SetNodeName();
    node()->SetActive(true);
}

void CardViewV2::ShowEmpty() {
    _id = -1;
    _card_id = -1;
    for (Sprite* sprite : {_icon.get(), _iconBg.get(), _iconFrame.get(), _jobType.get(), _atkType.get()}) {
        if (sprite) sprite->SetEnabled(false);
    }
    // The sprites were just disabled. Without this reset, the same card shown next would match the
    // remembered look and return early from SetSprites with its icons still off.
    _shownSprites.reset();
    SetActive(_skill.get(), false);
    SetActive(_levelLabel.get(), false);
    HideTokenBar();
    for (const Handle<ItemViewV2>& view : _itemViews) SetActive(view.get(), false);
    SetEquipped(false);
    SetNew(false);
    SetSelected(false);
    node()->SetName("Empty");
    node()->SetActive(true);
}

void CardViewV2::SetSprites(int card_id, int grade, bool gray) {
    const ShownSprites shown{.card_id = card_id, .grade = grade, .gray = gray};
    if (_shownSprites == shown) return;
    _shownSprites = shown;
    const DbCard& table = *DbCard::instance();
    const DbCard_Record* row = table.GetRecord(card_id);
    table.SetSprite(_icon.get(), row, gray ? CardSpriteType::IconOff : CardSpriteType::Icon, grade);
    // The background uses the off icon whether or not the card is grey.
    table.SetSprite(_iconBg.get(), row, CardSpriteType::IconOff, grade);
    table.SetSprite(_iconFrame.get(), row, gray ? CardSpriteType::FrameOff : CardSpriteType::Frame, grade);
    table.SetSprite(_jobType.get(), row, gray ? CardSpriteType::JobTypeOff : CardSpriteType::JobType, grade);
    table.SetSprite(_atkType.get(), row, gray ? CardSpriteType::AtkTypeOff : CardSpriteType::AtkType, grade);
}

void CardViewV2::ShowLevel(int level) {
    if (!_levelLabel) return;
    _levelLabel->SetText(FormatLevel(LevelForms::Wide, level));
    _levelLabel->node()->SetActive(true);
}

void CardViewV2::HideTokenBar() {
    if (_tokenBar) _tokenBar->Hide();
}

void CardViewV2::SetNodeName() {
    // Reads _card_id and _id, so both must be set before this is called.
    const CardType type = static_cast<CardType>(DbCard::instance()->GetInt(_card_id, DbCard_Int::type));
    node()->SetName(fmt::format("{} {} {}", EnumName(type), _card_id, _id));
}

void CardViewV2::ClearItems() {
    for (const Handle<ItemViewV2>& view : _itemViews) {
        if (view) view->Set(static_cast<const Item*>(nullptr), nullptr, false);
    }
}

void CardViewV2::ShowItems(const std::vector<std::shared_ptr<Item>>& items) {
    // The loop touches only views that have an item, so the others must be emptied first.
    ClearItems();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Card slots count from 1: slot 1 is view 0. A null item gives -1 and is skipped like a
        // slot out of range.
        const int index = *item ? (*item)->card_slot - 1 : -1;
        if (index < 0 || index >= static_cast<int>(_itemViews.size()) || !_itemViews[index]) continue;
        _itemViews[index]->Set(item->get(), nullptr, true);
        _itemViews[index]->SetCanLevelUp((*item)->canLevelUpSkipCost());
    }
}

void CardViewV2::UpdateItems() {
    if (const std::shared_ptr<Card> card = GetData()) ShowItems(card->GetItems());
}

// Decides the new mark and keeps it across rebuilds. If card 42 is new, the first fill marks it
// old and puts 42 into the set; a later fill finds it no longer new but still in the set, and
// shows the mark until the set loses it.
bool CardViewV2::UpdateNew(const Card* card, NewCardSet* newCardSet) const {
    if (card->isNew()) {
        // Happens even without a set, in which case the card loses its new state and no mark is
        // shown.
        if (!_keepCardNew) card->SetOld();
        if (!newCardSet) return false;
        newCardSet->insert(card->id);
        return true;
    }
    if (!newCardSet) return false;
    // Here the mark lasts for one fill: the next one removes the id.
    if (_clearCardNew) {
        newCardSet->erase(card->id);
        return false;
    }
    return newCardSet->contains(card->id);
}

void CardViewV2::SetClickHandler(int index, std::function<void(int)> onClicked) {
    if (_buttonHandler) _buttonHandler->SetClickHandler(index, std::move(onClicked));
}

void CardViewV2::SetClickHandler(std::function<void()> onClicked) {
    if (_buttonHandler) _buttonHandler->SetClickHandler(std::move(onClicked));
}

void CardViewV2::SetClickHandler(std::function<void()> onInfoClicked, std::function<void()> onEquipClicked,
                                 std::function<void()> onUnequipClicked) {
    if (_info) _info->SetClickHandler(std::move(onInfoClicked));
    if (_equip) _equip->SetClickHandler(std::move(onEquipClicked));
    if (_unequip) _unequip->SetClickHandler(std::move(onUnequipClicked));
}

void CardViewV2::ShowButtons() {
    SetActive(_buttonsRoot, true);
    const std::shared_ptr<Card> card = GetData();
    // The leader gets neither button, and neither does a cell without an owned card, for which
    // GetData gives null.
    const bool canEquip = card && !card->isLeader() && !card->isEquipped();
    const bool canUnequip = card && !card->isLeader() && card->isEquipped();
    SetActive(_equip.get(), canEquip);
    SetActive(_unequip.get(), canUnequip);
}

void CardViewV2::HideButtons() {
    SetActive(_buttonsRoot, false);
}

void CardViewV2::SetEquipped(bool on) {
    SetActive(_fx_equipped, on);
}

void CardViewV2::SetNew(bool on) {
    SetActive(_fx_new, on);
}

void CardViewV2::SetSelectable(bool on) {
    SelectionLooks{_fx_selected.get(), _fx_selectable.get(), _fx_gray.get(), _blocked.get()}.SetSelectable(on);
}

void CardViewV2::SetSelected(bool on) {
    SelectionLooks{_fx_selected.get(), _fx_selectable.get(), _fx_gray.get(), _blocked.get()}.SetSelected(on);
}

void CardViewV2::SetScale(float scale) {
    if (_scaleAnchor) _scaleAnchor->SetLocalScale({scale, scale, scale});
}

void CardViewV2::HideView() {
    // The ids are cleared but _shownSprites is kept, because the sprites are not touched here; the
    // same look can return without setting them again.
    _id = -1;
    _card_id = -1;
    node()->SetActive(false);
}

bool CardViewV2::IsIconBgOn() const {
    // ShowEmpty disables this sprite, which is how CardSlotV2::Rocking tells an empty cell from a
    // filled one.
    return _iconBg && _iconBg->IsEnabled();
}

}  // namespace Ostrevan::Outgame
