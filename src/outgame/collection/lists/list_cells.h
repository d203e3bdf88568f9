#pragma once

#include "engine/scene/node.h"
#include "outgame/shell/widgets/grid_ctrl.h"

namespace Ostrevan::Outgame {

// What the card and item lists and their cells share.

// The compose selection's looks, the same on card and item cells: a cell that can be picked is lit and takes
// touches, one that cannot is grey behind a blocker, and a picked one is marked and grey but still takes touches,
// so that a second tap gives it back.
struct SelectionLooks {
    Node* selected;
    Node* selectable;
    Node* gray;
    Node* blocked;

    void SetSelectable(bool on) const {
        SetActive(selected, false);
        SetActive(selectable, on);
        SetActive(gray, !on);
        SetActive(blocked, !on);
    }
    void SetSelected(bool on) const {
        SetActive(selectable, false);
        SetActive(selected, on);
        SetActive(gray, on);
        SetActive(blocked, false);
    }
};

// Scrolls a list to the nearest shown cell at or below `viewIndex`, along the list's direction, and answers that
// cell's index.
template <class T>
int ScrollToCell(GridCtrl<T>& ctrl, int viewIndex, bool scrollX) {
    const int index = ctrl.GetValidActiveObjIndex(viewIndex);
    if (scrollX)
        ctrl.ScrollTo_x(index, 10);
    else
        ctrl.ScrollTo_y(index, 10);
    return index;
}

}  // namespace Ostrevan::Outgame
