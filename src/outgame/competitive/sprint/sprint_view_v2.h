/*
 * Puts the sprint screen and its panels behind one set of calls for a controller. The calls that
 * open a panel return whether it could be opened, and their hide counterparts return nothing and
 * accept a missing panel. What is kept between calls is the handles and the step of the season
 * clock; tier, points and rest time are looked up when they are needed. SetClickHandlers() has to
 * run before clicks can reach the controller.
 */
#pragma once

#include "engine/scene/task.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/competitive/sprint/sprint_history_view_v2.h"
#include "outgame/competitive/sprint/sprint_matching_view_v2.h"
#include "outgame/competitive/sprint/sprint_play_button_view_v2.h"
#include "outgame/competitive/sprint/sprint_ranker_list_v2.h"
#include "outgame/competitive/sprint/sprint_season_reward_view_v2.h"
#include "outgame/competitive/sprint/sprint_tier_reward_list_v2.h"
#include "outgame/competitive/sprint/sprint_tier_up_view_v2.h"
#include "outgame/screens/help_view_v2.h"
#include "outgame/shell/widgets/time_labels.h"

namespace Ostrevan::Outgame {

// The sprint screen: the player's tier and points, the season's clock, its buttons and the panels that its controller
// opens one at a time. It decides nothing but its own display; every panel and label may be missing, and then its
// show reports false so that the controller keeps its state.
class SprintViewV2 : public Component {
public:
    // Show() hands it to the play button view and GetStageType() to callers, so both speak of the
    // same stage type.
    static constexpr int STAGE_TYPE = 2;

    void SetClickHandlers(Callback startClickHandler, Callback getSeasonRewardClickHandler,
                          std::function<void(int)> stageModeClickHandler, Callback showRanking,
                          SprintRankerViewV2::ClickHandler showRankerDeckClickHandler, Callback rewardInfoClickHandler,
                          Callback helpClickHandler, Callback historyClickHandler, Callback backClickHandler,
                          Callback bgClickHandler);
    void Show();
    void Hide();
    void ResetView();
    bool SetBgFxWidget(const std::function<void(Widget*)>& callback);
    bool ShowTierUp(int tierId);
    void HideTierUp();
    // Tier and rank rewards use the same panel, and HideLastSeasonReward() closes it for either.
    bool ShowLastSeasonTierReward(int tier);
    bool ShowLastSeasonRankReward(int rank);
    void ShowFxLastSeasonReward();
    void HideLastSeasonReward();
    bool ShowRankerDeck(SprintRankerViewV2* rankerView);
    void HideRankerDeck();
    bool ShowTierRewardList();
    void HideTierRewardList();
    bool ShowHelp();
    void HideHelp();
    bool ShowHistory();
    void HideHistory();
    bool ShowRanking();
    void HideRanking();
    bool ShowMatching(int count, int max);
    void HideMatching();
    void HidePlayModeList();
    void OnStartPlayResponse(bool success);
    void UpdatePlayButton();
    int GetTierId() const;
    // Changes the icon and name on the screen, not the player's data. A tier set here by hand
    // lasts until the next Show(), ResetView() or UpdateTier(), which put the user's own tier
    // back.
    void SetTier(int tierId);
    void UpdateUserInfo();
    bool TryGetSeasonRestTime(int& restTime) const;
    void SetSeasonRestTime(int seconds);
    void UpdateSeasonRestTime();
    void StartUpdateSeasonRestTime();
    void StopUpdateSeasonRestTime();
    int GetStageType() const { return STAGE_TYPE; }
    void UpdateTier() { SetTier(GetTierId()); }
    void UpdateTierRewardList(bool resetScroll, bool forced);
    // The result does not matter here: the button is updated after a failure as well as after a
    // success.
    void OnGetSeasonRewardResponse(bool) { UpdatePlayButton(); }

    // All of these are optional, so code that uses a new one has to test its handle first, as the
    // present methods do.
    OSV_FIELDS(Optional(_playButtonView), Optional(_rankerList), Optional(_tierUpView), Optional(_seasonRewardView),
               Optional(_rankerDeckView), Optional(_tierRewardList), Optional(_helpView), Optional(_historyView),
               Optional(_matchingView), Optional(_tierIcon), Optional(_tierNameLabel), Optional(_userPoint),
               Optional(_seasonRestTimeLabel), Optional(_rankingButton), Optional(_rewardInfoButton),
               Optional(_helpButton), Optional(_historyButton), Optional(_back), Optional(_background),
               Optional(_bgFxWidget))

private:
    // The clock follows the node: Show() and Hide() start and stop it through the active state and
    // need no calls of their own.
    void OnEnable() override { StartUpdateSeasonRestTime(); }
    void OnDisable() override { StopUpdateSeasonRestTime(); }
    Task UpdatingSeasonRestTime();
    void HidePanels();

    Handle<SprintPlayButtonViewV2> _playButtonView;
    Handle<SprintRankerListV2> _rankerList;
    Handle<SprintTierUpViewV2> _tierUpView;
    Handle<SprintSeasonRewardViewV2> _seasonRewardView;
    Handle<Node> _rankerDeckView;  // The season screens' ranker deck.
    Handle<SprintTierRewardListV2> _tierRewardList;
    Handle<HelpViewV2> _helpView;
    Handle<SprintHistoryViewV2> _historyView;
    Handle<SprintMatchingViewV2> _matchingView;
    Handle<Sprite> _tierIcon;
    Handle<Label> _tierNameLabel;
    Handle<Label> _userPoint;
    Handle<RestTimeLabel> _seasonRestTimeLabel;
    Handle<ButtonHandler> _rankingButton, _rewardInfoButton, _helpButton, _historyButton, _back, _background;
    // The screen does nothing with it itself; SetBgFxWidget() passes it to the caller's callback.
    Handle<Widget> _bgFxWidget;
    // Holds no step until the first start, so Stop() is also called on an empty handle.
    StepHandle _updatingSeasonRestTime;
};

}  // namespace Ostrevan::Outgame
