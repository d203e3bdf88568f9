/*
 * Fills a set of recycled rows from the tower tables and the player's save data, and keeps track
 * of the row at the centre. OnCreate collects the rows and wires the wrap control and the clicks;
 * ShowList then opens the list, and UpdateList sets the index range, reads the progress and moves
 * to a floor. When the wrap control gives a row a new index it calls OnInitializeItem, which
 * depends on _minFloorId, _bestRecordLevel and _nextLevel being set by then. While the list
 * scrolls, OnLateUpdate follows the centre row and plays a sound when it changes.
 */
#include "outgame/progression/tower/floor_list_v2.h"

#include "battle/setup/scenes/scene_mngr.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_type.h"
#include "outgame/progression/stages/follow_scrolling.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"
#include "player/reward_figure.h"

namespace Ostrevan::Outgame {

void FloorListV2::OnCreate() {
    if (!_floorWrap) return;
    // The callbacks hold a handle and test it, so a click or row request that comes after the list
    // is gone does nothing.
    const Handle<FloorListV2> self = this;
    if (ScrollView* scroll = _floorWrap->node()->GetComponentInParent<ScrollView>()) {
        FollowScrolling(*scroll, this, &FloorListV2::_scrolling);
        scroll->dampenStrength = _scrollSpringDampenStrength;
    }
    for (Node* child : _floorWrap->node()->Children()) {
        if (FloorViewV2* row = child->GetComponent<FloorViewV2>()) _floorViews.emplace_back(row);
    }
    _floorWrap->onInitializeItem = [self](Node* node, int wrapIndex, int realIndex) {
        if (self) self->OnInitializeItem(node, wrapIndex, realIndex);
    };
    _floorWrap->SetRestrictWithinPanel();
    for (const Handle<FloorViewV2>& row : _floorViews) {
        row->SetClickHandlers([self](FloorViewV2* clicked) { self ? self->OnFloorClicked(clicked) : void(); },
                              [self](FloorViewV2* clicked) { self ? self->OnRewardClicked(clicked) : void(); });
        // Rows keep this pointer, so the sprite names must stay in the list's own member and not
        // in a temporary.
        row->SetSharedData(&_sharedViewData);
    }
}

void FloorListV2::SetClickHandlers(FloorHandler floorClickHandler, FloorHandler rewardClickHandler,
                                   Callback backClickHandler, Callback bgClickHandler) {
    _floorClickHandler = std::move(floorClickHandler);
    _rewardClickHandler = std::move(rewardClickHandler);
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_backGround, std::move(bgClickHandler));
}

void FloorListV2::ShowList(int stageType) {
    _stageType = stageType;
    node()->SetActive(true);
    UpdateList(true, true);
    StartStep(ResetScrollNextFrame());
}

Task FloorListV2::ResetScrollNextFrame() {
    co_await NextFrame();
    if (_floorScroll) _floorScroll->ResetPosition();
}

void FloorListV2::UpdateList(bool resetScroll, bool forced) {
    if (!forced && !node()->IsActiveInTree()) return;
    if (!_floorWrap) return HideList();
    const DbStageType* types = DbStageType::instance();
    const DbStageType_Record* type = types->GetRecord(_stageType);
    _minFloorId = type ? types->GetInt(type, DbStageType_Int::stage_min) : 0;
    _floorWrap->minIndex = 0;
    // Both ends count: ids 101 to 150 give indexes 0 to 49. Without a stage type the range is 0 to
    // -1, which holds no row.
    _floorWrap->maxIndex = type ? types->GetInt(type, DbStageType_Int::stage_max) - _minFloorId : -1;
    ReadSaveData();
    if (resetScroll) {
        // With the selection forgotten, the target below falls back to the next start level;
        // otherwise an update stays on the selected floor.
        _selectedFloorView = nullptr;
        _selectedFloorId = 0;
    }
    // Next level 11 gives index 10; levels 0 and 1 both give the first row.
    int target = _nextLevel < 2 ? 0 : FloorLevelToViewIndex(_nextLevel);
    if (_selectedFloorView) target = FloorIdToViewIndex(_selectedFloorId);
    _floorWrap->MoveTo(target);
    UpdateSelected();
}

void FloorListV2::ReadSaveData() {
    const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    _bestRecordLevel = user ? user->infiniteTower.totalLevel - 1 : 0;
    _nextLevel = user ? SceneMngr::GetNextTowerStartLevel(user->infiniteTower.currentLevel - 1) : 0;
}

bool FloorListV2::CanGetReward(int floorId) const {
    const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    if (!user) return false;
    const DbStageTower* table = DbStageTower::instance();
    return user->CanGetInfiniteTowerReward(table->GetInt(floorId, DbStageTower_Int::level));
}

void FloorListV2::OnInitializeItem(Node* node, int /*wrapIndex*/, int realIndex) {
    FloorViewV2* row = node->GetOrAddComponent<FloorViewV2>();
    const int floorId = FloorViewIndexToId(realIndex);
    // Without a stage type _minFloorId is 0, so index 0 yields id 0 and the row hides.
    if (floorId < 1 || !DbStageTower::instance()->GetRecord(floorId)) return row->Hide();
    row->Set(floorId, _bestRecordLevel, CanGetReward(floorId), _nextLevel);
}

void FloorListV2::UpdateFloorViews() {
    for (auto row = _floorViews.rbegin(); row != _floorViews.rend(); ++row) {
        if (!*row || !(*row)->node()->IsActive()) continue;
        const int floorId = (*row)->GetFloorId();
        (*row)->Set(floorId, _bestRecordLevel, CanGetReward(floorId), _nextLevel);
    }
}

FloorViewV2* FloorListV2::GetFloorView(int level) const {
    for (auto row = _floorViews.rbegin(); row != _floorViews.rend(); ++row) {
        // Hidden rows have level 0, so a positive level finds just a row on show; null means that
        // no row holds that level now.
        if (*row && (*row)->GetLevel() == level) return row->get();
    }
    return nullptr;
}

void FloorListV2::ShowGetReward(int level) {
    SoundMngr::Play(SoundType::ItemLevelUp);
    const FloorViewV2* row = GetFloorView(level);
    if (_particle && row) {
        const RewardType type = row->GetRewardType();
        if (type == RewardType::Gem || type == RewardType::Gold || type == RewardType::Energy)
            _particle->SpreadParticles(row->GetCachedRewardFigure(), row->GetRewardParticleStartPos(), true);
    }
    if (const DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

// A recycled row that now shows another floor counts as a change.
bool FloorListV2::UpdateSelected() {
    return SelectCenterRow(_floorWrap.get(), &FloorViewV2::GetFloorId, _minFloorId, _selectedFloorView,
                           _selectedFloorId);
}

void FloorListV2::OnLateUpdate() {
    // The test of _scrolling comes first, so a resting list neither changes its selection here nor
    // makes a sound.
    if (_scrolling && UpdateSelected()) SoundMngr::Play(SoundType::StageScrolling);
}

void FloorListV2::OnEnable() {
    if (SoundMngr* sound = SoundMngr::instance()) sound->StopSound(SoundType::StageScrolling);
}

void FloorListV2::OnDisable() {
    if (SoundMngr* sound = SoundMngr::instance()) sound->StopSound(SoundType::StageScrolling);
}

void FloorListV2::OnFloorClicked(FloorViewV2* row) {
    // The call runs on a copy, so a handler that sets new handlers does not destroy itself while
    // it runs.
    if (const FloorHandler handler = _floorClickHandler) handler(row);
    ScrollTo(row);
}

void FloorListV2::OnRewardClicked(FloorViewV2* row) {
    if (const FloorHandler handler = _rewardClickHandler) handler(row);
}

void FloorListV2::ScrollTo(FloorViewV2* row) {
    if (!row || row == _selectedFloorView.get() || !_floorWrap) return;
    // Set before the move, so OnLateUpdate follows the centre row from the start of it.
    _scrolling = true;
    _floorWrap->CenterOn(FloorIdToViewIndex(row->GetFloorId()));
}

}  // namespace Ostrevan::Outgame
