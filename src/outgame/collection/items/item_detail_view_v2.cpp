/*
 * Shows one item in full and keeps its buttons in step with it. Both Set overloads end in the one
 * taking an item, which fills the cell, takes the item to show from it and passes that to
 * WriteDetails. UpdateView repeats this with the cell's own item after a change. The level-up
 * button goes through OnClickLevelup, which calls the handler first and then sets the marker for
 * items that need a higher grade.
 */
#include "outgame/collection/items/item_detail_view_v2.h"

#include "core/tables/db_grade.h"
#include "core/tables/db_item.h"
#include "core/tables/db_scroll.h"
#include "core/tables/db_sprite_util.h"
#include "core/tables/db_stat.h"
#include "outgame/collection/cards/buy_button_view_v2.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/item.h"
#include "player/profile_owner.h"
#include "player/stacks.h"
#include "player/user.h"

namespace Ostrevan::Outgame {
namespace {

// Grades 1 and 6 have no point.
std::string_view GradePointSprite(int grade) {
    switch (grade) {
        case 2: return "item_point_green";
        case 3: return "item_point_blue";
        case 4: return "item_point_purple";
        case 5: return "item_point_teal";
        // The empty name tells WriteDetails to switch the point off.
        default: return {};
    }
}

std::string Red(const std::string& text) {
    // The closing code ends the colour, so text added behind it keeps the label's own.
    return "[FF0000]" + text + "[-]";
}

}  // namespace

void ItemDetailViewV2::ShowStatLine(Label* label, int statId, float value) {
    if (!label) return;
    // Callers hide the lines they don't need, so a line that is used again must be switched back
    // on.
    label->node()->SetActive(true);
    DbStat_Record::SetLocalLabel(label, DbStat::instance()->GetRecord(statId), DbStat_Local::nameWithStat, {value});
}

void ItemDetailViewV2::OnCreate() {
    // Bound once to this view's own method; SetClickHandlers later only replaces the function
    // which that method calls.
    if (_levelUpButtonView) _levelUpButtonView->SetClickHandler(Bind(this, &ItemDetailViewV2::OnClickLevelup));
}

void ItemDetailViewV2::SetClickHandlers(std::function<void()> equipUnequipClickHandler,
                                        std::function<void()> levelUpClickHandler,
                                        std::function<void()> backClickHandler, std::function<void()> bgClickHandler,
                                        std::function<void()> decomposeClickHandler) {
    _levelUpClickHandler = std::move(levelUpClickHandler);
    Outgame::SetClickHandler(_equipUnequip, std::move(equipUnequipClickHandler));
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
    Outgame::SetClickHandler(_decompose, std::move(decomposeClickHandler));
}

void ItemDetailViewV2::Set(int id, std::unordered_set<int>* newItemSet, bool canEquipUnequip, bool onlyIfActive) {
    const User* user = CurrentUser();
    // An id below 1, a missing user and an unknown id all end as a null item, which blanks the
    // details.
    Set(id >= 1 && user ? user->FindItem(id) : nullptr, newItemSet, canEquipUnequip, onlyIfActive);
}

void ItemDetailViewV2::Set(const std::shared_ptr<Item>& item, std::unordered_set<int>* newItemSet, bool canEquipUnequip,
                           bool onlyIfActive) {
    // A refresh of a hidden view stops before anything changes, the remembered wear flag included.
    if (onlyIfActive && !node()->IsActiveInTree()) return;
    _canEquipUnequip = canEquipUnequip;
    if (_equipUnequip) _equipUnequip->EnableButton(canEquipUnequip);
    if (_itemView) _itemView->Set(item, newItemSet, false);
    // The cell answers for the profile's record, so one that left the profile shows as none; an item that was never
    // owned, such as a reward shown before it is given, is shown as it is.
    const std::shared_ptr<Item> shown = _itemView && !(item && item->id < 1) ? _itemView->GetData() : item;
    WriteDetails(shown.get());
    if (!onlyIfActive) node()->SetActive(true);
    // Every fresh write ends the level-up effect, so UpdateView has to start it after calling Set.
    SetActive(_fx_levelup, false);
}

void ItemDetailViewV2::WriteDetails(const Item* item) {
    const DbItem_Record* record = item ? item->record() : nullptr;
    // An item without a table record has no name or stats to show, but its buttons can still be
    // set from its own fields.
    if (!record) {
        ClearDetails();
        if (item) WriteButtons(*item);
        return;
    }
    SetText(_nameLabel, record->GetLocalStr(DbItem_Local::name));
    SetText(_gradeLabel, DbGrade::instance()->GetLocalStr(item->grade, DbGrade_Local::name_item));
    if (_mainOptLabel) {
        const DbStat_Record* stat = DbStat::instance()->GetRecord(record->GetInt(DbItem_Int::stat));
        DbStat_Record::SetLocalLabel(_mainOptLabel, stat, DbStat_Local::nameWithStat, {item->statValue()});
    }
    if (_mainOptPoint) {
        const std::string_view point = GradePointSprite(item->grade);
        _mainOptPoint->SetEnabled(!point.empty());
        if (!point.empty()) DbSpriteUtil::SetSprite(_mainOptPoint, point);
    }
    const std::vector<ItemSecondaryStat> secondary = item->secondaryStats();
    // Every label is visited, so lines left from an item with more stats are hidden. With four
    // labels and two stats, labels 0 and 1 are filled, 2 and 3 hidden.
    for (int index = std::ssize(_subOpts) - 1; index >= 0; --index) {
        Label* label = _subOpts[index];
        if (index < std::ssize(secondary)) {
            ShowStatLine(label, secondary[index].statId, secondary[index].value);
        } else {
            SetActive(label, false);
        }
    }

    const int needed = item->levelUpScroll();
    if (const Scroll* stack = item->GetScroll()) {
        DbScroll_Record::SetStrSprite(_upgradeMatIcon, DbScroll::instance()->GetRecord(stack->type),
                                      DbScroll_Str::icon);
        const std::string owned = std::to_string(stack->stack);
        // Only the owned count turns red when it falls short: 2 owned of 5 needed gives
        // "[FF0000]2[-]/5", while 5 of 5 gives a plain "5/5".
        SetText(_upgradeMatLabel, fmt::format("{}/{}", stack->stack >= needed ? owned : Red(owned), needed));
    } else {
        // Without a stack there is no scroll type to read, so the item's type finds the icon and
        // the owned count is a red 0.
        DbScroll_Record::SetStrSprite(_upgradeMatIcon, DbScroll::instance()->GetRecord(item->typeInt()),
                                      DbScroll_Str::icon);
        SetText(_upgradeMatLabel, fmt::format("{}/{}", Red("0"), needed));
    }
    const User* user = CurrentUser();
    const int cost = item->levelUpCost();
    const std::string costText = std::to_string(cost);
    // The cost is red without a user as well; gold equal to the cost is enough.
    SetText(_upgradeCost, user && user->gold >= cost ? costText : Red(costText));
    WriteButtons(*item);
}

void ItemDetailViewV2::ClearDetails() {
    SetText(_nameLabel, "");
    SetText(_gradeLabel, "");
    SetText(_mainOptLabel, "");
    for (Label* label : _subOpts) SetActive(label, false);
    Outgame::SetEnabled(_upgradeMatIcon, false);
    SetText(_upgradeMatLabel, "");
}

void ItemDetailViewV2::WriteButtons(const Item& item) {
    // A card_id of 1 or more means that a card wears the item, so the button offers to take it
    // off.
    if (_equipUnequipLabel) _equipUnequipLabel->SetTextId(item.card_id >= 1 ? _unequipLocalId : _equipLocalId);
    if (_levelUpLabel) _levelUpLabel->SetTextId(item.isMaxLevel() ? _maxLocalId : _levelUpLocalId);
    // Gold and the grade rule are the data manager's to refuse.
    if (_levelUpButtonView) _levelUpButtonView->EnableButton(item.hasLevelUpScroll() && !item.isMaxLevel());
    // The marker belongs to the last click on level-up, so rewriting the buttons clears it.
    SetActive(_fx_maxLevel, false);
}

void ItemDetailViewV2::UpdateView(bool playItemLevelup) {
    if (!_itemView) return;
    // Passes the stored wear flag on, since callers of a refresh don't give one, and leaves a
    // hidden view alone.
    Set(_itemView->GetData(), nullptr, _canEquipUnequip, true);
    if (playItemLevelup) SetActive(_fx_levelup, true);
}

int ItemDetailViewV2::id() const {
    return _itemView ? _itemView->id() : -1;
}

std::shared_ptr<Item> ItemDetailViewV2::GetData() const {
    return _itemView ? _itemView->GetData() : nullptr;
}

void ItemDetailViewV2::BackButtonOnOff(bool on) {
    SetActive(_back, on);
}

void ItemDetailViewV2::Hide() {
    node()->SetActive(false);
}

void ItemDetailViewV2::OnClickLevelup() {
    // Calls a copy, so the function stays alive even if the handler replaces the stored one.
    if (const auto handler = _levelUpClickHandler) handler();
    if (!_fx_maxLevel) return;
    // Read after the handler has run, so the marker follows the item as the handler left it.
    const std::shared_ptr<Item> item = GetData();
    if (!item) return;
    if (item->needUpgradeToLevelup() && !item->isMaxGrade()) {
        // Another click hides the marker again if it is still on. An item of the highest grade
        // doesn't get it, as no composing could raise it further.
        _fx_maxLevel->SetActive(!_fx_maxLevel->IsActive());
    } else {
        _fx_maxLevel->SetActive(false);
    }
}

}  // namespace Ostrevan::Outgame
