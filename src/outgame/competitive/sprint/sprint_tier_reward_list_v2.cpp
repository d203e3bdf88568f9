/*
 * Runs a wheel of season tiers in which the entry at the centre is the selected one. UpdateList
 * sets the index range and reads the player's tier before it moves the wheel, since entries are
 * filled through OnInitializeItem from those values. While _scrolling is set, each late update
 * looks for a new centre entry and plays the scrolling sound when the selection changes. The first
 * move waits for the layout; later ones are immediate.
 */
#include "outgame/competitive/sprint/sprint_tier_reward_list_v2.h"

#include <algorithm>

#include "core/tables/db_sprint_tier.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

constexpr float kFirstMoveDelay = 0.1f;

void StopScrollingSound() {
    if (SoundMngr* sound = SoundMngr::instance()) sound->StopSound(SoundType::StageScrolling);
}

// Null before the data manager exists, so callers have to check the result.
const User* SeasonUser() {
    return DataMngr::instance() ? CurrentUser() : nullptr;
}

}  // namespace

void SprintTierRewardViewV2::OnCreate() {
    Outgame::SetClickHandler(_button, [self = Handle(this)] {
        if (self) self->OnClicked();
    });
}

void SprintTierRewardViewV2::Set(int tierId, int point) {
    _tierId = tierId;
    const DbSprintTier* tiers = DbSprintTier::instance();
    tiers->SetLocalLabel(_nameLabel, tierId, DbSprintTier_Local::name);
    tiers->SetStrSprite(_icon, tierId, DbSprintTier_Str::icon);
    // The wheel passes 0 and gets the points the table lists for the tier; the player's own entry
    // passes the current points. So 0 points also show the table's value.
    const int shownPoint = point > 0 && _point ? point : tiers->GetInt(tierId, DbSprintTier_Int::point);
    SetText(_point, FormatNumber(shownPoint, "N0"));
    SetText(_rewardLabel, FormatNumber(tiers->GetInt(tierId, DbSprintTier_Int::seasonReward), "N0"));
    node()->SetActive(true);
}

// A tier without a row keeps the entry's place in the wheel, so the entry stays up with its old content.
void SprintTierRewardViewV2::HideView() {
    _tierId = 0;
    node()->SetActive(true);
}

void SprintTierRewardViewV2::ShowFxLocked(bool onOff) {
    SetActive(_fx_locked, onOff);
}

void SprintTierRewardViewV2::ShowFxCurrentTier(bool onOff) {
    SetActive(_fx_currentTier, onOff);
}

void SprintTierRewardViewV2::OnClicked() {
    // Copied first, so the handler may replace itself during the call.
    if (const ClickHandler handler = _clickHandler) handler(this);
}

void SprintTierRewardListV2::OnCreate() {
    if (!_tierWrap) return;
    if (auto* scroll = _tierWrap->node()->GetComponentInParent<ScrollView>()) {
        const auto start = [self = Handle(this)] {
            if (self) self->OnScrollStart();
        };
        scroll->onDragStarted.Add(this, start);
        // Momentum counts as scrolling too, so the selection keeps following the wheel after the
        // finger lifts.
        scroll->onMomentumMove.Add(this, start);
        scroll->onStoppedMoving.Add(this, [self = Handle(this)] {
            if (self) self->OnScrollEnd();
        });
        scroll->dampenStrength = _scrollSpringDampenStrength;
    }
    for (SprintTierRewardViewV2* entry : _tierWrap->node()->GetComponentsInChildren<SprintTierRewardViewV2>(true)) {
        _tierViews.emplace_back(entry);
        entry->SetClickHandler([self = Handle(this)](SprintTierRewardViewV2* clicked) {
            if (self) self->OnTierClicked(clicked);
        });
    }
    // Set before UpdateList first moves the wheel, so that cells brought into view are filled with
    // a tier.
    _tierWrap->onInitializeItem = [self = Handle(this)](Node* item, int wrapIndex, int realIndex) {
        if (self) self->OnInitializeItem(item, wrapIndex, realIndex);
    };
    _tierWrap->SetRestrictWithinPanel();
}

void SprintTierRewardListV2::OnEnable() {
    StopScrollingSound();
}

void SprintTierRewardListV2::OnDisable() {
    StopScrollingSound();
    // Also cancels a first move still waiting; _firstMoved then stays false and the next
    // UpdateList starts it anew.
    _moving.Stop();
}

void SprintTierRewardListV2::OnLateUpdate() {
    if (_scrolling) UpdateScroll();
}

void SprintTierRewardListV2::SetClickHandlers(SprintTierRewardViewV2::ClickHandler tierClickHandler,
                                              Callback backClickHandler, Callback bgClickHandler) {
    _tierClickHandler = std::move(tierClickHandler);
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
}

void SprintTierRewardListV2::OnTierClicked(SprintTierRewardViewV2* entry) {
    if (const SprintTierRewardViewV2::ClickHandler handler = _tierClickHandler) handler(entry);
    ScrollTo(entry);
}

void SprintTierRewardListV2::ScrollTo(SprintTierRewardViewV2* entry) {
    // The entry already at the centre needs no move, so clicking it only runs the handler.
    if (!entry || entry == _selectedTierView.get() || !_tierWrap) return;
    // A move started by code needs the flag as well, or OnLateUpdate would not track the selection
    // on the way.
    _scrolling = true;
    _tierWrap->CenterOn(TierIdToViewIndex(entry->GetTierId()));
}

void SprintTierRewardListV2::OnInitializeItem(Node* item, int /*wrapIndex*/, int realIndex) {
    if (!item) return;
    auto* entry = item->GetOrAddComponent<SprintTierRewardViewV2>();
    const int tier = TierViewIndexToId(realIndex);
    // The wheel can ask for an index that has no tier in the table; such an entry is emptied of
    // its id but keeps its place.
    if (tier < 1 || !DbSprintTier::instance()->GetRecord(tier)) return entry->HideView();
    entry->Set(tier, 0);
    // The locked mark needs a known maximum, and a tier equal to that maximum is not locked.
    entry->ShowFxLocked(_maxTierId > 0 && tier > _maxTierId);
    entry->ShowFxCurrentTier(tier == _currentTierId);
}

void SprintTierRewardListV2::UpdateScroll() {
    if (UpdateSelected()) SoundMngr::Play(SoundType::StageScrolling);
}

bool SprintTierRewardListV2::UpdateSelected() {
    return SelectCenterRow(_tierWrap.get(), &SprintTierRewardViewV2::GetTierId, _minTierId, _selectedTierView,
                           _selectedTierId);
}

void SprintTierRewardListV2::ShowList() {
    node()->SetActive(true);
    UpdateList(false, true);
}

void SprintTierRewardListV2::HideList() {
    node()->SetActive(false);
}

void SprintTierRewardListV2::UpdateList(bool resetScroll, bool forced) {
    if (!forced && !node()->IsActiveInTree()) return;
    if (!_tierWrap) return HideList();
    const DbSprintTier* tiers = DbSprintTier::instance();
    _minTierId = tiers->GetTierIdMin();
    _tierWrap->minIndex = 0;
    // View indices start at 0: tier ids 1 to 25, for example, give 0 to 24.
    _tierWrap->maxIndex = tiers->GetTierIdMax() - _minTierId;
    ReadTierIdData();
    // Forgetting the selection makes MoveWrap go to the player's tier; otherwise it stays with the
    // tier selected before.
    if (resetScroll) {
        _selectedTierView = nullptr;
        _selectedTierId = 0;
    }
    // Calls during the first wait restart it, so only one move is ever pending.
    if (!_firstMoved) {
        _moving.Stop();
        _moving = StartStep(MovingWrap());
    } else {
        MoveWrap();
    }
    const User* user = SeasonUser();
    if (_userTier && user) _userTier->Set(_currentTierId, user->sprint.point);
}

void SprintTierRewardListV2::ReadTierIdData() {
    // Without a user both stay at 1, so every tier above 1 shows as locked. With a user the
    // maximum is the table's highest tier and none is.
    _maxTierId = _currentTierId = 1;
    const User* user = SeasonUser();
    if (!user) return;
    _maxTierId = DbSprintTier::instance()->GetTierIdMax();
    _currentTierId = user->sprint.tier();
}

void SprintTierRewardListV2::MoveWrap() {
    if (!_tierWrap) return;
    const int tier = _selectedTierView ? _selectedTierId : _currentTierId;
    // A tier below the lowest one would give a negative index, so the wheel stops at its first
    // entry.
    _tierWrap->MoveTo(std::max(TierIdToViewIndex(tier), 0));
    // The move may put another entry at the centre, so the selection is read again here, without
    // the sound.
    UpdateSelected();
}

// The wheel lays out its cells in the frame it is shown.
Task SprintTierRewardListV2::MovingWrap() {
    co_await Seconds(kFirstMoveDelay);
    // Set only after the wait, so that an interrupted wait does not count as the first move.
    _firstMoved = true;
    MoveWrap();
}

}  // namespace Ostrevan::Outgame
