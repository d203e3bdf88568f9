// The quest screen and the claims it makes.
#include "outgame/progression/quest/quest_mode_ctrl_v2.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void OutgameCtrlV2::InitQuest() {
    QuestModeCtrlV2::Args args;
    args.view = _questView;
    args.onExit = Bind(this, &Self::OnQuestClosed);
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.getReward = Bind(this, &Self::GetQuestReward);
    const auto quest = std::make_shared<QuestModeCtrlV2>(std::move(args));
    // This pointer does not own the controller; the shared one given to SetModeCtrl does.
    _questCtrl = quest.get();
    SetModeCtrl(Mode::Quest, quest);
}

// Without the data manager the screen hears at once, and nothing is locked.
void OutgameCtrlV2::GetQuestReward(int questType, int questId, bool isDailyQuest) {
    // The ids are copied into the answer, since it may run after this call has returned. The quest
    // controller is looked up only then, and a missing one is skipped while the lock is still
    // cleared.
    const auto answer = [=, this](bool success) {
        if (auto* quests = dynamic_cast<IQuestModeCtrl*>(GetModeCtrl(Mode::Quest)))
            quests->OnGetRewardResponse(success, questType, questId);
        _lock = false;
    };
    if (!DataMngr::instance()) return answer(false);
    _lock = true;
    DataMngr::instance()->GetQuestReward(questType, questId, isDailyQuest, WhileAlive(answer));
}

void OutgameCtrlV2::OnQuestClosed(bool forced) {
    // The mode test keeps a late close from pulling the player out of another screen. A forced
    // close skips the lobby but still saves, if something has changed.
    if (_curMode != Mode::Quest) return;
    if (!forced) EnterMode(Mode::Lobby);
    if (DataMngr* data = DataMngr::instance()) data->SaveGame(true);
}

}  // namespace Ostrevan::Outgame
