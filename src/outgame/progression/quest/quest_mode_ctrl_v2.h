#pragma once

#include <functional>

#include "outgame/screens/mode_answers.h"

namespace Ostrevan::Outgame {

class QuestModeViewV2;
class QuestViewV2;

// The quest screen. It never changes the profile: a claim goes to the owner, which asks the data manager and answers
// through OnGetRewardResponse.
class QuestModeCtrlV2 : public IQuestModeCtrl {
public:
    enum class Mode : int32_t { None };

    struct Args {
        Handle<QuestModeViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        std::function<void(int questType, int questId, bool isDailyQuest)> getReward;
    };

    explicit QuestModeCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override { _canClick = false; }
    bool Resume() override;
    void OnBackClicked() override;

    void GetReward(QuestViewV2* questView);
    void OnGetRewardResponse(bool success, int questType, int questId) override;
    bool CanInput() const { return _on && _canClick && !_waitResponse; }
    void OnBgClicked();
    void OnRewardClicked(QuestViewV2* questView);

private:
    Args _args;
    Mode _mode = Mode::None;
    bool _on = false;
    bool _canClick = false;
    bool _waitResponse = false;
};

}  // namespace Ostrevan::Outgame
