/*
 * Fills the season ranking from the current user's ranker list and keeps it scrolled to a target
 * row. UpdateList reads the entries, makes or reuses pooled rows, hides the surplus, settles the
 * scroll and fills the pinned row. Two kinds of index run side by side: _currentUserIndex counts
 * entries of the data, while _moveTargetViewIndex and the click handlers count rows of the grid.
 * They drift apart as soon as an entry without a rank is skipped, so one must not be used for the
 * other.
 */
#include "outgame/competitive/sprint/sprint_ranker_list_v2.h"

#include <algorithm>
#include <cmath>

#include "core/tables/db_sprint_ranker.h"
#include "core/tables/db_sprint_tier.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

constexpr float kMoveStrength = 10;
constexpr int kTierStepCount = 5;

// The rank's look: a medal for the first three, else the plain badge with the rank.
const std::string* RankSprite(const SprintRankerViewV2::SharedData* shared, int rank) {
    if (!shared) return nullptr;
    switch (rank) {
        case 1: return &shared->iconSpriteName_1;
        case 2: return &shared->iconSpriteName_2;
        case 3: return &shared->iconSpriteName_3;
        default: return &shared->iconSpriteName_default;
    }
}

// Set calls this once for each of the two badges, with ranges that don't overlap, so a reused row
// also drops the badge of its former rank.
void ShowRankIcon(Sprite* icon, Label* label, const std::string* spriteName, int rank, bool shown) {
    SetActive(icon, shown);
    SetActive(label, shown);
    if (!shown) return;
    if (icon && spriteName) {
        icon->SetSpriteName(*spriteName);
        icon->MakePixelPerfect();
    }
    SetText(label, std::to_string(rank));
}

}  // namespace

void SprintRankerViewV2::Set(const Sprint_User* user) {
    if (!user) return HideView();
    // The copy is taken before drawing, so GetUser stays valid after the source list changes.
    _user = *user;
    const int rank = user->rank;
    const std::string* spriteName = RankSprite(_sharedData, rank);
    ShowRankIcon(_icon_1_3, _rankLabel_1_3, spriteName, rank, rank >= 1 && rank <= 3);
    // Rank 0 means unranked and matches neither badge; the percentage takes their place and the
    // reward is hidden.
    ShowRankIcon(_icon_4, _rankLabel_4, spriteName, rank, rank > 3 || rank < 0);
    SetActive(_percentLabel, rank == 0);
    SetActive(_rewardRoot, rank != 0);

    SetText(_percentLabel, FormatNumber(std::lround(user->percent), "N0") + "%");
    if (_nameLabel) {
        _nameLabel->SetColorCodes(false);  // Players choose their names.
        _nameLabel->SetText(user->name);
    }
    const DbSprintTier* tiers = DbSprintTier::instance();
    const int tier = user->tier();
    tiers->SetStrSprite(_tierIcon, tier, DbSprintTier_Str::icon);
    // Steps count down within each group of five tiers: tier 1 gives 5 - 0 = 5, tier 5 gives 5 - 4
    // = 1, and tier 6 starts again at 5. The highest tier shows no step.
    const int step = kTierStepCount - ((tier - 1) % kTierStepCount);
    SetText(_tierStepLabel, tier == tiers->GetTierIdMax() ? std::string() : std::to_string(step));
    SetText(_pointLabel, FormatNumber(user->point, "N0"));
    SetText(_rewardLabel, FormatNumber(DbSprintRanker::instance()->GetInt(rank, DbSprintRanker_Int::reward), "N0"));
    node()->SetActive(true);
}

void SprintRankerViewV2::HideView() {
    // Dropping the copy makes GetUser return null for a hidden row.
    _user.reset();
    node()->SetActive(false);
}

void SprintRankerViewV2::ShowFxCurrentUser(bool onOff) {
    SetActive(_fx_currentUser, onOff);
}

void SprintRankerViewV2::SetClickHandlers(Callback onRankerClicked, Callback onShowDeckClicked) {
    Outgame::SetClickHandler(_button, std::move(onRankerClicked));
    Outgame::SetClickHandler(_showDeck, std::move(onShowDeckClicked));
}

void SprintRankerViewV2::SetClickHandlers(int index, std::function<void(int)> onRankerClicked,
                                          std::function<void(int)> onShowDeckClicked) {
    // The button hands this index back on a click, which lets all rows share the same two
    // handlers.
    if (_button) _button->SetClickHandler(index, std::move(onRankerClicked));
    if (_showDeck) _showDeck->SetClickHandler(index, std::move(onShowDeckClicked));
}

void SprintRankerListV2::OnStart() {
    _movingFirst = StartStep(MovingFirst());
}

// The grid places its rows in the frame after they are made.
Task SprintRankerListV2::MovingFirst() {
    co_await NextFrame();
    // Moves to whatever target UpdateList has stored by now, or to row 0 if it has not run yet.
    MoveTo(_moveTargetViewIndex);
}

void SprintRankerListV2::SetClickHandlers(SprintRankerViewV2::ClickHandler rankerClickHandler,
                                          SprintRankerViewV2::ClickHandler showDeckClickHandler,
                                          Callback backClickHandler, Callback bgClickHandler) {
    _rankerClickHandler = std::move(rankerClickHandler);
    _showDeckClickHandler = std::move(showDeckClickHandler);
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
}

void SprintRankerListV2::ShowList() {
    node()->SetActive(true);
    UpdateList(true, true);
}

void SprintRankerListV2::HideList() {
    node()->SetActive(false);
}

std::vector<Sprint_User>* SprintRankerListV2::ReadRankers() {
    // Reset first, so that a missing user or one absent from the list leaves -1 and not the last
    // result.
    _currentUserIndex = -1;
    User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    if (!user) return nullptr;
    std::vector<Sprint_User>& rankers = user->sprint.GetRankers();
    // Searches from the end, so if an id occurs twice, the later entry counts as the player's.
    for (int index = static_cast<int>(rankers.size()) - 1; index >= 0; --index) {
        if (rankers[index].id != user->id) continue;
        _currentUserIndex = index;
        break;
    }
    return &rankers;
}

void SprintRankerListV2::UpdateList(bool resetScroll, bool forced) {
    // ShowList forces the update; other callers can leave forced false, and a hidden list then
    // does no work.
    if (!forced && !node()->IsActiveInTree()) return;
    if (!_rankerGrid || !_rankerPrefab || !DataMngr::instance()) return HideList();
    if (!_rankerGridCtrl) {
        _rankerGridCtrl = std::make_unique<GridCtrl<SprintRankerViewV2>>(_rankerGrid.get(), _rankerPrefab.get());
        _rankerGridCtrl->RegisterPooling();
    }

    // Unranked entries take no row, so the player's row is found by its entry, not by its place in the list.
    const std::vector<Sprint_User>* rankers = ReadRankers();
    const int count = rankers ? static_cast<int>(rankers->size()) : 0;
    int shown = 0;
    int userRow = -1;
    bool madeRow = false;
    for (int index = 0; index < count; ++index) {
        const Sprint_User& ranker = (*rankers)[index];
        // With ranks 1, 0, 3 and the player last, _currentUserIndex is 2 but userRow becomes 1,
        // because the middle entry takes no row.
        if (ranker.rank <= 0) continue;
        bool isNew = false;
        SprintRankerViewV2* row = _rankerGridCtrl->MakeItem(shown, isNew);
        if (!row) continue;
        madeRow |= isNew;
        row->SetSharedData(&_sharedViewData);
        row->Set(&ranker);
        row->ShowFxCurrentUser(index == _currentUserIndex);
        if (index == _currentUserIndex) userRow = shown;
        ++shown;
    }
    // Rows from shown onwards are left over from a longer list; they are hidden and kept for
    // reuse.
    _rankerGridCtrl->ApplyToItems([this](SprintRankerViewV2* row) { HideRankerView(row); }, shown);
    _rankerGridCtrl->RepositionGrid();

    if (resetScroll || !_moveTargetInitd) {
        _moveTargetInitd = true;
        // Without a row for the player the list starts at the top.
        _moveTargetViewIndex = std::max(userRow, 0);
        ResetScroll();
    } else if (!_scrollUpdated) {
        ResetScroll();
    }
    // A row keeps its index when it is reused, so its handlers stay right and need setting only
    // after a new row was made.
    if (madeRow) UpdateRankerClickHandlers();

    if (!_user) return;
    _user->SetSharedData(&_sharedViewData);
    // Uses the data index, so an unranked player still gets the pinned row, with the percentage.
    // Null hides it when the player is not in the list.
    _user->Set(_currentUserIndex >= 0 && _currentUserIndex < count ? &(*rankers)[_currentUserIndex] : nullptr);
}

void SprintRankerListV2::ResetScroll() {
    _scrollUpdated = true;
    if (_rankerGridCtrl) _rankerGridCtrl->ResetScrollPosition();
    MoveTo(_moveTargetViewIndex);
}

void SprintRankerListV2::MoveTo(int viewIndex) {
    if (!_rankerGridCtrl) return;
    // The corrected index is what gets stored, so a target beyond the rows in use is not kept for
    // the next scroll.
    _moveTargetViewIndex = _rankerGridCtrl->GetValidActiveObjIndex(viewIndex);
    if (_scrollX) {
        _rankerGridCtrl->ScrollTo_x(_moveTargetViewIndex, kMoveStrength);
    } else {
        _rankerGridCtrl->ScrollTo_y(_moveTargetViewIndex, kMoveStrength);
    }
}

void SprintRankerListV2::OnRankerClicked(int viewIndex) {
    MoveTo(viewIndex);
    // The handler is copied before the call, so it may replace the stored one while it runs.
    if (const SprintRankerViewV2::ClickHandler handler = _rankerClickHandler) handler(GetRankerView(viewIndex));
}

void SprintRankerListV2::OnShowDeckClicked(int viewIndex) {
    MoveTo(viewIndex);
    if (const SprintRankerViewV2::ClickHandler handler = _showDeckClickHandler) handler(GetRankerView(viewIndex));
}

void SprintRankerListV2::UpdateRankerClickHandlers() {
    // Pooled rows may outlive the list.
    const Handle<SprintRankerListV2> list = this;
    const auto onRanker = [list](int index) {
        if (list) list->OnRankerClicked(index);
    };
    const auto onShowDeck = [list](int index) {
        if (list) list->OnShowDeckClicked(index);
    };
    for (int index = _rankerGridCtrl->GetItemCount() - 1; index >= 0; --index) {
        if (SprintRankerViewV2* row = _rankerGridCtrl->GetItem(index))
            row->SetClickHandlers(index, onRanker, onShowDeck);
    }
}

void SprintRankerListV2::HideRankerView(SprintRankerViewV2* row) {
    if (row) row->HideView();
}

SprintRankerViewV2* SprintRankerListV2::GetRankerView(int viewIndex) const {
    return _rankerGridCtrl ? _rankerGridCtrl->GetItem(viewIndex) : nullptr;
}

}  // namespace Ostrevan::Outgame
