/*
 * Fills one item cell from an item id, a profile item, a Base_Item or a bare table record. The
 * item forms go through the record-and-grade form for the sprites, then set the level, badge, new
 * mark and selection. The stored id is the link back to the profile, and the badge finds its item
 * again through it. A null item ends in ShowEmpty. The item forms finish by clearing the selection
 * looks, so SetSelectable or SetSelected has to be called after Set, not before it.
 */
#include "outgame/collection/lists/item_view_v2.h"

#include "core/tables/db_card.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_item.h"
#include "core/text/level_text.h"
#include "outgame/collection/lists/list_cells.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

void Enable(const Handle<Sprite>& sprite, bool on) {
    if (sprite) sprite->SetEnabled(on);
}

}  // namespace

std::shared_ptr<Item> ItemViewV2::GetData(int id) {
    // Ids below 1 mean no item, so the -1 of an empty or hidden cell is answered without asking
    // the profile.
    if (id < 1) return nullptr;
    const DataMngr* data = DataMngr::instance();
    return data ? data->GetUserItem(id) : nullptr;
}

void ItemViewV2::Set(const Item* item, NewItemSet* newItemSet, bool hideEquippedCard) {
    if (!item) return ShowEmpty();
    // Stored before ShowEquippedCard runs, because that method finds the item through this id and
    // not through the pointer.
    _id = item->id;
    Set(item->record(), item->grade);
    ShowLevel(item->level, DbGrade::instance()->GetRecord(item->grade));
    if (hideEquippedCard)
        HideEquippedCard();
    else
        ShowEquippedCard();
    SetNew(UpdateNew(item, newItemSet));
    SetSelected(false);
    node()->SetActive(true);
}

void ItemViewV2::Set(int itemId, NewItemSet* newItemSet, bool hideEquippedCard) {
    // The shared_ptr from GetData lives until the end of this statement, so the raw pointer stays
    // valid for the whole inner call.
    Set(GetData(itemId).get(), newItemSet, hideEquippedCard);
}

void ItemViewV2::Set(const Base_Item* item) {
    if (!item) return ShowEmpty();
    // With -1 the cell has no way back to a profile item, so the badge is hidden below without a
    // lookup.
    _id = -1;
    Set(item->record(), item->grade);
    ShowLevel(item->level, DbGrade::instance()->GetRecord(item->grade));
    HideEquippedCard();
    SetNew(false);
    SetSelected(false);
    node()->SetActive(true);
}

void ItemViewV2::Set(const DbItem_Record* dbItem, int grade) {
    // The same record at the same grade leaves the four sprites alone. A null record never returns
    // here.
    if (dbItem && dbItem == _shownRecord && grade == _shownGrade) return;
    _shownRecord = dbItem;
    _shownGrade = grade;
    const DbItem& table = *DbItem::instance();
    table.SetSprite(_icon.get(), dbItem, ItemSpriteType::Icon, grade);
    table.SetSprite(_typeIcon.get(), dbItem, ItemSpriteType::Type, grade);
    table.SetSprite(_iconBg.get(), dbItem, ItemSpriteType::IconBg, grade);
    table.SetSprite(_typeIconBg.get(), dbItem, ItemSpriteType::TypeBg, grade);
}

void ItemViewV2::ShowLevel(int level, const DbGrade_Record* dbGrade) {
    if (!_levelLabel) return;
    switch (_levelFormat) {
        case LevelFormat::LvCurMax: {
            // With a maximum of 20, level 5 is shown together with the 20; without a grade record,
            // or with a maximum of 0, the 5 stands alone.
            const int maxLevel = dbGrade ? dbGrade->GetInt(DbGrade_Int::maxLevel_item) : 0;
            _levelLabel->SetText(maxLevel > 0 ? FormatLevel(LevelForms::NarrowOfMax, level, maxLevel)
                                              : FormatLevel(LevelForms::Narrow, level));
            break;
        }
        case LevelFormat::LvCur: _levelLabel->SetText(FormatLevel(LevelForms::Narrow, level)); break;
        default: _levelLabel->SetText(std::to_string(level)); break;
    }
}

void ItemViewV2::ShowEquippedCard() {
    if (!_equipped_card) return;
    const std::shared_ptr<Item> item = GetData();
    const std::shared_ptr<Card> card = item ? item->GetEquippedCard() : nullptr;
    if (!card) return HideEquippedCard();
    // HideEquippedCard keeps _badgeCardId, so hiding and showing the badge of the same card only
    // switches its node.
    if (card->card_id != _badgeCardId) {
        DbCard::instance()->SetSprite(_equipped_card.get(), card->card_id, CardSpriteType::EquippedOnItem, 0);
        _badgeCardId = card->card_id;
    }
    _equipped_card->node()->SetActive(true);
}

void ItemViewV2::HideEquippedCard() {
    if (_equipped_card) _equipped_card->node()->SetActive(false);
}

// Answers whether the mark is to be shown, and changes state on the way. An item 7 that reports
// new is set old, unless _keepItemNew, and its id goes into the set. On a later draw, when it no
// longer reports new, the set still holds 7 and keeps the mark, or with _clearItemNew drops 7 and
// ends it. Without a set the answer is false.
bool ItemViewV2::UpdateNew(const Item* item, NewItemSet* newItemSet) const {
    if (!item) return false;
    if (item->isNew()) {
        if (!_keepItemNew) item->SetOld();
        if (!newItemSet) return false;
        newItemSet->insert(item->id);
        return true;
    }
    if (!newItemSet) return false;
    if (_clearItemNew) {
        newItemSet->erase(item->id);
        return false;
    }
    return newItemSet->contains(item->id);
}

void ItemViewV2::SetNew(bool on) {
    SetActive(_fx_new, on);
}

void ItemViewV2::SetCanLevelUp(bool on) {
    SetActive(_fx_canLevelUp, on);
}

void ItemViewV2::SetSelectable(bool on) {
    SelectionLooks{_fx_selected.get(), _fx_selectable.get(), _fx_gray.get(), _blocked.get()}.SetSelectable(on);
}

void ItemViewV2::SetSelected(bool on) {
    SelectionLooks{_fx_selected.get(), _fx_selectable.get(), _fx_gray.get(), _blocked.get()}.SetSelected(on);
}

void ItemViewV2::ShowEmpty() {
    _id = -1;
    // Forgotten because the sprites are switched off below; otherwise a later Set with the same
    // record would return early and leave them off.
    _shownRecord = nullptr;
    Enable(_icon, false);
    if (hideIconBgIfEmpty) {
        Enable(_iconBg, false);
    } else if (_iconBg) {
        _iconBg->SetEnabled(true);
        DbGrade::instance()->SetGradeSprite(_iconBg.get(), 0, GradeSpriteType::ItemBg);
    }
    Enable(_typeIcon, false);
    Enable(_typeIconBg, false);
    if (_levelLabel) _levelLabel->SetText("");
    HideEquippedCard();
    SetNew(false);
    SetSelected(false);
    SetCanLevelUp(false);
    node()->SetActive(true);
}

// Keeps _shownRecord, since the sprites are untouched: showing the same item again needs no new
// sprites.
void ItemViewV2::HideView() {
    _id = -1;
    node()->SetActive(false);
}

void ItemViewV2::SetClickHandler(int index, std::function<void(int)> onClicked) {
    if (_buttonHandler) _buttonHandler->SetClickHandler(index, std::move(onClicked));
}

void ItemViewV2::SetClickHandler(std::function<void()> onClicked) {
    if (_buttonHandler) _buttonHandler->SetClickHandler(std::move(onClicked));
}

void ItemViewV2::SetButtonEnable(bool on) {
    if (_buttonHandler) _buttonHandler->EnableButton(on);
}

void ItemViewV2::SetScale(float scale) {
    if (_scaleAnchor) _scaleAnchor->SetLocalScale({scale, scale, scale});
}

bool ItemViewV2::IsIconBgOn() const {
    return _iconBg && _iconBg->IsEnabled();
}

}  // namespace Ostrevan::Outgame
