/*
 * Recycles a row of cells along a scroll view by moving them in whole spans, the item size times
 * the number of cells. OnEnable collects the cells and lays them out; OnStart sorts them by
 * position, wraps them and has Wrap run whenever the panel's clip moves. UpdateItem reads a cell's
 * real index from its position, so a cell has to be placed before it is filled.
 */
#include "engine/ui/wrap_content.h"

#include "engine/ui/touch_router.h"

namespace Ostrevan::inline Engine {

void WrapContent::ResetChildPositions() {
    for (int i = 0; i < static_cast<int>(_cells.size()); ++i) {
        if (!_cells[i]) continue;
        // With an item size of 100 the third cell of a vertical list stands at y -200, which is
        // real index -2.
        const auto along = static_cast<float>(i * itemSize);
        _cells[i]->SetLocalPosition(_horizontal ? Vec3(along, 0, 0) : Vec3(0, -along, 0));
        UpdateItem(_cells[i], i);
    }
}

void WrapContent::SortBasedOnScrollMovement() {
    if (!CacheScrollView()) return;
    CollectCells();
    std::ranges::stable_sort(
        _cells, {}, [&](Node* cell) { return _horizontal ? cell->LocalPosition().x : -cell->LocalPosition().y; });
    ResetChildPositions();
}

void WrapContent::SortAlphabetically() {
    if (!CacheScrollView()) return;
    CollectCells();
    std::ranges::stable_sort(_cells, {}, [](Node* cell) { return cell->Name(); });
    ResetChildPositions();
}

void WrapContent::Wrap(bool forceUpdate) {
    // The item size is a divisor below and in UpdateItem, so it has to be positive.
    if (!_panel || !_scroll || itemSize <= 0) return;
    const int axis = _horizontal ? 0 : 1;
    // By local positions where it can, which hold while a pop-up above is scaled to nothing.
    const Rect view = _panel->finalClipRegion();
    const auto local = [&](Vec2 point) {
        if (node()->Parent() == _panel->node())
            return (point[axis] - node()->LocalPosition()[axis]) / node()->LocalScale()[axis];
        return node()->InverseTransformPoint(_panel->node()->TransformPoint({point, 0}))[axis];
    };
    const auto size = static_cast<float>(itemSize);
    const float low = local(view.min), high = local(view.max), center = (low + high) / 2;
    const float span = size * static_cast<float>(_cells.size());

    bool allWithinRange = true;
    for (int i = 0; i < static_cast<int>(_cells.size()); ++i) {
        Node* cell = _cells[i];
        if (!cell) continue;
        Vec3 position = cell->LocalPosition();
        // A jump may have left the cell several rounds behind; it goes as far as the range allows.
        while (std::abs(position[axis] - center) > span / 2) {
            // Five cells of 100 span 500: with the centre at -600, a cell at 0 is 600 away and
            // moves to -500, within the 250 allowed.
            const float candidate = position[axis] - Sign(position[axis] - center) * span;
            const int realIndex = RoundToInt(candidate / size);
            // A step lost to rounding or an infinite centre would keep the loop running for ever.
            if (candidate == position[axis] || !std::isfinite(center)) break;
            // Limits are real indexes, so a vertical list of 20 items running down has -19 and 0.
            if (minIndex != maxIndex && (realIndex < minIndex || realIndex > maxIndex)) {
                allWithinRange = false;
                break;
            }
            position[axis] = candidate;
        }
        const bool moves = position != cell->LocalPosition();
        cell->SetLocalPosition(position);
        if (moves || forceUpdate || _firstTime) UpdateItem(cell, i);
        // A pressed cell keeps its state, so culling cannot switch it off under the finger; the
        // others stay active up to one item size beyond the view.
        if (cullContent && !TouchRouter::IsPressed(cell))
            cell->SetActive(position[axis] > low - size && position[axis] < high + size);
    }
    // A cell held back by the limits means that an end of the list is near, so the scroll view
    // holds its content there; otherwise it scrolls freely.
    _scroll->restrictWithinPanel = !allWithinRange;
}

void WrapContent::OnEnable() {
    CacheScrollView();
    CollectCells();
    ResetChildPositions();
    // On the first enabling, OnStart does the wrapping.
    if (!_firstTime) Wrap();
}

void WrapContent::OnStart() {
    SortBasedOnScrollMovement();
    Wrap();
    if (_panel) _panel->onClipMove.Add(this, [this] { Wrap(); });
    // Cleared last, because the Wrap above fills unmoved cells too while this is set.
    _firstTime = false;
}

void WrapContent::UpdateItem(Node* cell, int cellIndex) {
    // Calls a copy, so a callback may replace onInitializeItem while it runs.
    const auto fill = onInitializeItem;
    if (fill)
        fill(cell, cellIndex, RoundToInt(cell->LocalPosition()[_horizontal ? 0 : 1] / static_cast<float>(itemSize)));
}

bool WrapContent::CacheScrollView() {
    _scroll = node()->GetComponentInParent<ScrollView>();
    _panel = _scroll ? _scroll->panel() : nullptr;
    _horizontal = _scroll && _scroll->movement == ScrollView::Movement::Horizontal;
    // Culled cells are inactive but still belong to the list, unless inactive children are not
    // cells at all.
    if (_scroll) _scroll->measuresHiddenContent = cullContent && !hideInactive;
    return _panel != nullptr;
}

void WrapContent::CollectCells() {
    _cells.clear();
    for (Node* child : node()->Children()) {
        if (!child->IsDestroyed() && (child->IsActive() || !hideInactive)) _cells.emplace_back(child);
    }
}

}  // namespace Ostrevan::inline Engine
