/*
 * Makes, pools and finds the cells of a list, and works out how far to scroll it. PoolingItems
 * moves cells from the end of the list to an inactive node shared by template, and MakeCell takes
 * one from there before it copies the template. The scroll methods measure against the first and
 * last shown nodes, which are remembered until RepositionGrid, so call that after cells were
 * added, hidden or pooled and before scrolling.
 */
#include "outgame/shell/widgets/grid_ctrl.h"

#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace Ostrevan::Outgame {

namespace {

struct PoolParents {
    std::vector<std::pair<Handle<const Node>, Handle<Node>>> byTemplate;
};

}  // namespace

Node* GridItemPool::GetPoolParent(const Node* templateGo) {
    if (!templateGo) return nullptr;
    auto& pools = World::Current().Service<PoolParents>().byTemplate;
    // Drops a pair once its template or pool node is gone, so a lost pool is replaced by a new one
    // below.
    std::erase_if(pools, [](const auto& entry) { return !entry.first || !entry.second; });
    for (const auto& [source, pool] : pools) {
        // Lists share a pool only when they use the very same template node; an equal name is not
        // enough.
        if (source == templateGo) return pool;
    }
    Node* pool = Node::Create(templateGo->Name());
    // Keeps the spare cells out of the active tree whatever their own state is.
    pool->SetActive(false);
    pools.emplace_back(templateGo, pool);
    return pool;
}

GridCtrlBase::GridCtrlBase(Arranger* layout, const Component* cellTemplate, bool makeAnchorToItem)
    : _layout(layout), _template(cellTemplate ? cellTemplate->node() : nullptr), _makeAnchorToItem(makeAnchorToItem) {}

Node* GridCtrlBase::MakeCell(Node*& anchor, const Component* customTemplate) {
    anchor = nullptr;
    const Node* source = customTemplate ? customTemplate->node() : _template.get();
    if (!source || !_layout) return nullptr;
    if (_makeAnchorToItem) anchor = Node::Create("Anchor", GetGridGo());

    // The pool holds copies of the default template only.
    Node* cell = anchor || source != _template ? nullptr : GetPooledItem(GetGridGo());
    if (!cell) cell = Instantiate(source, anchor ? anchor : GetGridGo());
    cell->ResetLocal();
    return _cells.emplace_back(cell);
}

// With 5 cells of which 3 and 4 are hidden, index 9 becomes 4 and then steps back to 2. Index 0 is
// returned without a test, so that cell may be hidden or missing.
int GridCtrlBase::GetValidActiveObjIndex(int itemIndex) const {
    int index = std::min(itemIndex, GetItemCount() - 1);
    while (index > 0 && !(CellAt(index) && CellAt(index)->IsActiveInTree())) --index;
    return std::max(index, 0);
}

void GridCtrlBase::RepositionGrid() {
    if (_layout) _layout->Reposition();
    // Forgotten after the layout has run, so the next scroll reads the new arrangement.
    _ends.reset();
}

void GridCtrlBase::RegisterPooling() {
    if (!_poolParentTr) _poolParentTr = GridItemPool::GetPoolParent(_template);
}

void GridCtrlBase::PoolingItems(int startItemIndex) {
    if (_cells.empty() || _makeAnchorToItem) return;
    RegisterPooling();
    // Takes cells from the back, so the ones that stay keep their index: with 7 cells and a start
    // of 4, cells 6, 5 and 4 go. A negative start counts as 0, and without a pool node nothing is
    // removed.
    while (_poolParentTr && GetItemCount() > std::max(startItemIndex, 0)) {
        Node* cell = _cells.back();
        _cells.pop_back();
        SetActive(cell, false);
        if (cell) cell->SetParent(_poolParentTr, false);
    }
}

// Takes the last spare cell. PoolingItems switched it off and nothing here switches it on again,
// so whoever fills it must show it.
Node* GridCtrlBase::GetPooledItem(Node* newParentGo) {
    Node* cell = _poolParentTr ? _poolParentTr->Child(_poolParentTr->ChildCount() - 1) : nullptr;
    if (!cell) return nullptr;
    cell->SetParent(newParentGo, false);
    cell->SetLocalScale(kOne3);
    return cell;
}

ScrollCtrl& GridCtrlBase::GetScrollCtrl() {
    return _scrollCtrl ? *_scrollCtrl : _scrollCtrl.emplace(GetGridGo());
}

const GridCtrlBase::ActiveEnds& GridCtrlBase::Ends() {
    if (_ends) return *_ends;
    const std::vector<Node*> shown = _layout ? _layout->GetChildList() : std::vector<Node*>();
    return _ends.emplace(shown.empty() ? ActiveEnds() : ActiveEnds{shown.front(), shown.back()});
}

bool GridCtrlBase::TryGetScrollMoveToRight(const Node* node, float& localOffsetX) {
    localOffsetX = 0;
    // The node counts as the last one when the end lies no more than 1 beyond it. A null node
    // skips this test.
    if (!Ends().last || (node && Ends().last->LocalPosition().x <= node->LocalPosition().x + 1)) return false;
    return UiScrollUtil::TryGetScrollMoveToRight(GetScroll(), Ends().last, Ends().first, localOffsetX);
}

bool GridCtrlBase::TryGetScrollMoveToBottom(const Node* node, float& localOffsetY) {
    localOffsetY = 0;
    if (!Ends().last || (node && Ends().last->LocalPosition().y >= node->LocalPosition().y - 1)) return false;
    return UiScrollUtil::TryGetScrollMoveToBottom(GetScroll(), Ends().last, Ends().first, localOffsetY);
}

bool GridCtrlBase::TryGetScrollMove_x(const Node* node, float& localOffsetX) {
    localOffsetX = GetScrollCtrl().GetConstrainOffset(node).x;
    float gap;
    // A negative offset is kept as it is. Otherwise the larger move wins: offset 0 with a gap of
    // 30 gives 30.
    if (localOffsetX >= 0 && TryGetScrollMoveToRight(node, gap)) localOffsetX = std::max(localOffsetX, gap);
    return localOffsetX != 0;
}

bool GridCtrlBase::TryGetScrollMove_y(const Node* node, float& localOffsetY) {
    localOffsetY = GetScrollCtrl().GetConstrainOffset(node).y;
    float gap;
    // The y axis points up, so the signs are the reverse of those in TryGetScrollMove_x.
    if (localOffsetY <= 0 && TryGetScrollMoveToBottom(node, gap)) localOffsetY = std::min(localOffsetY, gap);
    return localOffsetY != 0;
}

void GridCtrlBase::ScrollTo_x(const Node* node, float strength) {
    float offset;
    if (TryGetScrollMove_x(node, offset)) Scroll({offset, 0, 0}, strength);
}

void GridCtrlBase::ScrollTo_y(const Node* node, float strength) {
    float offset;
    if (TryGetScrollMove_y(node, offset)) Scroll({0, offset, 0}, strength);
}

void GridCtrlBase::ScrollToItemBounds_x(float strength) {
    float offset;
    if (UiScrollUtil::TryGetScrollMoveToRight(GetScroll(), Ends().last, Ends().first, offset))
        Scroll({offset, 0, 0}, strength);
}

int GridCtrlBase::GetCenterItemIndex_x() {
    // Gives 0 for a single cell and -1 for an empty list, without asking the scroll view.
    if (GetItemCount() <= 1) return GetItemCount() - 1;
    Vec3 point;
    if (!GetScrollCtrl().TryGetPickingPoint(point)) return -1;
    int nearest = 0;
    float least = kFloatMax;
    for (int index = 0; index < GetItemCount(); ++index) {
        const Node* cell = CellAt(index);
        // A hidden cell gets the greatest distance and cannot win. If all are hidden the result
        // stays 0, and on a tie the lower index is kept.
        const float distance = cell && cell->IsActiveInTree() ? std::abs(cell->Position().x - point.x) : kFloatMax;
        if (distance >= least) continue;
        nearest = index;
        least = distance;
    }
    return nearest;
}

void GridCtrlBase::SetBackgroundWidth(Widget* bg, const Component* leftEnd, const Component* rightEnd) {
    GetScrollCtrl().SetBackgroundWidth(bg, leftEnd ? leftEnd->node() : nullptr, rightEnd ? rightEnd->node() : nullptr);
}

}  // namespace Ostrevan::Outgame
