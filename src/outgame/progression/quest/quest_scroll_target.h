#pragma once

#include "outgame/collection/lists/list_cells.h"

namespace Ostrevan::Outgame {

// Where a list of the quest screen stands: the cell it last moved to survives updates, and a list that was hidden
// goes back to that cell on its next update.
struct QuestScrollTarget {
    int _moveTargetViewIndex = 0;
    bool _moveTargetInitd = false;
    bool _scrollUpdated = false;  // Since the list was last hidden.

    // Moves to the nearest shown cell at or below `viewIndex`, which becomes the target.
    template <class T>
    void MoveTo(GridCtrl<T>* ctrl, int viewIndex, bool scrollX) {
        if (ctrl) _moveTargetViewIndex = ScrollToCell(*ctrl, viewIndex, scrollX);
    }

    // After the cells have been set: back to the first cell on `resetScroll` or the first time, and back to the
    // target when the list has not scrolled since it was hidden.
    template <class T>
    void Update(GridCtrl<T>& ctrl, bool resetScroll, bool scrollX) {
        if (resetScroll || !_moveTargetInitd) {
            _moveTargetViewIndex = 0;
            _moveTargetInitd = true;
            _scrollUpdated = false;
        }
        if (_scrollUpdated) return;
        _scrollUpdated = true;
        ctrl.ResetScrollPosition();
        MoveTo(&ctrl, _moveTargetViewIndex, scrollX);
    }

    void OnHidden() { _scrollUpdated = false; }
};

}  // namespace Ostrevan::Outgame
