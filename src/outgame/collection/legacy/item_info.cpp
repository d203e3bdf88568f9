/*
 * Shows one item in detail and runs its level-up. The panel keeps the id and not the item, so Set
 * without arguments fetches the item from the data manager again and shows its current state. A
 * press locks the hub's mode change and sends the request, and the answer unlocks it. A success
 * then tells the owner, plays the sound and the effect, and redraws the panel.
 */
#include "outgame/collection/legacy/item_info.h"

#include "core/tables/db_grade.h"
#include "core/tables/db_item.h"
#include "core/tables/db_lv_item.h"
#include "core/tables/db_scroll.h"
#include "outgame/collection/items/item_stat_set.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

constexpr Color kEnoughColor = Color::FromRgb(0xffffff);
constexpr Color kLackingColor = Color::FromRgb(0xff6f61);

void SetEnoughColor(Label* label, bool enough) {
    if (label) label->SetColor(enough ? kEnoughColor : kLackingColor);
}

}  // namespace

void ItemInfo::OnCreate() {
    if (_levelUpButton) _levelUpButton->onClick.Add(this, [this] { LevelUpButton(); });
    // The redraw waits for the effect to end, so until then the panel keeps the old level unless
    // the owner redraws it from its callback.
    if (_fx_levelUp) _fx_levelUp->onFinished.Add(this, [this] { Set(); });
}

void ItemInfo::Set() {
    Set(GetData());
}

void ItemInfo::Set(int id) {
    _id = id;
    Set();
}

std::shared_ptr<Item> ItemInfo::GetData() const {
    if (_id < 1) return nullptr;
    DataMngr* data = DataMngr::instance();
    return data ? data->GetUserItem(_id) : nullptr;
}

void ItemInfo::Set(const std::shared_ptr<Item>& item) {
    if (!item) {
        _id = -1;
        return node()->SetActive(false);
    }
    node()->SetActive(true);
    _id = item->id;
    if (_item) _item->Set(_id, false);

    const DbItem_Record* record = DbItem::instance()->GetRecord(item->item_id);
    const DbScroll_Record* scroll = DbScroll::instance()->GetRecord(item->typeInt());
    // Both rows are dereferenced below, so an item missing from either table hides the panel
    // again.
    if (!record || !scroll) return node()->SetActive(false);

    record->SetLocalLabel(_name, DbItem::Local::name);
    SetText(_level,
            fmt::format("{}/{}", item->level, DbGrade::instance()->GetInt(item->grade, DbGrade::Int::maxLevel_item)));
    if (_stats) _stats->Set(item);

    scroll->SetStrSprite(_scrollIcon, DbScroll::Str::icon);
    scroll->SetLocalLabel(_scrollName, DbScroll::Local::name);
    record->SetItemLevelUpScroll(_scrollCount, item->level);
    SetEnoughColor(_scrollCount, item->hasLevelUpScroll());

    // A card id below 1 means that nobody wears the item; exactly one of the two buttons shows.
    const bool worn = item->card_id >= 1;
    SetActive(equipButton, !worn);
    SetActive(unequipButton, worn);

    SetText(_levelUpCost, std::to_string(DbLvItem::instance()->GetInt(item->level, DbLvItem::Int::cost)));
    SetEnoughColor(_levelUpCost, item->hasLevelUpCost());
    Outgame::SetEnabled(_levelUpButton, item->canLevelUp());
    // Left until the end because the cell set above reads isNew() for its mark.
    item->SetOld();
}

void ItemInfo::LevelUpButton() {
    DataMngr* data = DataMngr::instance();
    IOutgameHub* hub = IOutgameHub::instance;
    if (!data || !hub || !hub->CanChangeMode()) return;
    // Locked before the request goes out, so that even an answer given at once finds the lock to
    // release.
    hub->LockModeChange(this);
    data->LevelUpItem(_id, [handle = Handle(this)](bool success) {
        if (handle) handle->LevelUpCallback(success);
    });
}

void ItemInfo::LevelUpCallback(bool success) {
    // Comes before the test of success, as a refused level-up has to release the lock too.
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
    if (!success) return;
    // The copy keeps the callable alive if the owner replaces it through SetChangeCallback while
    // it runs.
    if (const Callback onChanged = _onChanged) onChanged();
    PlayUiSound(_sfx_levelUp);
    // Without an effect no onFinished would arrive, so the panel is redrawn at once.
    if (!_fx_levelUp) return Set(GetData());
    _fx_levelUp->ResetToBeginning();
    _fx_levelUp->PlayForward();
}

}  // namespace Ostrevan::Outgame
