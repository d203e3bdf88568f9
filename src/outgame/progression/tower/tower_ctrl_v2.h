/*
 * Declares the controller between the tower view and its owner, with the callbacks it sends
 * requests through and the flags that decide which clicks count. Back and background clicks need
 * only open input; the other clicks also need one particular mode, so buttons under a pop-up have
 * no effect.
 */
#pragma once

#include "outgame/screens/mode_answers.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

class FloorViewV2;
class RankerViewV2;
class TowerViewV2;

// The tower screen. It never changes the profile: it checks what it can see and hands each request to its owner,
// which answers through the On...Response operations. Energy is paid only once the server has accepted a run.
class TowerCtrlV2 : public ITowerCtrl {
public:
    // The open sub-view, or None for the bare screen. A new value also needs a case in CancelMode,
    // or Back and background clicks could not close it.
    enum class Mode { None, TierUp, LastSeasonReward, RankerDeck, TierRewardList, Help };

    // Every callback may be absent.
    struct Args {
        Handle<TowerViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        // The owner must answer with OnStartPlayResponse, also on failure, or input stays blocked.
        // The same holds for getSeasonReward and getFloorReward with their own responses.
        std::function<void(int stageType, bool toContinue)> startPlay;
        Callback getSeasonReward;
        std::function<void(int level)> getFloorReward;
        Callback setTierUpEnd;
        Callback showBuyEnegry;
        std::function<void(int restTime)> showOffSeason;
        std::function<void(int stageType)> changeStageType;
        Callback goToHome;
        Callback playBgClickFx;
        std::function<void(Widget*)> setBgFxWidget;
        std::function<void(bool)> playBgFx;
    };

    explicit TowerCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override;
    bool Resume() override;
    void OnBackClicked() override;

    void OnStartPlayResponse(bool success, int stageType, bool toContinue) override;
    void OnGetSeasonRewardResponse(bool success) override;
    void OnGetFloorRewardResponse(bool success, int level) override;
    void ResetView() override;

    // Three separate conditions: the screen is entered, it is not paused, and no request is
    // unanswered. Resume therefore does not open input while an answer is pending.
    bool CanInput() const { return _on && _canClick && !_waitResponse; }
    Mode GetMode() const { return _mode; }

    // This and the operations below do not test CanInput; the click handlers do that before
    // calling them.
    void StartPlay(bool toContinue);
    void GetSeasonReward();
    void GetFloorReward(const FloorViewV2* floorView);
    void ShowTierUp();
    void ShowLastSeasonReward();
    void ShowRankerDeck(const RankerViewV2* rankerView);
    void ShowTierRewardList();
    void ShowHelp();
    void CancelTierUp();
    void CancelLastSeasonReward();
    void CancelRankerDeck();
    void CancelTierRewardList();
    void CancelHelp();
    void ShowFxLastSeasonReward();
    void ShowBuyEnergy();
    void PlayBgFx(bool onOff);

    void OnStartClicked();
    void OnContinueClicked();
    void OnGetSeasonRewardClicked();
    void OnFloorRewardClicked(FloorViewV2* floorView);
    void OnShowRankerDeckClicked(RankerViewV2* rankerView);
    void OnRewardInfoClicked();
    void OnHelpClicked();
    void OnModeClicked(int stageType);
    void OnToLobbyClicked();
    void OnTierUpOkClicked();
    void OnSeasonRewardOkClicked();
    void OnBgClicked();

private:
    bool CanInputIn(Mode mode) const { return CanInput() && _mode == mode; }
    bool IsLocked() const;
    // Closes whatever sub-view is open.
    void CancelMode();

    Args _args;
    Mode _mode = Mode::None;
    bool _on = false;
    bool _canClick = false;
    // Raised by the three requests and lowered only by their responses; Enter and Exit leave it as
    // it is.
    bool _waitResponse = false;
};

}  // namespace Ostrevan::Outgame
