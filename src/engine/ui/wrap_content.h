#pragma once

#include <functional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace Ostrevan::inline Engine {

// Lets a handful of cells, the children of its node, stand for a long list in a scroll view: a cell that falls too far
// behind moves to the front and is filled again. A cell's real index is its position along the list divided by the
// item size, so in a vertical list the indexes grow upward.
class WrapContent : public Component {
public:
    // Puts the cells in their first places, running down or to the right from the node, and fills them.
    virtual void ResetChildPositions();
    void SortBasedOnScrollMovement();
    void SortAlphabetically();
    // Moves the cells that have fallen behind; with `forceUpdate` all the others are filled again too.
    void Wrap(bool forceUpdate = false);

    int itemSize = 100;
    bool cullContent = true;
    int minIndex = 0;  // Equal limits mean an endless list.
    int maxIndex = 0;
    bool hideInactive = false;  // Inactive children are not cells.
    std::function<void(Node* cell, int cellIndex, int realIndex)> onInitializeItem;
    OSV_FIELDS(itemSize, cullContent, minIndex, maxIndex, hideInactive)

protected:
    void OnEnable() override;
    void OnStart() override;
    virtual void UpdateItem(Node* cell, int cellIndex);

    // Looks up the panel and the scroll view above; false without them.
    bool CacheScrollView();
    void CollectCells();

    Handle<Panel> _panel;
    Handle<ScrollView> _scroll;
    bool _horizontal = false;
    bool _firstTime = true;
    std::vector<Handle<Node>> _cells;
};

}  // namespace Ostrevan::inline Engine
