/*
 * Shows the stages of one type in a list of reused cells and selects whichever stage is at the
 * centre. UpdateList sets the index range, hides the old cells and moves the list to its target,
 * while OnInitializeItem fills a cell for a given index. While `_scrolling` is set, OnLateUpdate
 * keeps the selection on the centre cell. Indices turn into stage ids through `_minId`, so
 * UpdateList sets it before moving the list.
 */
#include "outgame/progression/stages/stage_list_v2.h"

#include "core/tables/db_stage.h"
#include "core/tables/db_stage_type.h"
#include "outgame/progression/stages/follow_scrolling.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void StageListV2::OnCreate() {
    if (!_stageWrap) return;
    if (ScrollView* scroll = _stageWrap->node()->GetComponentInParent<ScrollView>()) {
        scroll->dampenStrength = _scrollSpringDampenStrength;
        FollowScrolling(*scroll, this, &StageListV2::_scrolling);
    }
    _stageWrap->onInitializeItem = [self = Handle<StageListV2>(this)](Node* cell, int wrapIndex, int realIndex) {
        if (self) self->OnInitializeItem(cell, wrapIndex, realIndex);
    };
    for (Node* cell : _stageWrap->node()->Children()) {
        StageViewV2* view = cell ? cell->GetComponent<StageViewV2>() : nullptr;
        if (!view) continue;
        _stages.emplace_back(view);
        view->SetClickHandler([self = Handle<StageListV2>(this)](StageViewV2* clicked) {
            if (self) self->OnStageClicked(clicked);
        });
    }
    const auto jump = [self = Handle<StageListV2>(this)](int sign) {
        return [self, sign] {
            // With a skip count of 10 the two buttons pass -10 and 10 to JumpTo.
            if (self && self->_stageWrap) self->_stageWrap->JumpTo(sign * self->_skippedStageCountAtJump);
        };
    };
    SetClickHandler(_jumpToMin, jump(-1));
    SetClickHandler(_jumpToMax, jump(1));
}

namespace {

void StopScrollingSound() {
    // Select starts this sound; stopping it on enable and disable keeps it from outlasting the
    // list.
    if (SoundMngr* sound = SoundMngr::instance()) sound->StopSound(SoundType::StageScrolling);
}

}  // namespace

void StageListV2::OnEnable() {
    StopScrollingSound();
}

void StageListV2::OnDisable() {
    StopScrollingSound();
}

void StageListV2::SetClickHandlers(std::function<void(StageViewV2*)> stageClickHandler,
                                   std::function<void()> bgClickHandler) {
    _stageClickHandler = std::move(stageClickHandler);
    SetClickHandler(_background, std::move(bgClickHandler));
}

void StageListV2::ShowList() {
    node()->SetActive(true);
    if (_selectedStage) _selectedStage->SetSelected(false);
    // Only the view is forgotten. `_selectedStageId` stays, so UpdateList returns to that stage
    // and selects its cell afresh.
    _selectedStage = nullptr;
    UpdateList();
}

void StageListV2::HideList() {
    node()->SetActive(false);
}

// Centred on the remembered pick, or else on the stage last started.
void StageListV2::UpdateList() {
    if (!_stageWrap) return HideList();
    const DbStageType_Record* type = DbStageType::instance()->GetRecord(_stageType);
    _minId = type ? type->GetInt(DbStageType_Int::stage_min) : 0;
    const int maxId = type ? type->GetInt(DbStageType_Int::stage_max) : -1;
    _stageWrap->minIndex = 0;
    // Stages 101 to 150 give indices 0 to 49. Without a record the maximum is -1, below the
    // minimum of 0, so the range is empty.
    _stageWrap->maxIndex = maxId - _minId;

    User* user = CurrentUser();
    const Progress* progress = user ? user->GetProgress(_stageType) : nullptr;
    _maxPlayableLevel = progress ? progress->level : 1;
    int target = StageLevelToViewIndex(progress ? progress->lastLevel : 1);
    // A remembered id overrides the last level: with `_minId` 101, id 112 gives index 11, whereas
    // last level 7 would give 6.
    if (_selectedStageId > 0) target = StageIdToViewIndex(_selectedStageId);
    // Cells beyond either end are filled by nobody, and stay hidden.
    for (const Handle<StageViewV2>& view : _stages) {
        // Hiding comes before MoveTo, so that a cell filled from then on is not hidden again.
        if (view) view->HideView();
    }
    _stageWrap->MoveTo(target);
    UpdateSelection();
}

void StageListV2::OnInitializeItem(Node* cell, int /*wrapIndex*/, int realIndex) {
    StageViewV2* view = cell ? cell->GetComponent<StageViewV2>() : nullptr;
    if (!view) return;
    const int id = StageViewIndexToId(realIndex);
    // An index whose id has no stage record hides its cell, so a reused cell does not go on
    // showing its former stage.
    if (id <= 0 || !DbStage::instance()->GetRecord(id)) return view->HideView();
    const int level = DbStage::instance()->GetInt(id, DbStage_Int::level);
    const DataMngr* data = CurrentUser() ? DataMngr::instance() : nullptr;
    const Stage* stage = data ? data->GetUserStage(_stageType, level) : nullptr;
    view->Set(id, _maxPlayableLevel, stage ? stage->GetStar() : 0, -1);
}

void StageListV2::OnLateUpdate() {
    if (_scrolling) UpdateSelection();
}

void StageListV2::UpdateSelection() {
    Node* center = _stageWrap ? _stageWrap->GetCenterChild() : nullptr;
    StageViewV2* view = center ? center->GetComponent<StageViewV2>() : nullptr;
    // The id is compared as well as the view, since a reused cell can be the same view with
    // another stage in it.
    if (!view || (view == _selectedStage.get() && view->GetId() == _selectedStageId)) return;
    Select(view);
}

void StageListV2::Select(StageViewV2* view) {
    // When the same cell now holds another stage its highlight stays, and only the id, pivot and
    // sound below follow.
    if (view != _selectedStage.get()) {
        if (_selectedStage) _selectedStage->SetSelected(false);
        _selectedStage = view;
        view->SetSelected(true);
    }
    _selectedStageId = view->GetId();
    _stageWrap->SetPivotIndex(StageIdToViewIndex(_selectedStageId));
    SoundMngr::Play(SoundType::StageScrolling);
}

void StageListV2::OnStageClicked(StageViewV2* view) {
    if (const auto handler = _stageClickHandler) handler(view);
    // The click selects nothing itself. It turns on following, so that OnLateUpdate selects the
    // cell that comes to the centre. The handler runs first and still sees the earlier selection.
    if (view && view != _selectedStage.get()) _scrolling = true;
}

}  // namespace Ostrevan::Outgame
