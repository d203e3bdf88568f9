/*
 * Lists scrolls in a panel of reused rows, sorted by type. Rows are made when the list outgrows
 * them and hidden when it shrinks.
 */
#include "outgame/shop/scroll_list_view_v2.h"

#include <algorithm>

#include "core/tables/db_scroll.h"
#include "outgame/shop/reward_v2.h"

namespace Ostrevan::Outgame {

void ScrollViewV2::Set(const Scroll* scroll) {
    _scroll = scroll ? std::optional(*scroll) : std::nullopt;
    const bool shown = scroll && scroll->IsFixed();
    if (shown) {
        DbScroll::instance()->SetStrSprite(_icon, scroll->type, DbScroll::Str::icon);
        SetText(_count, std::to_string(scroll->stack));
    }
    node()->SetActive(shown);
}

void ScrollListViewV2::SetClickHandlers(Callback backClickHandler, Callback bgClickHandler) {
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
}

void ScrollListViewV2::Set(std::vector<Scroll>& scrolls) {
    // The prefab check also guarantees that GetOrMakeCell returns a row below, which is used
    // without a null test.
    if (scrolls.empty() || !_grid || !_scrollPrefab) return Hide();
    // Reorders the caller's own vector; scrolls of equal type keep their order.
    std::ranges::stable_sort(scrolls, {}, &Scroll::type);
    // Runs to the longer of the two lists. With two scrolls and five rows, rows 2 to 4 get null
    // and hide.
    for (size_t index = 0; index < std::max(scrolls.size(), _scrolls.size()); ++index) {
        ScrollViewV2* row = GetOrMakeCell(_scrolls, index, _scrollPrefab, _grid->node());
        row->Set(index < scrolls.size() ? &scrolls[index] : nullptr);
    }
    _grid->Reposition();
    node()->SetActive(true);
}

}  // namespace Ostrevan::Outgame
