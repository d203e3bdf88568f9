/*
 * Shows a given set of items as cells, sorted best first, and reports a clicked cell's item id to
 * the owner. Both Set overloads sort the caller's vector in place and pass plain pointers to Show,
 * which fills the cells before it returns. An empty list hides the whole view.
 */
#include "outgame/collection/lists/item_list_view_v2.h"

#include <algorithm>

#include "engine/scene/templates.h"
#include "player/item.h"

namespace Ostrevan::Outgame {
namespace {

// Best first: grade descending, then item type ascending.
bool ComesFirst(const Item& a, const Item& b) {
    // For example, grade 3 type 2, grade 5 type 3 and grade 3 type 1 become grade 5 type 3, grade
    // 3 type 1, grade 3 type 2.
    if (a.grade != b.grade) return a.grade > b.grade;
    return a.typeInt() < b.typeInt();
}

}  // namespace

void ItemListViewV2::SetClickHandlers(std::function<void()> backClickHandler, std::function<void()> bgClickHandler,
                                      std::function<void(int)> showDetail) {
    if (_back) _back->SetClickHandler(std::move(backClickHandler));
    if (_background) _background->SetClickHandler(std::move(bgClickHandler));
    _showDetail = std::move(showDetail);
}

void ItemListViewV2::Set(std::vector<Item>& items) {
    if (!_grid || !_itemTemplate) return Hide();
    std::vector<const Item*> shown;
    std::ranges::stable_sort(items, ComesFirst);
    // Pointers are taken after the sort, which moves the items around within the vector.
    for (const Item& item : items) shown.push_back(&item);
    Show(shown);
}

void ItemListViewV2::Set(std::vector<std::shared_ptr<Item>>& items) {
    if (!_grid || !_itemTemplate) return Hide();
    // Null entries go last, and two nulls compare equal, which keeps the ordering valid for the
    // sort.
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) { return a && (!b || ComesFirst(*a, *b)); });
    std::vector<const Item*> shown;
    for (const std::shared_ptr<Item>& item : items) shown.push_back(item.get());
    Show(shown);
}

void ItemListViewV2::Show(const std::vector<const Item*>& items) {
    if (items.empty() || !_grid || !_itemTemplate) return Hide();
    // Destroyed cells are dropped first, so the loop below makes new ones in their stead. This can
    // shift the remaining cells, which is why all click handlers are set again at the end.
    std::erase_if(_items, [](const Handle<ItemViewV2>& cell) { return !cell; });

    for (size_t index = 0; index < items.size(); ++index) {
        if (index == _items.size()) _items.emplace_back(Instantiate(_itemTemplate.get(), _grid->node()));
        if (ItemViewV2* cell = _items[index].get()) cell->Set(items[index], nullptr, false);
    }
    for (size_t index = items.size(); index < _items.size(); ++index) {
        if (_items[index]) _items[index]->Set(static_cast<const Base_Item*>(nullptr));
    }

    _grid->Reposition();
    node()->SetActive(true);
    for (int index = static_cast<int>(_items.size()) - 1; index >= 0; --index) {
        if (_items[index]) _items[index]->SetClickHandler(index, [this](int itemIndex) { OnItemClicked(itemIndex); });
    }
}

void ItemListViewV2::Hide() {
    node()->SetActive(false);
}

void ItemListViewV2::OnItemClicked(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(_items.size()) || !_showDetail) return;
    // A destroyed cell reports -1.
    const int id = _items[itemIndex] ? _items[itemIndex]->id() : -1;
    if (const std::function<void(int)> showDetail = _showDetail) showDetail(id);
}

}  // namespace Ostrevan::Outgame
