/*
 * Lays out child nodes in two passes: Reposition first measures each child's cell to find the
 * column and row sizes, then aligns each child within its column and row. Subclasses supply only
 * the cell and the alignment. The y axis points up, so rows run toward negative y.
 */
#include "engine/ui/grid.h"

#include <numeric>

#include "engine/ui/layout.h"

namespace Ostrevan::inline Engine {

namespace {

// Shared by all arrangers, since rows are placed again in the middle of a fight.
struct Scratch {
    // One Reposition owns these until it returns, so CellOf must not start another.
    std::vector<Node*> children;
    std::vector<float> columnEdges, rowEdges;
    std::vector<Rect> cells;
} scratch;

void ListChildren(const Arranger& arranger, std::vector<Node*>& children) {
    children.clear();
    for (Node* child : arranger.node()->Children()) {
        if (child->IsActive() && !child->IsDestroyed()) children.push_back(child);
    }
    // Stable, so children of equal name keep their order under the node.
    if (arranger.sortByName) std::ranges::stable_sort(children, {}, &Node::Name);
}

}  // namespace

std::vector<Node*> Arranger::GetChildList() const {
    std::vector<Node*> children;
    ListChildren(*this, children);
    return children;
}

void Arranger::Reposition() {
    auto& [children, columnEdges, rowEdges, cells] = scratch;
    ListChildren(*this, children);
    const int count = static_cast<int>(children.size());
    // Without a limit all children share one line. With no children this is 0, but then the loops
    // that divide by it do not run.
    const int perLine = maxPerLine > 0 ? maxPerLine : count;
    const auto columnAndRow = [&](int i) {
        const bool byRows = arrangement == Arrangement::Horizontal;
        // With three per line, child 5 lands in column 2, row 1 when going by rows, and in column
        // 1, row 2 when going by columns.
        return byRows ? std::pair(i % perLine, i / perLine) : std::pair(i / perLine, i % perLine);
    };

    // Element n + 1 is first the size of column or row n, and then where it ends.
    columnEdges.assign(count + 1, 0);
    rowEdges.assign(count + 1, 0);
    cells.clear();
    for (int i = 0; i < count; ++i) {
        const auto [column, row] = columnAndRow(i);
        const Vec2 size = cells.emplace_back(CellOf(*children[i])).Size();
        columnEdges[column + 1] = std::max(columnEdges[column + 1], size.x);
        rowEdges[row + 1] = std::max(rowEdges[row + 1], size.y);
    }
    // Widths of 100 and 50 among three children turn from 0, 100, 50, 0 into 0, 100, 150, 150.
    // Unused entries add nothing, so back() is the full width.
    std::partial_sum(columnEdges.begin(), columnEdges.end(), columnEdges.begin());
    std::partial_sum(rowEdges.begin(), rowEdges.end(), rowEdges.begin());

    // For a block of 150 by 80 with its pivot point at (0.5, 0.5), this is (-75, 40).
    const Vec2 topLeft = (Vec2(0, 1) - PivotPoint(pivot)) * Vec2(columnEdges.back(), rowEdges.back());
    const Vec2 align = PivotPoint(cellAlignment());
    for (int i = 0; i < count; ++i) {
        const auto [column, row] = columnAndRow(i);
        const Vec2 inRoom = glm::mix(Vec2(columnEdges[column], -rowEdges[row + 1]),
                                     Vec2(columnEdges[column + 1], -rowEdges[row]), align);
        // Brings the same point of cell and room together: in a column from 0 to 100, a cell from
        // -20 to 40 aligned at 0.5 goes to 50 - 10 = 40 and covers 20 to 80.
        const Vec2 position = topLeft + inRoom - glm::mix(cells[i].min, cells[i].max, align);
        children[i]->SetLocalPosition({position, children[i]->LocalPosition().z});
    }
}

void Arranger::OnStart() {
    // Inner ones first, since their size depends on it.
    const std::vector<Arranger*> nested = node()->GetComponentsInChildren<Arranger>();
    for (auto at = nested.rbegin(); at != nested.rend(); ++at) {
        if ((*at)->IsEnabled()) (*at)->Reposition();
    }
}

void Arranger::OnLateUpdate() {
    if (everyFrame) Reposition();
}

Rect Table::CellOf(const Node& child) const {
    // A child without bounds still takes up its padding.
    const Rect bounds = RelativeBounds(&child, child).value_or(Rect{});
    const Vec2 scale(child.LocalScale());
    // The bounds are in the child's own space, so its scale is applied here; a negative one swaps
    // the corners, hence the min and max below.
    const Vec2 a = bounds.min * scale, b = bounds.max * scale;
    return {glm::min(a, b) - padding, glm::max(a, b) + padding};
}

}  // namespace Ostrevan::inline Engine
