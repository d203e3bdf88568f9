// A stage's start, revival, result and sweep, and the bonuses of a play's reward.
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_type.h"
#include "player/amounts.h"
#include "player/analytics.h"
#include "player/answer.h"
#include "player/data_mngr.h"
#include "player/event_mngr.h"

namespace Ostrevan {

namespace {

constexpr int kMainLine = 0;
constexpr int kLastLoggedStage = 30;  // After it, only each hundredth clear has an event of its own.
constexpr int kLoggedClearStep = 100;
constexpr int kFirstAdBonusStage = 5;
constexpr int kSprintOpenStage = 6;
constexpr int kSprintOpenedText = 3062;
constexpr int kTowerOpenStage = 11;
constexpr int kTowerOpenedText = 3055;

std::shared_ptr<RewardFigure> StageReward(int level, DbStage_Str column) {
    return RewardFigure::MakeFromDbJson(DbStage::instance()->GetStr(level, column));
}

int EnergyCost(int type) {
    return DbStageType::instance()->GetInt(type, DbStageType_Int::cost);
}

bool HasOwnEvents(int type, int level) {
    return type == kMainLine && level >= 1 && level <= kLastLoggedStage;
}

// Logs each result and gives some an event of their own: main line stages 1 to 30 for a win or a
// loss, later ones only for a win on a multiple of 100. A loss at 7 adds stage_defeat_07, a win at
// 200 adds stage_clear_200, and a win at 130 adds nothing.
void LogResult(int type, int level, int time, bool won) {
    Analytics::LogEvent("stage_result", {{"type", type}, {"level", level}, {"time", time}, {"result", won ? 1 : 0}});
    const bool isMilestone = type == kMainLine && won && level > kLastLoggedStage && level % kLoggedClearStep == 0;
    if (HasOwnEvents(type, level) || isMilestone)
        Analytics::LogEvent(fmt::format("stage_{}_{:02}", won ? "clear" : "defeat", level));
}

bool IsInStarTime(int level, int time, int revivedCount) {
    // Each revival extends the limit: with a limit of 60 and a bonus of 10, two revivals allow 80.
    // The product is made in 64 bits so that it cannot overflow.
    const int64_t bonus = int64_t{DbIngameRule::RevivalTimeBonus} * revivedCount;
    return time <= DbStage::instance()->GetInt(level, DbStage_Int::starTime) + bonus;
}

void DoubleStacks(auto& stacks) {
    for (Stack& entry : stacks) AddAmount(entry.stack, entry.stack);
}

}  // namespace

void DataMngr::StageStart(int type, int level, SuccessFailDelegate callback) {
    Progress* progress = _user ? _user->GetProgress(type) : nullptr;
    // UseEnergy stands last because it spends: a level not yet reached is refused before any
    // energy goes.
    if (!progress || progress->level < level || !_user->UseEnergy(EnergyCost(type))) return Answer(callback, false);
    RegisterNotification(LocalNotification::EnergyFull);
    // GetRunningStage compares this with the level that later calls name, so a revival or a result
    // for another stage is refused.
    progress->lastLevel = level;
    progress->goals = GenerateGoals(level);
    DoStageStart(type, level, callback);
}

void DataMngr::StageRetry(int type, int level) {
    Progress* progress = GetRunningStage(type, level);
    // Goals still held from the start are kept; new ones are drawn only when there are none left.
    // A retry spends no energy.
    if (!progress || !progress->goals.empty()) return;
    progress->goals = GenerateGoals(level);
    SaveGame();
}

void DataMngr::DoStageStart(int type, int level, const SuccessFailDelegate& callback) {
    Analytics::LogEvent("stage_start", {{"type", type}, {"level", level}});
    SucceedAndSave(callback);
}

// A stage counts as running if its level has been reached and is the one in lastLevel. Null
// without a user too, so callers may use _user once this has given a result.
Progress* DataMngr::GetRunningStage(int type, int level) const {
    Progress* progress = _user ? _user->GetProgress(type) : nullptr;
    return progress && level <= progress->level && level == progress->lastLevel ? progress : nullptr;
}

void DataMngr::StageRevive(int type, int level, int time, bool free, SuccessFailDelegate callback) {
    if (!GetRunningStage(type, level) || (!free && _user->revival < 1)) return Answer(callback, false);
    if (!free) --_user->revival;
    Analytics::LogEvent("stage_revive", {{"type", type}, {"level", level}, {"time", time}});
    if (HasOwnEvents(type, level)) Analytics::LogEvent(fmt::format("stage_revive_{:02}", level));
    SucceedAndSave(callback);
}

// Gathers the base reward for a win or a loss, the goals opened, and for a win the clear reward
// and, on the furthest stage, the first-clear reward. They go into one figure, so the day's bonus
// covers them all.
void DataMngr::StageResult(int type, int level, int time, bool result, const std::vector<bool>& goals, int revivedCount,
                           SuccessFailDelegate callback) {
    ClearRewards();
    Progress* progress = GetRunningStage(type, level);
    if (!progress) return Answer(callback, false);
    LogResult(type, level, time, result);
    if (result && type == kMainLine) _user->timeReward.Update();  // At the old stage's rates.

    RewardFigure reward;
    reward.Add(StageReward(level, DbStage_Str::baseReward).get());
    const bool openedAll = CollectGoals(*progress, goals, reward);

    Stage* stage = GetUserStage(type, level);
    if (!stage) stage = &_user->stages.emplace_back(Stage{.type = type, .level = level});
    // Read before new flags are added, so the star reward is paid by the win that completes the
    // set and not by later ones.
    const bool hadAllStars = stage->HasStarFlag(Stage_Star::All);
    if (result) {
        reward.Add(StageReward(level, DbStage_Str::reward).get());
        if (level == progress->level) {
            reward.Add(StageReward(level, DbStage_Str::firstReward).get());
            // Winning stage 5 as the furthest sets both values to 6. A second result for 5 then
            // fails in GetRunningStage, so the first-clear reward is not paid twice.
            progress->lastLevel = ++progress->level;
        }
        if (IsInStarTime(level, time, revivedCount)) stage->AddFlag(Stage_Star::Time);
        if (openedAll) stage->AddFlag(Stage_Star::Box);
        ReportScore();
    }

    GrantPlayReward(reward);
    // Paid apart from the play's reward, so neither the day's bonus nor the advert's offer
    // includes it.
    if (result && !hadAllStars && stage->HasStarFlag(Stage_Star::All))
        GetReward(StageReward(level, DbStage_Str::starReward).get(), false, RewardFromType::Stage_3star);
    _user->actCounter.IncStagePlay();
    LevelUpAndSucceed(callback);
}

// Pays for several runs of a stage that has all its stars, without playing them. First-clear and
// star rewards are not part of it.
void DataMngr::SweepStage(int type, int level, int times, SuccessFailDelegate callback) {
    ClearRewards();
    Progress* progress = _user ? _user->GetProgress(type) : nullptr;
    const Stage* stage = GetUserStage(type, level);
    if (!progress || !stage || !stage->HasStarFlag(Stage_Star::All) || times < 1) return Answer(callback, false);
    // The whole price is taken at once, after the other checks. The product is made in 64 bits and
    // clamped, so a huge count cannot wrap round to a small price.
    if (!_user->UseEnergy(ClampAmount(int64_t{times} * EnergyCost(type)))) return Answer(callback, false);
    progress->lastLevel = level;
    if (type == kMainLine) _user->timeReward.Update();

    const std::shared_ptr<RewardFigure> baseReward = StageReward(level, DbStage_Str::baseReward);
    const std::shared_ptr<RewardFigure> clearReward = StageReward(level, DbStage_Str::reward);
    RewardFigure total;
    for (int run = 0; run < times; ++run) {
        total.Add(baseReward.get());
        total.Add(clearReward.get());
        for (const RewardFigure& chest : GenerateGoals(level)) {
            total.Add(&chest);
            _user->actCounter.IncStageGoalGet();
        }
        _user->actCounter.IncStagePlay();
    }
    SetSweepCount(times);
    GrantPlayReward(total);
    LevelUpAndSucceed(callback);
}

// Null if the stage has no record. The pointer leads into _user->stages and must not be kept
// across an insertion, which may move the elements.
Stage* DataMngr::GetUserStage(int type, int level) const {
    if (!_user) return nullptr;
    for (Stage& stage : _user->stages) {
        if (stage.type == type && stage.level == level) return &stage;
    }
    return nullptr;
}

void DataMngr::GrantPlayReward(RewardFigure& reward) {
    // The day's bonus is applied first, so the advert offers the raised amount: 100 gold on a day
    // that doubles gold pays 200 and offers 200 more.
    SetPlayRewardAdUpFig(&ApplyDayOfWeekEvent(reward));
    GetReward(&reward);
}

RewardFigure& DataMngr::ApplyDayOfWeekEvent(RewardFigure& reward) {
    for (const RewardType bonus : EventMngr::instance()->GetDayOfWeekRewards()) {
        if (bonus == RewardType::Exp) AddAmount(reward.exp, reward.exp);
        if (bonus == RewardType::Gold) AddAmount(reward.gold, reward.gold);
        if (bonus == RewardType::Scroll) DoubleStacks(reward.scrolls);
        if (bonus == RewardType::Token) DoubleStacks(reward.tokens);
    }
    reward.Update();
    return reward;
}

// Copies the play's gold, scrolls and tokens as the offer for an advert; experience is left out. A
// null reward still replaces the old offer, with an empty one.
void DataMngr::SetPlayRewardAdUpFig(const RewardFigure* playReward) {
    auto bonus = std::make_shared<RewardFigure>();
    if (playReward) {
        bonus->gold = playReward->gold;
        for (const Scroll& scroll : playReward->scrolls) bonus->scrolls.emplace_back(scroll.type, scroll.stack);
        for (const Token& token : playReward->tokens) bonus->tokens.emplace_back(token.type, token.stack);
    }
    playRewardAdUpFig = std::move(bonus);
}

bool DataMngr::CanPlayRewardAdUp() const {
    const Ad* ad = GetAd(AdType::PlayRewardUp);
    if (!ad || !ad->canRewarded() || !ad->isLoaded()) return false;
    const Progress* mainLine = _user->defaultStage();
    return playRewardAdUpFig && playRewardAdUpFig->hasNonZero() && mainLine && mainLine->level >= kFirstAdBonusStage;
}

void DataMngr::CheckWithStageLevel() {
    CheckAppReveiw();
    CheckNewPlayModeOpened();
}

void DataMngr::CheckNewPlayModeOpened() {
    if (!_ui || !_user || !_user->defaultStage()) return;
    const auto announce = [this](int openStage, bool& notified, int textId) {
        if (notified || _user->defaultStage()->level < openStage) return false;
        notified = true;
        ShowError(textId);
        return true;
    };
    // The second call runs only if the first shows nothing, so a player at stage 12 with neither
    // mode announced hears of the sprint now and of the tower at the next check.
    if (announce(kSprintOpenStage, _user->sprint.notified, kSprintOpenedText) ||
        announce(kTowerOpenStage, _user->infiniteTower.notified, kTowerOpenedText))
        SaveGame();
}

void DataMngr::TestStageStart() {
    if (const Progress* last = _user ? _user->defaultStage() : nullptr)
        StageStart(last->type, last->lastLevel, nullptr);
}

// Passes free as true, so the test spends no revival.
void DataMngr::TestRevive() {
    if (const Progress* last = _user ? _user->defaultStage() : nullptr)
        StageRevive(last->type, last->lastLevel, 0, true, nullptr);
}

void DataMngr::TestStage() {
    if (const Progress* last = _user ? _user->defaultStage() : nullptr)
        StageResult(last->type, last->lastLevel, 0, true, {true, true, true}, 0, nullptr);
}

}  // namespace Ostrevan
