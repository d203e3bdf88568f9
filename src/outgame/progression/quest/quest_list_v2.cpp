/*
 * Fills a grid with the quests of one set, passes row clicks to the owner and plays the effects of
 * a claimed reward. ShowList stores the set and forces an update; UpdateList gives each quest the
 * next row, hides the rows left over and only then restores the scroll target. Row handlers carry
 * an index instead of a quest, so a click looks up the row at that moment. Handlers are bound
 * again only when an update has made a new row.
 */
#include "outgame/progression/quest/quest_list_v2.h"

#include "core/tables/db_quest.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "player/data_mngr.h"
#include "player/quests/quest_cache_set.h"
#include "player/reward_figure.h"

namespace Ostrevan::Outgame {

void QuestListV2::OnCreate() {
    _firstMove = StartStep(MoveToTargetNextFrame());
}

// The grid has laid its rows out by then.
Task QuestListV2::MoveToTargetNextFrame() {
    co_await NextFrame();
    MoveTo(_moveTarget._moveTargetViewIndex);
}

void QuestListV2::SetClickHandlers(QuestClickHandler questClickHandler, QuestClickHandler rewardClickHandler,
                                   std::function<void()> backClickHandler, std::function<void()> bgClickHandler) {
    _questClickHandler = std::move(questClickHandler);
    _rewardClickHandler = std::move(rewardClickHandler);
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
}

void QuestListV2::ShowList(std::shared_ptr<IQuestCacheSet> questCacheSet) {
    _questCacheSet = std::move(questCacheSet);
    node()->SetActive(true);
    // A newly shown set starts with its scroll reset, and the update is forced in case a parent is
    // still hidden.
    UpdateList(true, true);
}

void QuestListV2::HideList() {
    node()->SetActive(false);
}

void QuestListV2::UpdateList(bool resetScroll, bool forced) {
    // An unforced update of a hidden list does nothing, so its rows may be out of date until the
    // next ShowList or a later update.
    if (!forced && !node()->IsActiveInTree()) return;
    if (!_questGrid || !_questPrefab) return HideList();
    if (!_questGridCtrl) _questGridCtrl = std::make_unique<GridCtrl<QuestViewV2>>(_questGrid.get(), _questPrefab.get());

    bool madeRow = false;
    int index = 0;
    const IQuestCacheSet::Quests* quests = _questCacheSet ? _questCacheSet->GetQuestCaches() : nullptr;
    // The loop runs over a temporary copy, which also turns a missing set into an empty list.
    for (const std::shared_ptr<QuestCache>& quest : quests ? *quests : IQuestCacheSet::Quests{}) {
        if (!quest) continue;
        bool isNew = false;
        QuestViewV2* row = _questGridCtrl->MakeItem(index, isNew);
        if (!row) continue;
        madeRow |= isNew;
        row->SetSharedData(&_sharedViewData);
        row->Set(quest);
        // Null quests and rows that couldn't be made don't use up an index. If the second of three
        // quests is null, the other two take rows 0 and 1.
        ++index;
    }
    _questGridCtrl->ApplyToItems([](QuestViewV2* row) { row->HideView(); }, index);
    _questGridCtrl->RepositionGrid();

    // This follows the reposition, since the scroll target depends on where the rows now lie.
    _moveTarget.Update(*_questGridCtrl, resetScroll, _scrollX);
    if (madeRow) UpdateQuestClickHandlers();
}

void QuestListV2::MoveTo(int viewIndex) {
    _moveTarget.MoveTo(_questGridCtrl.get(), viewIndex, _scrollX);
}

void QuestListV2::OnQuestClicked(int viewIndex) {
    MoveTo(viewIndex);
    // The local copy keeps the handler alive while it runs, even if the call sets new handlers.
    // The row passed on may be null, so the handler must check it.
    if (const QuestClickHandler handler = _questClickHandler) handler(GetQuestView(viewIndex));
}

void QuestListV2::OnRewardClicked(int viewIndex) {
    MoveTo(viewIndex);
    if (const QuestClickHandler handler = _rewardClickHandler) handler(GetQuestView(viewIndex));
}

// The grid controller must exist already; UpdateList sees to that. All rows are bound, not only
// the new ones.
void QuestListV2::UpdateQuestClickHandlers() {
    // Rows wait in the pool when the list goes, so they reach it through a handle.
    const Handle<QuestListV2> list = this;
    for (int index = _questGridCtrl->GetItemCount() - 1; index >= 0; --index) {
        QuestViewV2* row = _questGridCtrl->GetItem(index);
        if (!row) continue;
        row->SetClickHandlers(
            index,
            [list](int viewIndex) {
                if (list) list->OnQuestClicked(viewIndex);
            },
            [list](int viewIndex) {
                if (list) list->OnRewardClicked(viewIndex);
            });
    }
}

QuestViewV2* QuestListV2::GetQuestView(int viewIndex) const {
    return _questGridCtrl ? _questGridCtrl->GetItem(viewIndex) : nullptr;
}

QuestViewV2* QuestListV2::GetQuestViewByType(int questType) const {
    // Without a grid controller the index starts at -1 and the loop is skipped. The search goes
    // backwards, so if rows 1 and 3 have the same type, row 3 is returned.
    for (int index = _questGridCtrl ? _questGridCtrl->GetItemCount() - 1 : -1; index >= 0; --index) {
        QuestViewV2* row = _questGridCtrl->GetItem(index);
        if (row && row->GetQuestCache() && row->GetQuestCache()->GetQuestType() == questType) return row;
    }
    return nullptr;
}

// The particles need a row to start from. If no row has that type they are left out, but the sound
// and the user display update still happen.
void QuestListV2::ShowGetReward(int questType, int questId) {
    SoundMngr::Play(SoundType::ItemLevelUp);
    if (_particle) {
        if (const QuestViewV2* row = GetQuestViewByType(questType))
            _particle->SpreadParticles(DbQuest::instance()->GetCachedRewardFigure(questId),
                                       row->GetRewardParticleStartPos(), true);
    }
    if (const DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

}  // namespace Ostrevan::Outgame
