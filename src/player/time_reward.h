#pragma once

#include "player/reward_figure.h"

namespace Ostrevan {

class DbChest_Record;

// The idle chest. It fills at the rates of the player's stage, for up to a day, and may be emptied once an hour.
class TimeReward {
public:
    static constexpr int REWARD_COOLTIME = 3600;
    static constexpr int MAX_TIME = 86400;
    static constexpr float REWARD_PER_SECONDS = 1.0f / 14400;
    static constexpr int REWARD_MULTIPLE = 6;

    // Reading the time starts the first period.
    int GetRewardElapsedTime();
    int GetRestRewardTime();
    static const DbChest_Record* GetChestInfo();
    static void GetRewardPerMinute(float& gold, float& token, float& scroll);

    // Gold follows the present rate over the whole time; scrolls and tokens, once drawn, stay.
    void Update();
    void Clear();

    RewardFigure reward;
    OSV_FIELDS(reward, _lastRewardTime)

private:
    int SecondsSinceClaim();
    void DrawScrolls(int count);
    void DrawTokens(int count);

    int _lastRewardTime = 0;
};

}  // namespace Ostrevan
