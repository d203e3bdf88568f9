/*
 * Asks whether to break an item up and shows what that would give. Show works out the reward first
 * and opens only if there is one; afterwards the item cell is the sole record of which item is
 * meant, and id and GetData read it from there.
 */
#include "outgame/collection/items/item_decompose_view_v2.h"

#include "core/tables/db_scroll.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/item.h"

namespace Ostrevan::Outgame {

void ItemDecomposeViewV2::SetClickHandlers(std::function<void()> decomposeClickHandler,
                                           std::function<void()> backClickHandler,
                                           std::function<void()> bgClickHandler) {
    Outgame::SetClickHandler(_decompose, std::move(decomposeClickHandler));
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
}

bool ItemDecomposeViewV2::Show(const std::shared_ptr<Item>& item) {
    int scrolls = 0;
    int gold = 0;
    // A null item or one without a reward also closes a question that was still open for another
    // item.
    if (!item || !item->GetDecomposeReward(scrolls, gold)) {
        Hide();
        return false;
    }
    node()->SetActive(true);
    if (_itemView) _itemView->Set(item, nullptr, false);
    // Scroll types share their numbers with item types, so the item's type finds the record.
    DbScroll_Record::SetStrSprite(_scrollIcon, DbScroll::instance()->GetRecord(item->typeInt()), DbScroll_Str::icon);
    SetText(_scrollCount, FormatNumber(scrolls, "N0"));
    SetText(_goldCount, FormatNumber(gold, "N0"));
    return true;
}

int ItemDecomposeViewV2::id() const {
    return _itemView ? _itemView->id() : -1;
}

std::shared_ptr<Item> ItemDecomposeViewV2::GetData() const {
    return _itemView ? _itemView->GetData() : nullptr;
}

void ItemDecomposeViewV2::Hide() {
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
