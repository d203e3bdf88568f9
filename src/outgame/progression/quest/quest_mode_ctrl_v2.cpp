/*
 * Runs the quest screen: it opens and closes the view and sends reward claims to the owner one at
 * a time. The constructor binds the view's clicks, Enter shows the view, and a reward click leads
 * to GetReward, which blocks further input until OnGetRewardResponse. The owner must therefore
 * report failed claims as well as successful ones.
 */
#include "outgame/progression/quest/quest_mode_ctrl_v2.h"

#include "outgame/progression/quest/quest_mode_view_v2.h"
#include "player/quests/quest_cache.h"

namespace Ostrevan::Outgame {

QuestModeCtrlV2::QuestModeCtrlV2(Args args) : _args(std::move(args)) {
    QuestModeViewV2* view = _args.view.get();
    if (!view) return;
    // The view may hold these handlers longer than the controller exists, so they capture a handle
    // and test it before each call.
    const Handle<QuestModeCtrlV2> self = this;
    view->SetClickHandlers(
        nullptr, nullptr, nullptr,
        [self](QuestViewV2* questView) {
            if (self) self->OnRewardClicked(questView);
        },
        [self] {
            if (self) self->OnBackClicked();
        },
        [self] {
            if (self) self->OnBgClicked();
        });
}

bool QuestModeCtrlV2::Enter(bool forced) {
    // When the screen is already on, an unforced Enter only allows clicks again. Without a view it
    // fails before any state has changed.
    if (!_on || forced) {
        if (!_args.view) return false;
        _args.view->Show();
        _mode = Mode::None;
        _on = true;
    }
    _canClick = true;
    return true;
}

void QuestModeCtrlV2::Exit(bool forced) {
    if (_on) {
        _mode = Mode::None;
        _on = false;
        _canClick = false;
        if (_args.view) _args.view->Hide();
    }
    // The owner is told even if the screen was already off, and after the view has been hidden.
    Call(_args.onExit, forced);
}

bool QuestModeCtrlV2::Resume() {
    _canClick = true;
    return _on;
}

void QuestModeCtrlV2::OnBackClicked() {
    if (CanInput() && _mode == Mode::None) Exit(false);
}

void QuestModeCtrlV2::OnBgClicked() {
    if (CanInput() && _mode == Mode::None) Exit(false);
}

void QuestModeCtrlV2::OnRewardClicked(QuestViewV2* questView) {
    if (CanInput() && _mode == Mode::None) GetReward(questView);
}

void QuestModeCtrlV2::GetReward(QuestViewV2* questView) {
    if (!questView || !_args.view || !questView->GetQuestCache()) return;
    // A missing isLocked callback counts as not locked.
    if (_args.isLocked && _args.isLocked()) return;
    if (!_args.getReward) return;
    const QuestCache& quest = *questView->GetQuestCache();
    // The flag is set after every early return, so a refused claim can't leave input blocked. It
    // is set before the call so that an answer arriving within the call can clear it.
    _waitResponse = true;
    Call(_args.getReward, quest.GetQuestType(), quest.GetQuestId(), quest.IsDailyQuest());
}

void QuestModeCtrlV2::OnGetRewardResponse(bool success, int questType, int questId) {
    if (_args.view) _args.view->OnGetRewardResponse(success, questType, questId);
    _waitResponse = false;
}

}  // namespace Ostrevan::Outgame
