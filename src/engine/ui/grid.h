#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace Ostrevan::inline Engine {

// What grids and tables share: they place the active children of their node, once when they start and then on request.
class Arranger : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };  // Row by row, or column by column.

    // The active children, in the order they are placed.
    std::vector<Node*> GetChildList() const;
    void Reposition();

    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 0;  // 0 is no limit.
    bool sortByName = false;
    Pivot pivot = Pivot::TopLeft;  // The point of the whole block that stands on the node.
    bool everyFrame = false;       // For rows whose children come, go or change size without anyone asking.
    OSV_FIELDS(arrangement, maxPerLine, sortByName, pivot, everyFrame)
    OSV_METHODS(Reposition)

protected:
    // The room that a child takes, around its node and in the arranger's units.
    virtual Rect CellOf(const Node& child) const = 0;
    // Where a child stands in a cell that is larger than it needs.
    virtual Pivot cellAlignment() const { return Pivot::Center; }

    void OnStart() override;
    void OnLateUpdate() override;
};

// Places children in the middle of cells of one size.
class Grid : public Arranger {
public:
    float cellWidth() const { return cell.x; }
    float cellHeight() const { return cell.y; }

    Vec2 cell{200};
    OSV_DERIVED_FIELDS(Arranger, cell)

private:
    Rect CellOf(const Node&) const override { return {cell * -0.5f, cell * 0.5f}; }
};

// Places children by their own sizes: each column is as wide, and each row as high, as its largest child.
class Table : public Arranger {
public:
    Vec2 padding;  // On every side of each child.
    Pivot align = Pivot::Center;
    OSV_DERIVED_FIELDS(Arranger, padding, align)

private:
    Rect CellOf(const Node& child) const override;
    Pivot cellAlignment() const override { return align; }
};

}  // namespace Ostrevan::inline Engine
