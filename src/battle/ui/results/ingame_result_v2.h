// The screen that ends a battle, in five templates: a stage with and without rewards, league, tower and sprint.
//
// A show operation only sets the scene. The template plays it: its opening calls ShowNextStar, as does each star when
// it has landed; `_starEnd` starts the chain of reward slots, and the end of that starts the experience count, the
// flying icons and the button row.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/ui/panels/screen_parts.h"

namespace Ostrevan {
class QelLocalization;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::UI {

class IngameResultBox;
class MapTutorialIngameResult;
class NumberChangerXp;
class PlayRewardCtrl;

// Shows how a battle went and what it gave, and hands the player's choice of what to do next to the UI manager.
class IngameResultV2 : public Component {
public:
    using Action = Parts::Action;

    // "+0", "+12", "-3".
    static std::string GetNumberChangeStr(int change);

    void SetButtonHandlers(Action quitHandler, Action retryHandler, Action reviveHandler, Action nextStageHandler,
                           Action quitToCardHandler, Action quitToItemHandler, Action quitToComposeHandler,
                           Action quitToShopHandler);
    void SetStageName(const std::string& stageName);
    void HideStageName();
    void SetUser(int tierId, int point, int pointUp);
    void ShowUser();
    void HideUser();

    // Times are in seconds. These empty the data manager's reward queue.
    void ShowSingleResult(bool win, int playTime, int starTime, int timeLimit, int boxCount, int boxMax, bool canRevive,
                          bool isGoldLimited, int stageStarFlag);
    // A box that was never opened has a time below 0.
    void ShowMultiResult(bool win, int playTime, int starTime, int timeLimit, int boxCount, int boxMax,
                         std::span<const int> boxGolds, std::span<const int> boxOpenTimes, bool isGoldLimited);
    void ShowTowerResult(bool win, int playTime, int starTime, int timeLimit, int boxCount, int boxMax, bool canRevive,
                         bool isGoldLimited, bool isSaved);
    void ShowSprintResult(bool win, int playTime, int starTime, int timeLimit, int boxCount, int boxMax, bool canRevive,
                          bool isGoldLimited, int pointChange);
    void ShowNextStar();

    // What lost a battle, as far as the battle UI knows it.
    enum class Loss { Unknown, Fallen, Fell, TimeUp, CastleFallen, GaveUp };
    // On a defeat, says what lost the battle and what to do about it, where the template has the lines for it. Where
    // the cause is not known, only the advice shows, in its own words; and so it is again after a win.
    void ShowLoss(Loss loss);

    // Makes the buttons work again after what one of them asked for has failed.
    void ClearWaitOnExit() { _onExit = false; }
    Node* GetActiveOkButton() const;
    void SetTutorial(Handle<MapTutorialIngameResult> tutorial) { _tutorial = tutorial; }

    void OnClickQuit() { Exit(_quitHandler); }
    void OnClickRetry() { Exit(_retryHandler); }
    void OnClickRevive() { Exit(_reviveHandler); }
    void OnClickNextStage() { Exit(_nextStageHandler); }
    void OnClickDefeatCard() { Exit(_quitToCardHandler); }
    void OnClickDefeatItem() { Exit(_quitToItemHandler); }
    void OnClickDefeatCompose() { Exit(_quitToComposeHandler); }
    void OnClickDefeatShop() { Exit(_quitToShopHandler); }
    void OnClickRewardAdUp();

    OSV_FIELDS(_winFxs, _defeatFxs, Optional(_tierIcon), Optional(_leaguePointLabel), Optional(_stageNameLabel),
               Optional(_expUpByWinLabel), Optional(_expUpByBoxOpenLabel), Optional(_starBossToggle),
               Optional(_bossKillLabel), Optional(_starBoxToggle), Optional(_boxCountLabel), Optional(_starTimeToggle),
               Optional(_timeLabel), Optional(_starTimeNote), Optional(_bossKillEarnedNote),
               Optional(_boxCountEarnedNote), Optional(_timeEarnedNote), Optional(_boxCountLostNote), _stars,
               Optional(_starEnd), Optional(_starEndDefeatPos), Optional(_starEndDefeatGuide), _boxs, Optional(_xp),
               Optional(_xpEvent), Optional(_rewardCtrl), Optional(_goldLimited), Optional(_fx_saved),
               Optional(_pointChange), _pointUpColor, _pointDownColor, Optional(_buttonGrid), Optional(_exitButton),
               Optional(_retryButton), Optional(_reviveButton), Optional(_nextStageButton), Optional(_rewardAdUpButton),
               Optional(_rewardAdFreeButton), Optional(_buttonTween), Optional(_defeatCardButton),
               Optional(_defeatItemButton), Optional(_defeatComposeButton), Optional(_defeatShopButton),
               Optional(_lossLabel), Optional(_lossTipLabel), Optional(_lossTexts), Optional(_lossTips),
               Optional(_defeatGuideSpot), Optional(_lossCovers), Optional(_goalStars), Optional(_goalIcons),
               Optional(_starGoalIcons))
    OSV_METHODS(ShowNextStar)

private:
    struct Outcome;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(const Outcome& outcome);
    void ShowRewards(bool checkEvent);
    void ShowFx(bool win, bool applyDayOfWeekEvent);
    void ShowStarList(int starFlag, bool bossKill, int boxCount, int boxMax, int playTime, int starTime, int timeLimit);
    void ShowStarTimeNote(bool shown, bool win, int starTime, int playTime);
    void ShowStars(int flag);
    void ShowGoalOfStar(int star);
    void ShowBoxs(std::span<const int> golds, std::span<const int> boxOpenTimes);
    void ShowPointChange(int value);

    void ButtonsOnOff(bool exitOn, bool retryOn, bool reviveOn, bool nextStageOn, bool rewardAdUpOn);
    void ShowRewardAdButton(bool onOff);
    void EnableButtons(bool onOff);
    void ButtonEnabled();
    void Exit(const Action& handler);
    void OnRewardAdUpResponse(bool success);

    std::vector<Handle<Node>> _winFxs, _defeatFxs;
    Handle<Sprite> _tierIcon;
    Handle<Label> _leaguePointLabel, _stageNameLabel, _expUpByWinLabel, _expUpByBoxOpenLabel;
    Handle<Toggle> _starBossToggle, _starBoxToggle, _starTimeToggle;
    Handle<QelLocalization> _bossKillLabel, _boxCountLabel, _timeLabel;
    // Under the time goal: the star time and the time the battle took, so a missed goal says why.
    Handle<QelLocalization> _starTimeNote;
    // Under each goal whose star an earlier win earned and this battle missed.
    Handle<QelLocalization> _bossKillEarnedNote, _boxCountEarnedNote, _timeEarnedNote;
    Handle<QelLocalization> _boxCountLostNote;  // Every chest opened in a lost battle.
    std::vector<Handle<EventTween>> _stars;
    Handle<EventTween> _starEnd, _starEndDefeatPos, _starEndDefeatGuide;
    // The goals' own marks, in the order of the goals: the boss, the chests, the time. The big stars stand in the same
    // order, one a goal; each goal's lit star comes on with its big star, so a player matches a star to its row.
    std::vector<Handle<EventTween>> _goalStars;
    std::vector<Handle<Sprite>> _goalIcons;
    std::vector<Handle<Sprite>> _starGoalIcons;  // One a big star.
    std::vector<int> _starGoals;                 // The goals met, by `_goalStars`' order, in the order they light.
    std::vector<Handle<IngameResultBox>> _boxs;
    Handle<NumberChangerXp> _xp;
    Handle<Node> _xpEvent;
    Handle<PlayRewardCtrl> _rewardCtrl;
    Handle<Node> _goldLimited, _fx_saved;
    Handle<Label> _pointChange;
    Color _pointUpColor, _pointDownColor;
    Handle<Grid> _buttonGrid;
    Handle<Button> _exitButton, _retryButton, _reviveButton, _nextStageButton, _rewardAdUpButton, _rewardAdFreeButton;
    Handle<Tween> _buttonTween;
    Handle<Button> _defeatCardButton, _defeatItemButton, _defeatComposeButton, _defeatShopButton;
    // The line that says what lost the battle, and the advice under it. Their texts by `Loss`; a cause without a text
    // of its own hides the line, and leaves the advice that the template gives.
    Handle<QelLocalization> _lossLabel, _lossTipLabel;
    std::vector<int> _lossTexts, _lossTips;
    int _plainTip = 0;
    Handle<Node> _defeatGuideSpot;  // What stands where the defeat guide comes, hidden where it is to come.
    Handle<Node> _lossCovers;       // What the line that says what lost the battle stands in place of, while it shows.

    Action _quitHandler, _retryHandler, _reviveHandler, _nextStageHandler;
    Action _quitToCardHandler, _quitToItemHandler, _quitToComposeHandler, _quitToShopHandler;
    Handle<MapTutorialIngameResult> _tutorial;
    bool _onExit = false;
    bool _waitResponse = false;
    int _starStep = 0;
    int _starMax = 0;
    bool _showDefeatGuide = false;
};

}  // namespace Ostrevan::Ingame::UI
