/*
 * Draws one card in full, owned or known just from the table, and changes the items it wears. Set
 * and SetCardId follow the same order: cell, details, level button, panel, selected ability.
 * SetDetails does the stats and abilities and is also run alone after an item change. The cell
 * keeps the card on show, so GetData, UpdateView and the equip methods read it from there.
 * Equipping edits the item object first and redraws afterwards, so the redraw works from the new
 * state.
 */
#include "outgame/collection/cards/card_detail_view_v2.h"

#include "core/tables/db_card.h"
#include "engine/scene/node.h"
#include "outgame/collection/items/item_set_view_v2.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/collection/lists/item_slot_v2.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/card.h"
#include "player/card_stat_calc.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

// Positions in _stats, so the scene's list must hold attack, HP and summon cost in this order.
enum ShortStat { kAtk, kHp, kSp };

// The card of the table row, or the first unit of a card not owned.
CardStatCalc MakeCalc(const DbCard::Row row, const Card* card) {
    if (card) return CardStatCalc(card, CurrentUser());
    const std::vector<int>& uids = DbCard::instance()->GetIntArr(row, DbCard_IntArr::uIds);
    return CardStatCalc(uids.empty() ? -1 : uids.front(), CurrentUser());
}

}  // namespace

int CardDetailViewV2::id() const {
    return _cardView ? _cardView->id() : -1;
}

int CardDetailViewV2::card_id() const {
    return _cardView ? _cardView->card_id() : -1;
}

std::shared_ptr<Card> CardDetailViewV2::GetData() const {
    return _cardView ? _cardView->GetData() : nullptr;
}

void CardDetailViewV2::SetClickHandlers(Callback deckInOutClickHandler, Callback backClickHandler,
                                        Callback bgClickHandler, std::function<void(int)> itemSlotClickHandler,
                                        Callback cardLevelDetailClickHandler,
                                        std::function<void(int)> abilLevelDetailClickHandler,
                                        Callback cardSkilldetailClickHandler) {
    Outgame::SetClickHandler(_deckInOut, std::move(deckInOutClickHandler));
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
    if (_itemSet) _itemSet->SetClickHandlers(std::move(itemSlotClickHandler));
    Outgame::SetClickHandler(_cardLevelDetailButton, std::move(cardLevelDetailClickHandler));
    // Kept in a member because the skill views get their own handlers in OnCreate; those look this
    // one up at the moment of the click.
    _abilLevelDetailClickHandler = std::move(abilLevelDetailClickHandler);
    Outgame::SetClickHandler(_cardSkillDetailButton, std::move(cardSkilldetailClickHandler));
}

void CardDetailViewV2::OnCreate() {
    if (_statListToggle) {
        _statListToggle->onChange.Add(this, [this] {
            // Opening the long stat list closes the tooltips of the short one; closing it does
            // nothing here.
            if (!_statListToggle || !_statListToggle->value()) return;
            for (CardStatViewV2* stat : _stats) {
                if (stat) stat->HideTooltip();
            }
        });
    }
    for (size_t i = 0; i < _stats.size(); ++i) {
        if (_stats[i]) _stats[i]->SetClickHandler(static_cast<int>(i), [this](int index) { OnStatClicked(index); });
    }
    for (size_t i = 0; i < _skills.size(); ++i) {
        // Both handlers of a skill view lead to the same place, and the index passed in is the
        // ability number, as _skills is ordered by it.
        const auto click = [this](int abilNumber) { OnAbilClicked(abilNumber); };
        if (_skills[i]) _skills[i]->SetClickHandler(static_cast<int>(i), click, click);
    }
}

void CardDetailViewV2::OnStatClicked(int index) {
    for (size_t i = 0; i < _stats.size(); ++i) {
        if (_stats[i] && static_cast<int>(i) != index) _stats[i]->HideTooltip();
    }
}

void CardDetailViewV2::OnAbilClicked(int abilNumber) {
    // The handler is copied first, so it outlives the call even if it replaces the member while
    // running. An empty one is skipped.
    if (const auto handler = _abilLevelDetailClickHandler) handler(abilNumber);
}

void CardDetailViewV2::Set(const std::shared_ptr<Card>& card, NewCardSet* newCardSet, bool onlyIfActive,
                           bool itemChanged, int selectSkillIndex) {
    if (onlyIfActive && !node()->IsActiveInTree()) return;
    if (_cardView) {
        // The item views are handed over before the cell is set, so the cell has them when it
        // draws the card.
        if (_itemSet) _cardView->SetItemViews(_itemSet->MakeItemViews());
        _cardView->Set(card.get(), newCardSet, false);
    }
    SetDetails(card ? DbCard::instance()->GetRecord(card->card_id) : nullptr, card.get(), itemChanged);
    UpdateLevelDetailButton(card.get());
    if (!onlyIfActive) node()->SetActive(true);
    if (_noHideSkillTooltip) SelectSkill(selectSkillIndex);
    UpdateItemCanLevelup();
    SetActive(_cardLevelUpFx, false);
}

void CardDetailViewV2::Set(int id, NewCardSet* newCardSet, bool onlyIfActive, bool itemChanged, int selectSkillIndex) {
    const DataMngr* data = DataMngr::instance();
    // An id below 1 is not looked up and is drawn as no card.
    Set(id >= 1 && data ? data->GetUserCard(id) : nullptr, newCardSet, onlyIfActive, itemChanged, selectSkillIndex);
}

// Repeats the steps of Set without an owned card: abilities show level 0, and the level button is
// hidden.
void CardDetailViewV2::SetCardId(int card_id, bool onlyIfActive, bool itemChanged, int selectSkillIndex) {
    if (onlyIfActive && !node()->IsActiveInTree()) return;
    if (_cardView) {
        if (_itemSet) _cardView->SetItemViews(_itemSet->MakeItemViews());
        _cardView->SetCardId(card_id, true);
    }
    SetDetails(DbCard::instance()->GetRecord(card_id), nullptr, itemChanged);
    UpdateLevelDetailButton(nullptr);
    if (!onlyIfActive) node()->SetActive(true);
    if (_noHideSkillTooltip) SelectSkill(selectSkillIndex);
    UpdateItemCanLevelup();
    SetActive(_cardLevelUpFx, false);
}

void CardDetailViewV2::UpdateLevelDetailButton(const Card* card) {
    if (!_cardLevelDetailButton) return;
    if (!card) {
        SetActive(_cardLevelDetailButton, false);
        return;
    }
    // Having the token changes the caption, not whether the button shows: below the maximum level
    // it is there either way.
    if (_cardLevelDetailText) _cardLevelDetailText->SetTextId(card->hasLevelUpToken() ? _local_levelUp : _local_info);
    SetActive(_cardLevelDetailButton, !card->isMaxLevel());
}

void CardDetailViewV2::SelectSkill(int selectSkillIndex) {
    // An index out of range, such as -1, falls back to ability 0. The second check covers an empty
    // list.
    if (selectSkillIndex < 0 || selectSkillIndex >= static_cast<int>(_skills.size())) selectSkillIndex = 0;
    if (selectSkillIndex < static_cast<int>(_skills.size()) && _skills[selectSkillIndex]) {
        _skills[selectSkillIndex]->SetSelected(true);
    }
}

void CardDetailViewV2::UpdateItemCanLevelup() {
    if (_itemSet) _itemSet->UpdateItemCanLevelup();
}

void CardDetailViewV2::SetDetails(const DbCard_Record* row, const Card* card, bool itemChanged) {
    const DbCard* cards = DbCard::instance();
    cards->SetLocalLabel(_name, row, DbCard_Local::name);
    const CardStatCalc calc = MakeCalc(row, card);

    const bool minion = cards->GetInt(row, DbCard_Int::type) == static_cast<int>(CardType::Normal);
    for (size_t i = 0; i < _stats.size(); ++i) {
        CardStatViewV2* view = _stats[i];
        if (!view) continue;
        switch (i) {
            case kAtk: view->Set(DbStatType::Atk, calc.GetStat(DbStatType::Atk), false); break;
            case kHp: view->Set(DbStatType::Hp, calc.GetStat(DbStatType::Hp), false); break;
            // The summon cost is shown for cards of type Normal; for others the cell gets -1, the
            // value used here for no stat.
            case kSp:
                if (minion) {
                    view->Set(DbStatType::Sp, static_cast<float>(calc.GetSpCost(card)), false);
                } else {
                    view->Set(-1, 0, false);
                }
                break;
            default: view->Set(-1, 0, false);
        }
    }
    if (_statGrid) _statGrid->Reposition();

    for (size_t i = 0; i < _skills.size(); ++i) {
        CardSkillViewV2* view = _skills[i];
        if (!view) continue;
        const int abilNumber = static_cast<int>(i);
        const int level = card ? card->GetAbilLevel(abilNumber) : 0;
        // An ability at level 0 or below is never marked as ready to level up, whatever the card's
        // tokens.
        const bool canLevelUp = card && level >= 1 && card->CanAbilLevelUp(abilNumber);
        view->Set(abilNumber, cards->GetAbilId(row, abilNumber), level, false, canLevelUp);
        // With _noHideSkillTooltip set, the selection survives this redraw, and Set or SetCardId
        // chooses an ability afterwards.
        if (!_noHideSkillTooltip) {
            view->SetSelected(false);
            view->ResetToggle();
        }
    }

    if (card && _deckInOutLabel) {
        const User* user = CurrentUser();
        _deckInOutLabel->SetTextId(user && user->IsEquippedCard(card->id) ? _deckOutLocalId : _deckInLocalId);
    }
    // An item change leaves the long list as it is; any other draw folds it.
    if (!itemChanged && _statListToggle) _statListToggle->SetValue(false);
    if (_statList) _statList->Set(calc, card, itemChanged);
}

void CardDetailViewV2::UpdateView(bool itemChanged, bool playCardLevelUp, int playCardSkillLevelUpIndex) {
    if (_cardView) {
        if (const std::shared_ptr<Card> card = _cardView->GetData()) {
            // The index has two uses: the ability to select and the ability whose effect plays.
            // With -1 no ability effect plays.
            Set(card, nullptr, true, itemChanged, playCardSkillLevelUpIndex);
        } else {
            SetCardId(_cardView->card_id(), true, itemChanged, playCardSkillLevelUpIndex);
        }
    }
    // This must follow the redraw, which switches the same effect off.
    SetActive(_cardLevelUpFx, playCardLevelUp);
    if (playCardSkillLevelUpIndex >= 0 && playCardSkillLevelUpIndex < static_cast<int>(_skills.size()) &&
        _skills[playCardSkillLevelUpIndex]) {
        _skills[playCardSkillLevelUpIndex]->ShowLevelUpFx(true);
    }
}

void CardDetailViewV2::UpdateItemSlots() {
    if (_cardView) _cardView->UpdateItems();
}

ItemSlotV2* CardDetailViewV2::GetItemSlot(int slotIndex) const {
    return _itemSet ? _itemSet->GetItemSlot(slotIndex) : nullptr;
}

ItemViewV2* CardDetailViewV2::GetItemViewInSlot(int slotIndex) const {
    return _itemSet ? _itemSet->GetItemViewInSlot(slotIndex) : nullptr;
}

void CardDetailViewV2::Rocking(int itemType) {
    if (_itemSet) _itemSet->Rocking(itemType);
}

void CardDetailViewV2::StopRocking() {
    if (_itemSet) _itemSet->StopRocking();
}

void CardDetailViewV2::PlayEquippedFx(int slotIndex) {
    if (_itemSet) _itemSet->PlayEquippedFx(slotIndex);
}

std::shared_ptr<Item> CardDetailViewV2::UnequipItem(int id) {
    const DataMngr* data = DataMngr::instance();
    const std::shared_ptr<Item> item = data ? data->GetUserItem(id) : nullptr;
    if (!item) return nullptr;
    item->card_id = 0;
    item->card_slot = 0;
    // The sound depends on what the slot view reports; the item is taken off either way.
    if (_itemSet && _itemSet->HideItem(id)) SoundMngr::Play(SoundType::ItemUnequip);
    const std::shared_ptr<Card> card = GetData();
    // With no owned card in the cell, its table id still gives the row.
    SetDetails(DbCard::instance()->GetRecord(card ? card->card_id : card_id()), card.get(), true);
    UpdateItemCanLevelup();
    return item;
}

std::shared_ptr<Item> CardDetailViewV2::EquipItem(int slotIndex, int toId) {
    const std::shared_ptr<Card> card = GetData();
    const DataMngr* data = DataMngr::instance();
    const std::shared_ptr<Item> item = card && data ? data->GetUserItem(toId) : nullptr;
    // Here data can be followed without its own test, because an item is looked up just when data
    // is not null.
    if (!item || !data->user()) return nullptr;
    // Slots are stored from 1, as 0 means none: view slot 0 is card_slot 1.
    const int cardSlot = slotIndex + 1;
    // Whatever holds this slot is freed first, so that two items of the card do not share it;
    // items in its other slots stay.
    for (const std::shared_ptr<Item>& worn : data->user()->FindItemsOfCard(card->id)) {
        if (worn->card_slot != cardSlot) continue;
        worn->card_id = 0;
        worn->card_slot = 0;
    }
    // Despite its name, the item's card_id holds the instance id of the card, not its table id.
    // Overwriting both fields also moves the item off another card that wore it.
    item->card_id = card->id;
    item->card_slot = cardSlot;
    if (_itemSet && _itemSet->ChangeItem(slotIndex, item)) SoundMngr::Play(SoundType::ItemEquip);
    SetDetails(DbCard::instance()->GetRecord(card->card_id), card.get(), true);
    UpdateItemCanLevelup();
    return item;
}

}  // namespace Ostrevan::Outgame
