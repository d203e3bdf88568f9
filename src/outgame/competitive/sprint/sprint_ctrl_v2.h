#pragma once

#include "engine/scene/task.h"
#include "outgame/screens/mode_answers.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::inline Engine {
class Widget;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Outgame {

class SprintRankerViewV2;
class SprintViewV2;

// The sprint screen's controller: what may be done in which state. A race starts after the season and energy checks
// and a short search for rivals; the last season's reward shows its tier page, then its rank page; a tier-up notice
// shows once. Only one overlay is open at a time, the ranker deck lying over the ranking, and while a request is out
// every click waits for its answer.
class SprintCtrlV2 : public ISprintCtrl {
public:
    static constexpr int MATCH_MAX = 6;

    struct Args {
        Handle<SprintViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        Callback startMatching;
        Callback stopMatching;
        std::function<void(int stageType)> startPlay;
        Callback getSeasonReward;
        Callback setTierUpEnd;
        Callback showBuyEnegry;
        std::function<void(int restTime)> showOffSeason;
        std::function<void(int stageType)> changeStageType;
        Callback playBgClickFx;
        std::function<void(Widget* widget)> setBgFxWidget;
        std::function<void(bool on)> playBgFx;
        Callback playBgm;
    };

    enum class Mode {
        None,
        Matching,
        TierUp,
        LastSeasonTierReward,
        LastSeasonRankReward,
        Ranking,
        RankerDeck,
        TierRewardList,
        Help,
        History
    };

    explicit SprintCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override;
    bool Resume() override;
    void OnBackClicked() override;

    Task StartMatching() override;
    void StopMatching() override;
    bool ShowMatching(int count, int max);
    void CancelMatching();
    void OnStartPlayResponse(bool success, int stageType) override;
    void OnGetSeasonRewardResponse(bool success) override;
    void ResetView() override;
    bool IsOffSeason();
    bool CanInput() const { return _on && _canClick && !_waitResponse; }

    void ShowTierUp();
    void CancelTierUp();
    void ShowLastSeasonTierReward();
    void ShowLastSeasonRankReward();
    void CancelLastSeasonReward();
    void ShowRanking();
    void CancelRanking();
    void ShowRankerDeck(SprintRankerViewV2* rankerView);
    void CancelRankerDeck();
    void ShowTierRewardList();
    void CancelTierRewardList();
    void ShowHelp();
    void CancelHelp();
    void ShowHistory();
    void CancelHistory();

    void OnStartClicked();
    void OnGetSeasonRewardClicked();
    void OnModeClicked(int stageType);
    void OnShowRankingClicked();
    void OnShowRankerDeckClicked(SprintRankerViewV2* rankerView);
    void OnRewardInfoClicked();
    void OnHelpClicked();
    void OnHistoryClicked();
    void OnBgClicked();

    Mode mode() const { return _mode; }
    bool waitResponse() const { return _waitResponse; }

private:
    void StartPlay();
    void GetSeasonReward();
    void PlayBgFx(bool on);
    // The guard of the clicks that open something from the screen itself.
    bool CanClickInNone() const { return CanInput() && _mode == Mode::None; }
    // The rank page, or closing when there is none.
    void ShowRankRewardOrClose();

    Args _args;
    Mode _mode = Mode::None;
    bool _on = false;
    bool _canClick = false;
    bool _waitResponse = false;
};

}  // namespace Ostrevan::Outgame
