// The records of the infinite tower, which are both saved with the profile and exchanged with the game server.
#pragma once

#include <string>

#include "player/card.h"
#include "player/multiplay.h"

namespace Ostrevan {

class User;

struct InfiniteTower : Base_Multiplay {
    std::string app_version;
    int currentLevel = 0;  // Of this run.
    int currentTime = 0;
    int totalLevel = 0;  // One above the season's best floor.
    int totalTime = 0;
    int tier = 0;
    OSV_FIELDS(app_version, currentLevel, currentTime, totalLevel, totalTime, tier)
};

// A member of the league, and the body of a request.
struct InfiniteTower_User : InfiniteTower {
    InfiniteTower_User() = default;
    explicit InfiniteTower_User(const User& user);

    uint64_t id = 0;
    std::string name;
    int level = 0;
    int pre_rank = 0;
    int pre_tier = 0;
    std::vector<Multiplay_Card> cards;
    std::string uuid;
    std::string cert;
    OSV_DERIVED_FIELDS(InfiniteTower, id, name, level, pre_rank, pre_tier, cards, uuid, cert)
};

// The league as the server reports it. Update moves the members out of the stored list, so they are never saved.
class InfiniteTower_League : public InfiniteTower {
public:
    using Members = std::vector<InfiniteTower_User>;

    Members& GetMembers() { return _membersClone; }
    static InfiniteTower_User* GetUserInfo(Members& list) { return FindOwnEntry(list); }
    InfiniteTower_User* GetUserInfo() { return GetUserInfo(_membersClone); }
    // From 1; 0 when the player is not listed.
    static int GetUserRank(Members& list);
    int GetUserRank() { return GetUserRank(_membersClone); }

    void Update();
    void SortMembers();
    void UpdateMembers() { _membersClone = std::exchange(members, {}); }

    Members members;
    double updateTime = 0;
    std::string cert;  // Of the run; at first contact, the player's id.
    int serverTime = 0;
    int seasonStartTime = 0;
    int nextSeasonTime = 0;
    int pre_rank = 0;
    int pre_tier = 0;
    int pre_seasonNum = 0;
    int maxTier = 0;
    bool notified = false;
    OSV_DERIVED_FIELDS(InfiniteTower, members, cert, serverTime, seasonStartTime, nextSeasonTime, pre_rank, pre_tier,
                       pre_seasonNum, maxTier, notified)

private:
    Members _membersClone;
};

// What this client has already taken or shown in each season.
class InfiniteTower_Transaction : public SeasonWindow {
public:
    static constexpr int MaxLevel = 100;
    static constexpr int RewardLevels = 5;

    // A run allows revival on one floor only.
    bool CanTryRevive(int level) const { return revivalLevel == 0 || revivalLevel >= level; }
    int CalcRevivalLevel(bool win, int level, bool revived) const;

    static bool TryGetRewardMask(int level, uint32_t& mask);
    bool IsRewardIn(int level) const;
    void SetRewarded(int level);
    // Each new season opens the floors' rewards again.
    void UpdateRewarded(int pre_seasonNum);

    bool HasSeasonReward(int pre_seasonNum, int pre_rank) const {
        return pre_seasonNum >= std::max(seasonNum_rank, 0) && pre_rank > 0;
    }
    void SetSeasonRewarded(int pre_seasonNum) { seasonNum_rank = pre_seasonNum + 1; }
    bool NeedCheckTierUp(int pre_seasonNum, int pre_tier) const {
        return pre_seasonNum >= std::max(seasonNum_tier, 0) && pre_tier > 0;
    }
    void SetTierUpChecked(int pre_seasonNum) { seasonNum_tier = pre_seasonNum + 1; }

    int seasonNum_rank = 0;
    int seasonNum_tier = 0;
    int seasonNum_reward = 0;
    uint32_t reward_flag = 0;
    int revivalLevel = 0;
    OSV_FIELDS(seasonNum_rank, seasonNum_tier, seasonNum_reward, reward_flag, revivalLevel)
};

}  // namespace Ostrevan
