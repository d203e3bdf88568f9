#pragma once

#include <memory>
#include <string>

#include "engine/base/fields.h"

namespace Ostrevan {

class RewardFigure;

enum class AdType {
    None,
    Energy,
    Retry,
    Box,
    GoldBox,
    Gem,
    PlayRewardUp,
    TokenBox,
    BigTokenBox,
    ScrollBox,
    BigScrollBox,
    Buff_Atk,
    Buff_Hp,
    TimeReward,
    EnergyGift12,
    EnergyGift18,
    Gold
};

// The views of one kind of rewarded ad: up to `max` in each period, with a cool-down after each.
struct Ad {
    // From the ad table.
    int period() const;
    int period_offset() const;
    int max() const;
    int cool() const;
    const std::string& adId() const;
    const RewardFigure* cachedReward() const;
    // A fresh bundle, to grant.
    std::shared_ptr<RewardFigure> reward() const;

    // The last view lies in the current period.
    bool isOnPeriod() const;
    int restTime() const;
    int nextRestTime() const;
    bool canRewarded() const;
    int canRestCount() const;
    bool HasAd() const;
    bool isLoaded() const;
    void SetOld() const;

    AdType type = AdType::None;
    int timer = 0;  // The last view.
    int count = 0;  // In the period of the last view.
    OSV_FIELDS(type, timer, count)
};

}  // namespace Ostrevan
