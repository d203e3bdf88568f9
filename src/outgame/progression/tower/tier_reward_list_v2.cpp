/*
 * Runs a recycled list of tower tiers that keeps one row selected at its centre. UpdateList sets
 * the index range, reads the player's tiers and moves the list, at once or through a short delayed
 * step the first time. The wrap control then asks OnInitializeItem to fill rows, which turns an
 * index into a tier id and sets the lock and current-tier marks. During scrolling, OnLateUpdate
 * keeps the selection in step with the centre row. The tier ids must be read before any row is
 * filled, since the marks compare against them.
 */
#include "outgame/progression/tower/tier_reward_list_v2.h"

#include "core/tables/db_stage_tower_tier.h"
#include "engine/ui/scroll_view.h"
#include "outgame/progression/stages/follow_scrolling.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"

namespace Ostrevan::Outgame {
namespace {

// Lets the recycling list lay its rows out before it moves.
constexpr float kFirstMoveDelay = 0.1f;

}  // namespace

void TierRewardListV2::OnCreate() {
    if (!_tierWrap) return;
    // The callbacks below hold a handle and test it, since the wrap control or a row may call
    // after this component has gone.
    const Handle<TierRewardListV2> self = this;
    if (ScrollView* scroll = _tierWrap->node()->GetComponentInParent<ScrollView>()) {
        FollowScrolling(*scroll, this, &TierRewardListV2::_scrolling);
        scroll->dampenStrength = _scrollSpringDampenStrength;
    }
    // Collects the row components once, so that their click handlers can be set below; children
    // without a row component are skipped.
    for (Node* child : _tierWrap->node()->Children()) {
        if (TierRewardViewV2* row = child->GetComponent<TierRewardViewV2>()) _tierViews.emplace_back(row);
    }
    _tierWrap->onInitializeItem = [self](Node* node, int wrapIndex, int realIndex) {
        if (self) self->OnInitializeItem(node, wrapIndex, realIndex);
    };
    _tierWrap->SetRestrictWithinPanel();
    for (const Handle<TierRewardViewV2>& row : _tierViews)
        row->SetClickHandler([self](TierRewardViewV2* clicked) { self ? self->OnTierClicked(clicked) : void(); });
}

void TierRewardListV2::SetClickHandlers(TierHandler tierClickHandler, Callback backClickHandler,
                                        Callback bgClickHandler) {
    _tierClickHandler = std::move(tierClickHandler);
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
}

void TierRewardListV2::ShowList() {
    node()->SetActive(true);
    // The update is forced because a list under an inactive parent would fail the visibility test
    // and keep its old content.
    UpdateList(false, true);
}

// An unforced call on a hidden list does nothing. With resetScroll the list goes back to the
// player's current tier, otherwise it stays at the selected one.
void TierRewardListV2::UpdateList(bool resetScroll, bool forced) {
    if (!forced && !node()->IsActiveInTree()) return;
    if (!_tierWrap) return HideList();
    const DbStageTowerTier* tiers = DbStageTowerTier::instance();
    _minTierId = tiers->GetTierIdMin();
    _tierWrap->minIndex = 0;
    // Indices start at 0 whatever the lowest id is: tiers 1 to 10 give a range of 0 to 9.
    _tierWrap->maxIndex = tiers->GetTierIdMax() - _minTierId;
    ReadTierIdData();
    if (resetScroll) {
        _selectedTierView = nullptr;
        _selectedTierId = 0;
    }
    if (_firstMoved) return MoveWrap();
    // A second update within the delay replaces the pending move, so two of them never run
    // together.
    _firstMove.Stop();
    _firstMove = StartStep(FirstMove());
}

Task TierRewardListV2::FirstMove() {
    co_await Seconds(kFirstMoveDelay);
    // Set after the wait, so a step stopped early leaves it false and the delay is used again.
    _firstMoved = true;
    MoveWrap();
}

void TierRewardListV2::ReadTierIdData() {
    const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    // Without a user both ids fall back to 1, which marks tier 1 as current and locks the tiers
    // above it.
    _maxTierId = user ? user->infiniteTower.maxTier : 1;
    _currentTierId = user ? user->infiniteTower.tier : 1;
}

void TierRewardListV2::MoveWrap() {
    const int tierId = _selectedTierView ? _selectedTierId : _currentTierId;
    // An id below the lowest tier would give a negative index: tier 0 with a minimum of 1 gives
    // -1, which is raised to 0.
    _tierWrap->MoveTo(std::max(TierIdToViewIndex(tierId), 0));
    UpdateSelected();
}

void TierRewardListV2::OnInitializeItem(Node* node, int /*wrapIndex*/, int realIndex) {
    TierRewardViewV2* row = node->GetOrAddComponent<TierRewardViewV2>();
    const int tierId = TierViewIndexToId(realIndex);
    if (tierId < 1 || !DbStageTowerTier::instance()->GetRecord(tierId)) return row->HideView();
    row->Set(tierId);
    // A highest tier of 0 locks nothing. With a highest tier of 3, tier 3 stays open and tier 4 is
    // locked.
    row->ShowFxLocked(_maxTierId > 0 && _maxTierId < tierId);
    row->ShowFxCurrentTier(tierId == _currentTierId);
}

bool TierRewardListV2::UpdateSelected() {
    return SelectCenterRow(_tierWrap.get(), &TierRewardViewV2::GetTierId, _minTierId, _selectedTierView,
                           _selectedTierId);
}

void TierRewardListV2::OnLateUpdate() {
    if (_scrolling && UpdateSelected()) SoundMngr::Play(SoundType::StageScrolling);
}

void TierRewardListV2::OnTierClicked(TierRewardViewV2* row) {
    // Calls a copy, so the handler may replace the stored one while it runs.
    if (const TierHandler handler = _tierClickHandler) handler(row);
    ScrollTo(row);
}

void TierRewardListV2::ScrollTo(TierRewardViewV2* row) {
    if (!row || row == _selectedTierView.get() || !_tierWrap) return;
    // Raised by hand because this movement starts from a click; OnLateUpdate ignores the centre
    // row while the flag is down.
    _scrolling = true;
    _tierWrap->CenterOn(TierIdToViewIndex(row->GetTierId()));
}

void TierRewardListV2::OnEnable() {
    if (SoundMngr* sound = SoundMngr::instance()) sound->StopSound(SoundType::StageScrolling);
}

// A pending first move is dropped, so the next opening schedules it again.
void TierRewardListV2::OnDisable() {
    if (SoundMngr* sound = SoundMngr::instance()) sound->StopSound(SoundType::StageScrolling);
    StopAllSteps();
}

}  // namespace Ostrevan::Outgame
