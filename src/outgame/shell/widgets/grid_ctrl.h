#pragma once

#include <functional>

#include "engine/ui/grid.h"
#include "outgame/shell/widgets/scroll_ctrl.h"

namespace Ostrevan::Outgame {

// Where the spare cells of every list of one template wait.
struct GridItemPool {
    static Node* GetPoolParent(const Node* templateGo);
};

// A list through which the tutorial can reach a cell.
class GridListV2 : public Component {
public:
    virtual void MoveTo(int index) = 0;
    virtual void MoveToCenter(int index) = 0;
    virtual Node* GetItem(int index) = 0;
};

// What GridCtrl does whatever its cells are: making and pooling their nodes, and scrolling.
class GridCtrlBase {
public:
    virtual ~GridCtrlBase() = default;

    int GetItemCount() const { return static_cast<int>(_cells.size()); }
    // The nearest shown cell at or before the index; 0 without one.
    int GetValidActiveObjIndex(int itemIndex) const;
    void RepositionGrid();
    Node* GetGridGo() const { return _layout ? _layout->node() : nullptr; }

    void RegisterPooling();
    // Gives up the cells from that index on. A list that makes anchors keeps its cells.
    void PoolingItems(int startItemIndex);
    Node* GetPooledItem(Node* newParentGo);

    ScrollCtrl& GetScrollCtrl();
    ScrollView* GetScroll() { return GetScrollCtrl().GetScroll(); }
    void ResetScroll() { GetScrollCtrl().ResetScroll(); }
    void ResetScrollPosition() { GetScrollCtrl().ResetPosition(); }

    // The move that closes a gap at the end of the list, unless `node` is at that end.
    virtual bool TryGetScrollMoveToRight(const Node* node, float& localOffsetX);
    virtual bool TryGetScrollMoveToBottom(const Node* node, float& localOffsetY);
    // The move that brings `node` into view; toward the start of the list it also closes such a gap.
    bool TryGetScrollMove_x(const Node* node, float& localOffsetX);
    bool TryGetScrollMove_y(const Node* node, float& localOffsetY);

    void Scroll(const Vec3& localOffset, float strength) { GetScrollCtrl().Scroll(localOffset, strength); }
    void ScrollTo_x(const Node* node, float strength);
    void ScrollTo_x(int itemIndex, float strength) { ScrollTo_x(CellAt(itemIndex), strength); }
    void ScrollTo_y(const Node* node, float strength);
    void ScrollTo_y(int itemIndex, float strength) { ScrollTo_y(CellAt(itemIndex), strength); }
    void ScrollToItemBounds_x(float strength);
    void ScrollTo(const Node* node, float strength) { GetScrollCtrl().ScrollTo(node, strength); }
    void ScrollTo(int itemIndex, float strength) { ScrollTo(CellAt(itemIndex), strength); }
    void ScrollToCenter(int itemIndex, float strength) { GetScrollCtrl().ScrollToCenter(CellAt(itemIndex), strength); }
    // Centres the whole list.
    void ScrollToCenter(float strength) { GetScrollCtrl().ScrollTo(Ends().first, Ends().last, strength); }
    void JumpTo_x(const Node* node) { GetScrollCtrl().JumpTo_x(node); }
    void JumpTo_x(int itemIndex) { JumpTo_x(CellAt(itemIndex)); }
    void JumpTo_y(const Node* node) { GetScrollCtrl().JumpTo_y(node); }
    void JumpTo_y(int itemIndex) { JumpTo_y(CellAt(itemIndex)); }
    void JumpTo(const Vec3& pos) { GetScrollCtrl().JumpTo(pos); }
    // The cell nearest to where the view will come to rest; -1 without cells or a scroll view.
    int GetCenterItemIndex_x();
    void SetBackgroundWidth(Widget* bg, const Component* leftEnd, const Component* rightEnd);
    void SetBackgroundWidth(Widget* bg, int leftEndIndex, int rightEndIndex) {
        GetScrollCtrl().SetBackgroundWidth(bg, CellAt(leftEndIndex), CellAt(rightEndIndex));
    }

protected:
    GridCtrlBase(Arranger* layout, const Component* cellTemplate, bool makeAnchorToItem);

    Node* MakeCell(Node*& anchor, const Component* customTemplate);
    Node* CellAt(int index) const { return index >= 0 && index < GetItemCount() ? _cells[index].get() : nullptr; }

private:
    struct ActiveEnds {
        Handle<Node> first, last;
    };

    // Kept until the next RepositionGrid.
    const ActiveEnds& Ends();

    Handle<Arranger> _layout;
    Handle<const Node> _template;
    bool _makeAnchorToItem;
    Handle<Node> _poolParentTr;
    std::vector<Handle<Node>> _cells;
    std::optional<ActiveEnds> _ends;
    std::optional<ScrollCtrl> _scrollCtrl;
};

// The cells of a grid or table, each a copy of a template with a T on its root. A screen refreshes its list by filling
// MakeItem(0), MakeItem(1)... (a cell may come hidden), hiding or pooling the rest, and calling RepositionGrid.
template <class T>
class GridCtrl : public GridCtrlBase {
public:
    // With `makeAnchorToItem` each cell stands under an empty node of its own, which the layout places.
    GridCtrl(Arranger* gridOrTable, const T* cellTemplate, bool makeAnchorToItem = false)
        : GridCtrlBase(gridOrTable, cellTemplate, makeAnchorToItem) {}

    // These append a cell.
    T* MakeItem(Node*& anchor, const T* customTemplate) {
        Node* cell = MakeCell(anchor, customTemplate);
        return cell ? cell->GetOrAddComponent<T>() : nullptr;
    }
    T* MakeItem(const T* customTemplate) {
        Node* anchor;
        return MakeItem(anchor, customTemplate);
    }
    // The cell at that index, or else a new one at the end.
    T* MakeItem(int itemIndex, bool& isNewItem, Node*& anchor) {
        anchor = nullptr;
        T* existing = GetItem(itemIndex);
        T* item = existing ? existing : MakeItem(anchor, nullptr);
        isNewItem = item != existing;
        return item;
    }
    T* MakeItem(int itemIndex, bool& isNewItem) {
        Node* anchor;
        return MakeItem(itemIndex, isNewItem, anchor);
    }

    T* GetItem(int itemIndex) const {
        const Node* cell = CellAt(itemIndex);
        return cell ? cell->GetComponent<T>() : nullptr;
    }
    std::vector<T*> GetItems() const {
        std::vector<T*> items;
        for (int index = 0; index < GetItemCount(); ++index) items.push_back(GetItem(index));
        return items;
    }
    // From the last cell down to that index.
    void ApplyToItems(const std::function<void(T*)>& handler, int startItemIndex = 0) const {
        for (int index = GetItemCount() - 1; handler && index >= std::max(startItemIndex, 0); --index) {
            if (T* item = GetItem(index)) handler(item);
        }
    }
};

}  // namespace Ostrevan::Outgame
