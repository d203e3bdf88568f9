/*
 * Holds a player's action counts as plain fields, with methods that keep each total and its daily
 * twin in step. Change paired fields through the methods, since writing one directly would leave
 * the other behind.
 */
#pragma once

#include <vector>

#include "player/ad.h"

namespace Ostrevan {

// Declaring the enum without its values is enough for a parameter, and a scoped enum declared this
// way has int as its underlying type.
enum class ShopRewardType;

// One entry per ad kind, added at its first success; a kind without an entry has none yet.
struct AdSuccessCounter {
    int id = 0;  // An AdType.
    int count = 0;
    OSV_FIELDS(id, count)
};

// What the player has done, for the quests: in all, and since the last change of day.
struct ActionCounter {
    // Call with the current time before counting. Within the same day it changes nothing.
    void CheckDayChange(int time);

    void IncStagePlay();
    void IncTowerPlay();
    void UpdateSprintMaxTier(int tier);
    void IncSprintPlay(int tier);
    void IncSprintSeasonReward(int tier);
    void IncStageGoalGet();
    // Take the bundle before its random entries are drawn.
    void IncTokenGamble(const RewardFigure* bundle);
    void IncItemGamble(const RewardFigure* bundle);
    // Counts one success for the ad and, for item or token boxes, also what the bundle holds as
    // gambles. A null bundle adds no gambles.
    void IncShowAd(AdType adType, const RewardFigure* bundle);
    void IncAdSuccess(int adId);
    void IncShopBuy(ShopRewardType shopRewardType, const RewardFigure* bundle);
    void IncItemCompose();
    void IncItemLevelUp();
    void IncItemGet(int grade);
    int GetItemGet(int grade) const;
    // True the first time only.
    bool IncCloudSave();
    void IncSweepRewardUp(int sweepCount);
    void IncAttend() { ++attend_1_0_15; }
    void IncAttendNewbie() { ++attendNewbie_1_0_15; }

    int stagePlay = 0, stagePlay_daily = 0;
    int towerPlay = 0, towerPlay_daily = 0;
    int sprintPlay = 0, sprintPlay_daily = 0;
    // Raised by plays and by season rewards; a lower tier leaves it unchanged.
    int sprintMaxTier = 0;
    int sprintSeasonReward = 0;
    int stageGoalGet = 0, stageGoalGet_daily = 0;
    int tokenGamble = 0, tokenGamble_daily = 0;
    int itemGamble = 0, itemGamble_daily = 0;
    int itemCompose = 0, itemCompose_daily = 0;
    int itemLevelUp = 0, itemLevelUp_daily = 0;
    int itemGet_grade1 = 0, itemGet_grade2 = 0, itemGet_grade3 = 0, itemGet_grade4 = 0, itemGet_grade5 = 0;
    bool cloudSave = false;
    // Starts at 0 and is compared with the time passed to CheckDayChange.
    int dayCheckTime = 0;
    std::vector<AdSuccessCounter> adSuccess;
    int extraSweepRewardUp = 0;
    int attend_1_0_15 = 0;
    int attendNewbie_1_0_15 = 0;
    // Names each field above, so a new counter belongs in this list too.
    OSV_FIELDS(stagePlay, stagePlay_daily, towerPlay, towerPlay_daily, sprintPlay, sprintPlay_daily, sprintMaxTier,
               sprintSeasonReward, stageGoalGet, stageGoalGet_daily, tokenGamble, tokenGamble_daily, itemGamble,
               itemGamble_daily, itemCompose, itemCompose_daily, itemLevelUp, itemLevelUp_daily, itemGet_grade1,
               itemGet_grade2, itemGet_grade3, itemGet_grade4, itemGet_grade5, cloudSave, dayCheckTime, adSuccess,
               extraSweepRewardUp, attend_1_0_15, attendNewbie_1_0_15)
};

}  // namespace Ostrevan
