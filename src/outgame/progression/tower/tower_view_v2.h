/*
 * Puts the parts of the tower screen behind one interface, so that the owner passes in callbacks
 * and answers without reaching for the widgets. Enabling the component starts a repeating season
 * refresh and disabling it stops that refresh. The tier and the season are not stored here but
 * read from the user at each refresh. The response methods only update what is seen once a request
 * has been answered.
 */
#pragma once

#include "engine/scene/task.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/progression/tower/floor_list_v2.h"
#include "outgame/progression/tower/ranker_deck_view_v2.h"
#include "outgame/progression/tower/ranker_list_v2.h"
#include "outgame/progression/tower/season_reward_view_v2.h"
#include "outgame/progression/tower/tier_reward_list_v2.h"
#include "outgame/progression/tower/tier_up_view_v2.h"
#include "outgame/progression/tower/tower_play_button_view_v2.h"
#include "outgame/screens/help_view_v2.h"
#include "outgame/shell/widgets/time_labels.h"

namespace Ostrevan::Outgame {

// The tower screen: the player's tier, the season clock, the play area, the levels, the rankers with the player's
// own row, and five sub-views over them.
class TowerViewV2 : public Component {
public:
    // Handed to both the play area and the level list by Show, so the two work on the same stage
    // type.
    static constexpr int STAGE_TYPE = 1;
    using WidgetSetter = std::function<void(Widget*)>;

    static int GetStageType() { return STAGE_TYPE; }

    // In this order: start, continue, season reward, play mode, lobby, level reward, ranker deck, tier-up OK,
    // season reward OK, reward info, help, back, background.
    void SetClickHandlers(Callback start, Callback toContinue, Callback getSeasonReward,
                          std::function<void(int)> modeClickHandler, Callback toLobby,
                          FloorViewV2::FloorHandler floorRewardClickHandler,
                          RankerListV2::RankerHandler showRankerDeckClickHandler, Callback tierUpOkClickHandler,
                          Callback seasonRewardOkClickHandler, Callback rewardInfoClickHandler,
                          Callback helpClickHandler, Callback backClickHandler, Callback bgClickHandler);
    void Show();
    void Hide();
    void ResetView();
    int GetTierId() const;
    // Changes the icon and the name only. The id is not kept, so the next UpdateTier puts the
    // user's own tier back.
    void SetTier(int tierId);
    void UpdateTier() { SetTier(GetTierId()); }
    // Without a user, `restTime` is 0 and the answer false.
    bool TryGetSeasonRestTime(int& restTime) const;
    void SetSeasonRestTime(int seconds);
    // True while a season runs.
    bool UpdateSeasonRestTime();
    void StartUpdateSeasonRestTime();
    // Leaves the label showing the last time that was set.
    void StopUpdateSeasonRestTime() { _updatingSeasonRestTime.Stop(); }
    void UpdatePlayButton();
    void UpdateFloorList(bool resetScroll, bool forced);
    void UpdateFloorViews();
    void UpdateRankerList(bool resetScroll, bool forced);
    void UpdateTierRewardList(bool resetScroll, bool forced);
    void HidePlayModeList();
    void UpdateUserInfo();

    // The openers that return a bool give false when their view is not assigned; nothing has
    // opened then, so no click from it will follow.
    bool ShowTierUp(int tierId);
    bool ShowLastSeasonReward(int tierId, int rank);
    bool ShowRankerDeck(const RankerViewV2* rankerView);
    bool ShowTierRewardList();
    bool ShowHelp();
    void HideTierUp();
    void HideLastSeasonReward();
    void HideRankerDeck();
    void HideTierRewardList();
    void HideHelp();
    void ShowFxLastSeasonReward();
    // False without a widget for the owner's background effect.
    bool SetBgFxWidget(const WidgetSetter& setter);

    void OnStartPlayResponse(bool success);
    void OnGetSeasonRewardResponse(bool success);
    void OnGetFloorRewardResponse(bool success, int level);

    // Every handle is optional, so a layout may leave parts out. A handle added here as optional
    // needs the same null test wherever it is used.
    OSV_FIELDS(Optional(_playButtonView), Optional(_floorList), Optional(_rankerList), Optional(_tierUpView),
               Optional(_seasonRewardView), Optional(_tierRewardList), Optional(_rankerDeckView), Optional(_helpView),
               Optional(_tierIcon), Optional(_tierNameLabel), Optional(_seasonRestTimeLabel), Optional(_fx_offSeason),
               Optional(_rewardInfoButton), Optional(_rewardInfo2Button), Optional(_helpButton), Optional(_back),
               Optional(_background), Optional(_userInfo), Optional(_bgFxWidget))

private:
    // Goes through the restarting method, so enabling the component again does not add a second
    // loop.
    void OnEnable() override { StartUpdateSeasonRestTime(); }
    void OnDisable() override { StopUpdateSeasonRestTime(); }
    Task UpdatingSeasonRestTime();
    void HideSubViews();

    Handle<TowerPlayButtonViewV2> _playButtonView;
    Handle<FloorListV2> _floorList;
    Handle<RankerListV2> _rankerList;
    Handle<TierUpViewV2> _tierUpView;
    Handle<SeasonRewardViewV2> _seasonRewardView;
    Handle<TierRewardListV2> _tierRewardList;
    Handle<RankerDeckViewV2> _rankerDeckView;
    Handle<HelpViewV2> _helpView;
    Handle<Sprite> _tierIcon;
    Handle<Label> _tierNameLabel;
    Handle<RestTimeLabel> _seasonRestTimeLabel;
    Handle<Node> _fx_offSeason;
    Handle<ButtonHandler> _rewardInfoButton, _rewardInfo2Button, _helpButton, _back, _background;
    // The player's own row. It is of the same type as a ranker's, but is filled by UpdateUserInfo
    // rather than by the list.
    Handle<RankerViewV2> _userInfo;
    Handle<Widget> _bgFxWidget;

    // Kept so that a restart or OnDisable can stop the endless refresh.
    StepHandle _updatingSeasonRestTime;
};

}  // namespace Ostrevan::Outgame
