/*
 * Builds one row per league member in a grid and scrolls to the player's own. UpdateList finds the
 * player through ReadRankers, fills the rows, hides the surplus and then decides whether to
 * scroll. These steps share _currentUserIndex, the player's row or -1, and _moveTargetViewIndex,
 * which FirstMove and the clicks use as well. The grid control is made on the first update that
 * has its parts, so methods that can run earlier test for it.
 */
#include "outgame/progression/tower/ranker_list_v2.h"

#include "player/data_mngr.h"
#include "player/infinite_tower.h"
#include "player/profile_owner.h"

namespace Ostrevan::Outgame {
namespace {

constexpr float kScrollStrength = 10;

}  // namespace

void RankerListV2::SetClickHandlers(RankerHandler rankerClickHandler, RankerHandler showDeckClickHandler,
                                    Callback backClickHandler, Callback bgClickHandler) {
    _rankerClickHandler = std::move(rankerClickHandler);
    _showDeckClickHandler = std::move(showDeckClickHandler);
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
}

void RankerListV2::ShowList() {
    node()->SetActive(true);
    UpdateList(true, true);
}

std::vector<InfiniteTower_User>* RankerListV2::ReadRankers() {
    _currentUserIndex = -1;
    User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    if (!user) return nullptr;
    std::vector<InfiniteTower_User>& members = user->infiniteTower.GetMembers();
    // Members are searched from the end, so if an id occurs twice the later entry wins.
    for (int index = std::ssize(members) - 1; index >= 0; --index) {
        if (members[index].id != user->id) continue;
        _currentUserIndex = index;
        break;
    }
    return &members;
}

void RankerListV2::UpdateList(bool resetScroll, bool forced) {
    if (!forced && !node()->IsActiveInTree()) return;
    if (!_rankerGrid || !_rankerPrefab || !DataMngr::instance()) return HideList();
    if (!_rankerGridCtrl) _rankerGridCtrl.emplace(_rankerGrid.get(), _rankerPrefab.get());

    const std::vector<InfiniteTower_User>* rankers = ReadRankers();
    int itemIndex = 0;
    bool madeRow = false;
    for (int index = 0; rankers && index < std::ssize(*rankers); ++index) {
        bool isNewItem = false;
        RankerViewV2* row = _rankerGridCtrl->MakeItem(itemIndex, isNewItem);
        if (!row) break;
        madeRow |= isNewItem;
        // Must come before Set, which picks the rank sprite from these names.
        row->SetSharedData(&_sharedViewData);
        row->Set(index + 1, &(*rankers)[index]);
        row->ShowFxCurrentUser(itemIndex == _currentUserIndex);
        ++itemIndex;
    }
    // Rows are kept for reuse: if 50 members shrink to 30, rows 30 to 49 are hidden.
    _rankerGridCtrl->ApplyToItems(&RankerListV2::HideRankerView, itemIndex);
    _rankerGridCtrl->RepositionGrid();

    if (resetScroll || !_moveTargetInitd) {
        _moveTargetInitd = true;
        _scrollUpdated = false;
        // There can be fewer rows than members if MakeItem gave none, so the index is checked
        // against the row count; a player without a row gets the first row as target.
        const bool listed = _currentUserIndex >= 0 && _currentUserIndex < _rankerGridCtrl->GetItemCount();
        _moveTargetViewIndex = listed ? _currentUserIndex : 0;
        ScrollToTarget();
    } else if (!_scrollUpdated) {
        // OnDisable clears _scrollUpdated, so the first update after the list comes back scrolls
        // to the kept target once; later updates leave the scroll position alone.
        ScrollToTarget();
    }
    // New rows have no click handlers yet; reused ones keep theirs, as a row's index does not
    // change.
    if (madeRow) UpdateRankerClickHandlers();
}

void RankerListV2::ScrollToTarget() {
    _scrollUpdated = true;
    _rankerGridCtrl->ResetScrollPosition();
    MoveTo(_moveTargetViewIndex);
}

void RankerListV2::MoveTo(int viewIndex) {
    if (!_rankerGridCtrl) return;
    _moveTargetViewIndex = _rankerGridCtrl->GetValidActiveObjIndex(viewIndex);
    if (_scrollX) {
        _rankerGridCtrl->ScrollTo_x(_moveTargetViewIndex, kScrollStrength);
    } else {
        _rankerGridCtrl->ScrollTo_y(_moveTargetViewIndex, kScrollStrength);
    }
}

void RankerListV2::OnRankerClicked(int viewIndex) {
    MoveTo(viewIndex);
    if (const RankerHandler handler = _rankerClickHandler) handler(GetRankerView(viewIndex));
}

void RankerListV2::OnShowDeckClicked(int viewIndex) {
    MoveTo(viewIndex);
    if (const RankerHandler handler = _showDeckClickHandler) handler(GetRankerView(viewIndex));
}

void RankerListV2::UpdateRankerClickHandlers() {
    if (!_rankerGridCtrl) return;
    const Handle<RankerListV2> self = this;
    const auto onRanker = [self](int index) {
        if (self) self->OnRankerClicked(index);
    };
    const auto onDeck = [self](int index) {
        if (self) self->OnShowDeckClicked(index);
    };
    for (int index = _rankerGridCtrl->GetItemCount() - 1; index >= 0; --index) {
        if (RankerViewV2* row = _rankerGridCtrl->GetItem(index)) row->SetClickHandlers(index, onRanker, onDeck);
    }
}

RankerViewV2* RankerListV2::GetRankerView(int viewIndex) const {
    return _rankerGridCtrl ? _rankerGridCtrl->GetItem(viewIndex) : nullptr;
}

void RankerListV2::OnStart() {
    _firstMove = StartStep(FirstMove());
}

// The grid lays its rows out during the first frame.
Task RankerListV2::FirstMove() {
    co_await NextFrame();
    // UpdateList may have set the target by now; without a grid control MoveTo does nothing.
    MoveTo(_moveTargetViewIndex);
}

}  // namespace Ostrevan::Outgame
