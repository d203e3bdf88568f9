#include "battle/ui/results/ingame_result_v2.h"

#include <algorithm>
#include <array>

#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/results/ingame_result_box.h"
#include "battle/ui/results/league_player.h"
#include "battle/ui/results/number_changer.h"
#include "battle/ui/results/play_reward_ctrl.h"
#include "core/tables/db_stage_tower.h"
#include "core/text/qel_localization.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "player/data_mngr.h"
#include "player/event_mngr.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;

namespace {

int AllOrNoStars(bool win) {
    return static_cast<int>(win ? Stage_Star::All : Stage_Star::None);
}

constexpr int kTimeLeftOnClockText = 24053;
// What the star time pill of the battle came to: time of it left at the win, run out before it, or not won.
constexpr int kStarTimeLeftAtWinText = 78500;
constexpr int kStarTimeRanOutText = 78501;
constexpr int kStarTimeNotWonText = 78502;
constexpr std::array kGoalsInRowOrder{Stage_Star::Win, Stage_Star::Box, Stage_Star::Time};
constexpr int kWinInTimeText = 24054;

std::string GoalScore(bool met, const std::string& score) {
    return FormatText("{0}({1})[-]", met ? "[00FF00]" : "[FF0000]", score);
}

// A star that the stage already has is never shown as missed. Its note then says that an earlier win earned it,
// and what this battle did, so that a lit star is never read as met this time.
void ShowGoal(Toggle* toggle, QelLocalization* line, QelLocalization* earnedNote, bool hasStar, bool met,
              const std::string& score) {
    if (toggle) toggle->SetValue(hasStar);
    const bool keptFromBefore = hasStar && !met;
    if (line) line->Localize({keptFromBefore ? "" : GoalScore(met, score)});
    if (!earnedNote) return;
    earnedNote->node()->SetActive(keptFromBefore);
    if (keptFromBefore) earnedNote->Localize({score});
}

std::string MinutesAndSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return FormatText("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

}  // namespace

// The defaults are what the kinds of result have in common.
struct IngameResultV2::Outcome {
    bool win;
    int playTime, starTime, timeLimit;
    int boxCount, boxMax;
    bool canRevive;
    bool isGoldLimited;

    int starFlag = AllOrNoStars(win);
    bool onWeekdayEvent = false;
    bool withDefeatGuide = false;
    bool inLeague = false;
    bool isSaved = false;
    bool hasNextStage = false;
    std::span<const int> boxGolds{}, boxOpenTimes{};
    std::optional<int> pointChange{};
};

void IngameResultV2::ShowSingleResult(bool win, int playTime, int starTime, int timeLimit, int boxCount, int boxMax,
                                      bool canRevive, bool isGoldLimited, int stageStarFlag) {
    const User* user = CurrentUser();
    Outcome outcome{win, playTime, starTime, timeLimit, boxCount, boxMax, canRevive, isGoldLimited};
    outcome.starFlag = stageStarFlag;
    outcome.onWeekdayEvent = true;
    outcome.withDefeatGuide = !win && user && user->TutorialCleared();
    Show(outcome);
}

void IngameResultV2::ShowMultiResult(bool win, int playTime, int starTime, int timeLimit, int boxCount, int boxMax,
                                     std::span<const int> boxGolds, std::span<const int> boxOpenTimes,
                                     bool isGoldLimited) {
    Outcome outcome{win, playTime, starTime, timeLimit, boxCount, boxMax, false, isGoldLimited};
    outcome.inLeague = true;
    outcome.boxGolds = boxGolds;
    outcome.boxOpenTimes = boxOpenTimes;
    Show(outcome);
}

void IngameResultV2::ShowTowerResult(bool win, int playTime, int starTime, int timeLimit, int boxCount, int boxMax,
                                     bool canRevive, bool isGoldLimited, bool isSaved) {
    const SceneMngr* scenes = SceneMngr::instance();
    Outcome outcome{win, playTime, starTime, timeLimit, boxCount, boxMax, canRevive, isGoldLimited};
    outcome.isSaved = isSaved;
    outcome.hasNextStage = win && scenes && DbStageTower::instance()->GetLevelRecord(scenes->GetSceneLevel() + 1);
    Show(outcome);
}

void IngameResultV2::ShowSprintResult(bool win, int playTime, int starTime, int timeLimit, int boxCount, int boxMax,
                                      bool canRevive, bool isGoldLimited, int pointChange) {
    Outcome outcome{win, playTime, starTime, timeLimit, boxCount, boxMax, canRevive, isGoldLimited};
    outcome.pointChange = pointChange;
    Show(outcome);
}

void IngameResultV2::Show(const Outcome& outcome) {
    _showDefeatGuide = outcome.withDefeatGuide;
    SetActive(_defeatGuideSpot, !_showDefeatGuide);
    if (outcome.inLeague) HideStageName();
    outcome.inLeague ? ShowUser() : HideUser();

    // The boxes come first: the gold slot holds back what they show.
    ShowBoxs(outcome.boxGolds, outcome.boxOpenTimes);
    ShowRewards(outcome.onWeekdayEvent);
    ShowFx(outcome.win, outcome.onWeekdayEvent);
    SetActive(_fx_saved, outcome.isSaved);
    ShowStarList(outcome.starFlag, outcome.win, outcome.boxCount, outcome.boxMax, outcome.playTime, outcome.starTime,
                 outcome.timeLimit);
    ShowStars(outcome.starFlag);

    if (_xp) _xp->SetForXp();
    for (Label* label : {_expUpByWinLabel, _expUpByBoxOpenLabel}) SetText(label, GetNumberChangeStr(0));
    outcome.pointChange ? ShowPointChange(*outcome.pointChange) : SetActive(_pointChange, false);
    SetActive(_goldLimited, outcome.isGoldLimited);

    const DataMngr* data = DataMngr::instance();
    const bool mayRetry = !outcome.win && !outcome.inLeague;
    ButtonsOnOff(true, mayRetry, mayRetry && outcome.canRevive, outcome.hasNextStage,
                 data && data->CanPlayRewardAdUp());
    EnableButtons(true);
    node()->SetActive(true);
}

void IngameResultV2::ShowLoss(Loss loss) {
    const auto textOf = [loss](const std::vector<int>& texts) {
        const auto index = static_cast<size_t>(loss);
        return index < texts.size() ? texts[index] : 0;
    };
    if (_lossLabel) {
        const int text = textOf(_lossTexts);
        _lossLabel->node()->SetActive(text > 0);
        if (text > 0) _lossLabel->SetTextId(text);
        SetActive(_lossCovers, text <= 0);
    }
    if (_lossTipLabel) {
        if (_plainTip <= 0) _plainTip = _lossTipLabel->GetLocalId();
        const int tip = textOf(_lossTips);
        if (const int shown = tip > 0 ? tip : _plainTip; shown > 0) _lossTipLabel->SetTextId(shown);
    }
}

std::string IngameResultV2::GetNumberChangeStr(int change) {
    return (change < 0 ? "" : "+") + std::to_string(change);
}

void IngameResultV2::SetStageName(const std::string& stageName) {
    ShowText(_stageNameLabel, stageName);
}

void IngameResultV2::HideStageName() {
    Enable(_stageNameLabel, false);
}

void IngameResultV2::SetUser(int tierId, int point, int pointUp) {
    SetTierIcon(_tierIcon, tierId);
    ShowText(_leaguePointLabel, FormatText("{0:N0} ({1})", point, GetNumberChangeStr(pointUp)));
}

void IngameResultV2::ShowUser() {
    const LeagueStanding standing = LeagueStanding::OfPlayer();
    SetUser(standing.tierId, standing.point, standing.pointUp);
}

void IngameResultV2::HideUser() {
    Enable(_tierIcon, false);
    Enable(_leaguePointLabel, false);
}

void IngameResultV2::ShowRewards(bool checkEvent) {
    if (!_rewardCtrl) return;
    DataMngr* data = DataMngr::instance();
    data && data->HasReward() ? _rewardCtrl->SetRewards(&data->rewards, checkEvent) : _rewardCtrl->SetEmptyRewards();
}

void IngameResultV2::ShowFx(bool win, bool applyDayOfWeekEvent) {
    for (Node* fx : _winFxs) SetActive(fx, win);
    for (Node* fx : _defeatFxs) SetActive(fx, !win);
    if (!_xpEvent) return;

    const EventMngr* event = applyDayOfWeekEvent ? EventMngr::instance() : nullptr;
    _xpEvent->SetActive(event && std::ranges::count(event->GetDayOfWeekRewards(), RewardType::Exp) > 0);
}

void IngameResultV2::ShowStarList(int starFlag, bool bossKill, int boxCount, int boxMax, int playTime, int starTime,
                                  int timeLimit) {
    const int restTime = std::max(timeLimit - playTime, 0);
    ShowGoal(_starBossToggle, _bossKillLabel, _bossKillEarnedNote.get(), Stage::HasStarFlag(starFlag, Stage_Star::Win),
             bossKill, bossKill ? "1/1" : "0/1");
    // A lost battle lights no star, however many chests it opened: the count says what was done, in the colour of a
    // goal met where every chest was opened, and a note says why its star stays dark. A star kept from an earlier win
    // keeps its own note.
    const bool hasBoxStar = Stage::HasStarFlag(starFlag, Stage_Star::Box);
    const bool allBoxes = boxMax > 0 && boxCount == boxMax;
    ShowGoal(_starBoxToggle, _boxCountLabel, _boxCountEarnedNote.get(), hasBoxStar,
             (bossKill || !hasBoxStar) && allBoxes, FormatText("{0}/{1}", boxCount, boxMax));
    if (_boxCountLostNote) _boxCountLostNote->node()->SetActive(!bossKill && allBoxes && !hasBoxStar);
    const bool hasTimeStar = Stage::HasStarFlag(starFlag, Stage_Star::Time);
    const bool inTime = bossKill && starTime > 0 && playTime <= starTime;
    ShowGoal(_starTimeToggle, nullptr, nullptr, hasTimeStar, inTime, {});
    // The number is what the clock had left at the end, as the player last saw it.
    if (_timeLabel && hasTimeStar && !inTime) _timeLabel->SetTextId(kWinInTimeText);
    if (_timeLabel && !(hasTimeStar && !inTime))
        _timeLabel->SetTextId(kTimeLeftOnClockText, {GoalScore(inTime, MinutesAndSeconds(restTime))});
    // A star kept from before says what this battle did in the goal's own measure, the time it had left, won or lost.
    if (_timeEarnedNote) {
        _timeEarnedNote->node()->SetActive(hasTimeStar && !inTime);
        if (hasTimeStar && !inTime) _timeEarnedNote->Localize({MinutesAndSeconds(restTime)});
    }
    ShowStarTimeNote(starTime > 0 && !(hasTimeStar && !inTime), bossKill, starTime, playTime);
}

// The note speaks of the star time as the battle's star pill showed it: the time that it began with, and what was
// left of it at the win, or that it ran out first; a battle not won is told to win before it runs out.
void IngameResultV2::ShowStarTimeNote(bool shown, bool win, int starTime, int playTime) {
    if (!_starTimeNote) return;
    _starTimeNote->node()->SetActive(shown);
    if (!shown) return;
    const std::string starTimeText = MinutesAndSeconds(starTime);
    if (!win) return _starTimeNote->SetTextId(kStarTimeNotWonText, {starTimeText});
    if (playTime > starTime) return _starTimeNote->SetTextId(kStarTimeRanOutText, {starTimeText});
    _starTimeNote->SetTextId(kStarTimeLeftAtWinText, {starTimeText, MinutesAndSeconds(starTime - playTime)});
}

void IngameResultV2::ShowStars(int flag) {
    _starStep = 0;
    _starMax = Stage::GetStar(flag);
    for (EventTween* star : _stars) StopEvent(star);
    for (EventTween* ending : {_starEnd, _starEndDefeatPos, _starEndDefeatGuide}) StopEvent(ending);

    // The goals met, in the order of their rows, whose big stars light one after another.
    _starGoals.clear();
    for (int goal = 0; goal < std::ssize(kGoalsInRowOrder); ++goal) {
        if (Stage::HasStarFlag(flag, kGoalsInRowOrder[goal])) _starGoals.push_back(goal);
    }
    for (EventTween* goalStar : _goalStars) StopEvent(goalStar);
    for (Sprite* icon : _starGoalIcons) SetActive(icon, false);
}

// Each big star stands for one goal, in the order of the goal rows under them, and lights in its own place: a missed
// goal leaves its own star dark rather than the last one. The row of the goal lights with its star.
void IngameResultV2::ShowGoalOfStar(int goal) {
    if (goal < std::ssize(_goalStars)) ShowEvent(_goalStars[goal]);
    Sprite* icon = goal < std::ssize(_starGoalIcons) ? _starGoalIcons[goal].get() : nullptr;
    const Sprite* goalIcon = goal < std::ssize(_goalIcons) ? _goalIcons[goal].get() : nullptr;
    if (!icon || !goalIcon) return;
    icon->SetSpriteName(goalIcon->spriteName());
    icon->node()->SetActive(true);
}

void IngameResultV2::ShowNextStar() {
    if (_starStep < _starMax && _starStep < std::ssize(_starGoals)) {
        const int goal = _starGoals[_starStep];
        if (goal < std::ssize(_stars) && _stars[goal]) {
            ++_starStep;
            ShowGoalOfStar(goal);
            return ShowEvent(_stars[goal]);
        }
    }

    // A screen with fewer big stars than goals met still lights every goal's own star.
    for (int star = _starStep; star < std::ssize(_starGoals); ++star) {
        if (_starGoals[star] < std::ssize(_goalStars)) ShowEvent(_goalStars[_starGoals[star]]);
    }
    ShowEvent(_starEnd);
    if (!_showDefeatGuide) return;
    ShowEvent(_starEndDefeatPos);
    ShowEvent(_starEndDefeatGuide);
}

void IngameResultV2::ShowBoxs(std::span<const int> golds, std::span<const int> boxOpenTimes) {
    for (size_t index = 0; index < _boxs.size(); ++index) {
        const bool known = index < golds.size();
        const bool opened = known && index < boxOpenTimes.size() && boxOpenTimes[index] >= 0;
        if (_boxs[index]) _boxs[index]->Set(known ? golds[index] : 0, opened);
    }
}

void IngameResultV2::ShowPointChange(int value) {
    SetText(_pointChange, FormatText("({0}{1:N0})", value > 0 ? "+" : "", value));
    SetColor(_pointChange, value > 0 ? _pointUpColor : _pointDownColor);
}

}  // namespace Ostrevan::Ingame::UI
