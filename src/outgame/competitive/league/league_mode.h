#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/setup/scenes/scene_mngr.h"
#include "core/sound_control.h"
#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "outgame/competitive/league/gold_chest_mode.h"
#include "outgame/competitive/league/league_progress.h"
#include "outgame/competitive/league/league_updaters.h"
#include "outgame/competitive/league/season_reward.h"
#include "outgame/competitive/league/tier_button.h"
#include "outgame/shell/tutorial/guided_screen.h"
#include "outgame/shell/tutorial/league_tutorials.h"
#include "outgame/shell/widgets/button_lock.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/outgame_tutorial.h"
#include "outgame/shell/widgets/time_labels.h"
#include "outgame/shop/box/login_reward_ctrl.h"
#include "outgame/shop/box/open_box.h"

namespace Ostrevan {
class League;
class LeagueLog;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

namespace Legacy {
class RevengeMode;
}  // namespace Legacy
class MinimapMode;
class MultiOpen;
class SetEnemyTag;

// The older league panel: the player's tier on a strip of tier buttons with the progress marker over it, the points,
// rank and win ratios, the box keys and their recharge, the season's rest time, and the buttons that open the revenge
// list, the gold chest, the season rewards, the enemy-tag test, the map editor and a league battle.
//
// It shows the profile's league record of its type and nothing else: without one it turns itself off each time it is
// shown. Its figures are drawn when it is shown and when the hub passes on news of the league; the times redraw every
// second. The outgame tutorials attach their steps to it, and while some are attached the revenge list stays shut.
//
// The actions that leave for a battle or the map editor, and the return from them, are in league_mode_battle.cpp.
class LeagueMode : public Component,
                   public IGuidedScreen,
                   public ILeaguePointUpdater,
                   public ILeagueRankUpdater,
                   public ILeagueDefenseLogUpdater {
public:
    using PlayType = SceneMngr::PlayType;

    // Display
    void UpdateModeOnEnabled(Callback callback);
    void UpdateMode(Callback onFinished);
    void Init();
    void UpdateTierPoint(const League& league);
    void UpdateRank(const League* league);
    void UpdateAttackWinRatio(const League* league);
    void UpdateDefenseWinRatio(const League* league);
    void UpdateFirstGems();
    void UpdateRevengeButton();
    void UpdateGoldChestButton();
    void UpdateSeasonRestTime();
    void UpdateKeyInfo();
    void UpdateMapSettingWarning();
    void OnTierUpEnded(const Callback& callback);
    // Null without the data manager or the profile.
    League* GetLeague() const;

    // News from the hub
    void OnLeaguePointUpdated() override;
    void OnLeagueRankUpdated() override;
    void OnLeagueDefenseLogUpdated() override;

    // Pop-ups
    void ShowRevengeList();
    void OnRevengeListClosed();
    void ShowGoldChest();
    void OnGoldChestClosed() { UpdateGoldChestButton(); }
    void ShowSeasonReward();
    void OnSeasonRewardClosed();
    void OnClickSetEnemyTag();
    void OnClickSetEnemyTagNo();
    void SwitchKeyDescription();
    void HideKeyDescription();
    void OnLoginComplete();
    void AutoOpenRevengeMode() {}

    // Screen changes wait while the panel asks the server.
    void LockModeChange();
    void UnlockModeChange();
    bool CanRequestToServer() const;

    // Tutorial hooks
    void SetSceneTutorial(OutgameTutorialScene* tutorial);
    void ClearSceneTutorial(const OutgameTutorialScene* tutorial);
    void SetRewardTutorial(OutgameTutorial* tutorial);
    void ClearRewardTutorial(const OutgameTutorial* tutorial);
    void SetMapSettingTutorial(OutgameTutorial* tutorial);
    void ClearMapSettingTutorial(const OutgameTutorial* tutorial);
    void SetPlayTutorial(OutgameTutorial* tutorial);
    void ClearPlayTutorial(const OutgameTutorial* tutorial);
    void SetRevengeTutorial(OutgameTutorial* tutorial);
    void ClearRevengeTutorial(const OutgameTutorial* tutorial);
    void SetDefLogCtrlOnTutorial(Component* ctrl);
    void ClearDefLogCtrlOnTutorial(const Component* ctrl);
    void SetTutorial(TutorialRole role, Component* step) override;
    void ClearTutorial(TutorialRole role, const Component* step) override;

    bool mapSettingMode() const { return _mapSettingMode; }
    void ResetMapSettingMode() { _mapSettingMode = false; }
    LeagueType type() const { return _type; }

    // Battles and the map editor
    void LeagueStart();
    void MapSetting();
    void LeagueRevenge(const LeagueLog* defenseLog);
    void OnClickSetEnemyTagYes(const std::string& enemyTag);
    void FindNewEnemy();
    void CancelMinimap();
    void DoLeagueStart(bool forceRefind);
    void TestEnemyMap(const std::string& enemyTag);
    void TestEnemyMapResponse(bool success);
    void OnEnemyFounded(bool done, bool revenge, PlayType playType, int playTutorialId);
    void RequestMultiplayStart(PlayType playType, int playTutorialId);
    void MultiplayStartResponse(bool done, PlayType playType, int playTutorialId);
    void HideMinimap();
    void LoadLeagueScene(PlayType playType, int playTutorialId);
    void OnIngameLoaded();
    void OnIngameClosed(bool win);
    void UpdateTierProgress();
    void OnOutgameLoaded();
    void OnOpenHide();

    OSV_FIELDS(_type, Optional(tweensRoot), Optional(scrollBg), Optional(tierGrid), Optional(tierPrefab),
               Optional(userTierImage), Optional(userTierPoint), Optional(seasonRestTimeLabel), Optional(start),
               Optional(keyCount), Optional(keyTimeLabel), Optional(keyTimePrefix), Optional(keyTimeSuffix),
               Optional(keyDescription), Optional(keyDescButton), Optional(keyDescBalloon), Optional(mapSetting),
               Optional(newTrapCount), Optional(revengeMode), Optional(revengeModeButton), Optional(newDefenseLogCount),
               Optional(seasonReward), Optional(seasonRewardButton), Optional(goldChestButton), Optional(newGoldChest),
               Optional(goldChestMode), Optional(matching), Optional(openBox), Optional(startSound),
               Optional(_leagueProgress), Optional(_minimapMode), Optional(_setEnemyTagButton), Optional(_setEnemyTag),
               Optional(_loginRewardCtrl), Optional(_singleOpen), Optional(_singleLock), Optional(_leagueOpen),
               Optional(_leagueOpenTutorial), _rankNumMax, Optional(_rankStartTutorial), Optional(_rankNum),
               Optional(_attackWinCount), Optional(_attackDefeatCount), Optional(_attackWinRatio),
               Optional(_defenseWinCount), Optional(_defenseDefeatCount), Optional(_defenseWinRatio),
               _hasNoDefenseRecordMsgLocalId, _needMapSettingMsgLocalId, _needRevengeTutorialMsgLocalId)
    OSV_METHODS(LeagueStart, MapSetting, ShowRevengeList, ShowGoldChest, ShowSeasonReward, OnClickSetEnemyTag,
                SwitchKeyDescription, HideKeyDescription)

    Handle<Node> tweensRoot;
    Handle<Widget> scrollBg;
    Handle<Grid> tierGrid;
    Handle<TierButton> tierPrefab;
    Handle<Sprite> userTierImage;
    Handle<Label> userTierPoint;
    Handle<RestTimeLabel> seasonRestTimeLabel;
    Handle<Button> start;
    Handle<Label> keyCount;
    Handle<RestTimeLabel> keyTimeLabel;
    Handle<Label> keyTimePrefix, keyTimeSuffix;
    Handle<Node> keyDescription;
    Handle<Button> keyDescButton, keyDescBalloon;
    Handle<Button> mapSetting;
    Handle<Label> newTrapCount;
    Handle<Legacy::RevengeMode> revengeMode;
    Handle<Button> revengeModeButton;
    Handle<Label> newDefenseLogCount;
    Handle<SeasonReward> seasonReward;
    Handle<Button> seasonRewardButton;
    Handle<Button> goldChestButton;
    Handle<Label> newGoldChest;
    Handle<GoldChestMode> goldChestMode;
    Handle<Node> matching;  // While an opponent is searched.
    Handle<OpenBox> openBox;
    Handle<SoundControl> startSound;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Task UpdatingTimes();
    void UpdateButtonsForTutorial();
    bool HasDefenseLogs() const;
    bool IsRevengeListOn() const;
    bool IsSeasonRewardOn() const;
    bool IsSetEnemyTagOn() const;
    bool HasBlockingTutorial() const;
    // Before and after a request: the screen-change lock and the pause of the league's news, both under the panel.
    void PrepareRequest();
    void ReleaseRequest();

    LeagueType _type = LeagueType::Racing;
    Handle<LeagueProgress> _leagueProgress;
    Handle<MinimapMode> _minimapMode;
    Handle<Button> _setEnemyTagButton;
    Handle<SetEnemyTag> _setEnemyTag;
    Handle<LoginRewardCtrl> _loginRewardCtrl;
    Handle<MultiOpen> _singleOpen;
    Handle<ButtonLock> _singleLock;
    Handle<MultiOpen> _leagueOpen;
    Handle<OutgameTutorial> _leagueOpenTutorial;
    int _rankNumMax = 100;  // Ranks above it read as a share of the league.
    Handle<OutgameTutorial> _rankStartTutorial;
    Handle<Label> _rankNum;
    Handle<Label> _attackWinCount, _attackDefeatCount, _attackWinRatio;
    Handle<Label> _defenseWinCount, _defenseDefeatCount, _defenseWinRatio;
    int _hasNoDefenseRecordMsgLocalId = 1525;
    int _needMapSettingMsgLocalId = 1524;
    int _needRevengeTutorialMsgLocalId = 0;

    std::vector<Handle<Tween>> _tweens;
    std::unique_ptr<GridCtrl<TierButton>> _gridCtrl;
    bool _initDone = false;
    bool _canUpdateModeOnEnabled = false;
    bool _hasDefenseLogs = false;
    bool _isMultiplay = false;
    bool _canSingleOpen = false;
    bool _canLeagueOpen = false;
    bool _mapSettingMode = false;
    bool _canUpdateDefenseLogs = false;
    Handle<const Component> _defLogCtrlOnTutorial;
    Handle<OutgameTutorialScene> _sceneTutorial;
    Handle<OutgameTutorial> _rewardTutorial, _mapSettingTutorial, _revengeTutorial, _playTutorial;
    std::optional<std::vector<std::string>> _keyRestTimeTexts;
    StepHandle _updatingTimes;
};

}  // namespace Ostrevan::Outgame
