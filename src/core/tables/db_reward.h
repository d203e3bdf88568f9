#pragma once

#include <string>

#include "core/tables/db_sprite_util.h"
#include "core/tables/reward.h"

namespace Ostrevan {

// Turns a reward into what the screens show: name, count, icon and background. It owns no table. Each operation takes
// the reward by type, table key and grade; as an entry of a bundle; or as a granted reward. One that cannot be
// resolved shows as nothing.
class DbReward {
public:
    static const DbReward* instance();

    bool TryGetRewardDbKey(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber, int& dbKey,
                           int& grade) const;
    bool TryGetRewardDbKey(const Reward* reward, int& dbKey, int& grade) const;
    bool TryGetRewardCount(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber, int& count) const;
    bool TryGetRewardCount(const Reward* reward, int& count) const;
    // What a display with room for one entry shows of a bundle.
    RewardType GetRewardType(const IRewardBundle* rewardFig) const;
    std::string ApplyGradeColor(const std::string& str, int grade) const;

    std::string GetNameStr(RewardType rewardType, int dbKey, int grade) const;
    std::string GetNameStr(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const;
    std::string GetNameStr(const Reward* reward) const;
    void SetNameLabel(Label* label, RewardType rewardType, int dbKey, int grade) const;
    void SetNameLabel(Label* label, RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const;
    void SetNameLabel(Label* label, const Reward* reward) const;

    std::string GetCountStr(RewardType rewardType, int count) const;
    std::string GetCountStr(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const;
    std::string GetCountStr(const Reward* reward) const;
    void SetCountLabel(Label* label, RewardType rewardType, int count) const;
    void SetCountLabel(Label* label, RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const;
    void SetCountLabel(Label* label, const Reward* reward) const;

    std::string GetSpriteName(RewardType rewardType, Asset<Atlas>& atlas, int dbKey, int grade) const;
    std::string GetSpriteName(RewardType rewardType, int dbKey, int grade) const;
    std::string GetSpriteName(RewardType rewardType, const IRewardBundle* rewardFig, Asset<Atlas>& atlas,
                              int rewardNumber) const;
    std::string GetSpriteName(const Reward* reward, Asset<Atlas>& atlas) const;
    // These also give the sprite its type's size.
    void SetSprite(Sprite* sprite, RewardType rewardType, int dbKey, int grade) const;
    void SetSprite(Sprite* sprite, RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const;
    void SetSprite(Sprite* sprite, const Reward* reward) const;
    void SetSpriteDimensions(Sprite* sprite, RewardType rewardType) const;

    // Only items have a background.
    std::string GetBgSpriteName(RewardType rewardType, int grade) const;
    std::string GetBgSpriteName(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const;
    std::string GetBgSpriteName(const Reward* reward) const;
    void SetBgSprite(Sprite* sprite, RewardType rewardType, int grade) const;
    void SetBgSprite(Sprite* sprite, RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const;
    void SetBgSprite(Sprite* sprite, const Reward* reward) const;
    void SetBgSpriteDimensions(Sprite* sprite, RewardType rewardType) const;

private:
    // The type is None when the reward could not be resolved.
    struct Shown {
        RewardType type = RewardType::None;
        int dbKey = 0;
        int grade = 0;
    };

    Shown Resolve(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const;
    Shown Resolve(const Reward* reward) const;
};

}  // namespace Ostrevan
