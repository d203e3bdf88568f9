// The records of the sprint race, which are both saved with the profile and exchanged with the game server.
#pragma once

#include <optional>
#include <string>

#include "player/card.h"
#include "player/multiplay.h"

namespace Ostrevan {

class User;

struct Sprint : Base_Multiplay {
    int tier() const;

    int point = 0;
    int rank = 0;  // 0 is unranked.
    OSV_FIELDS(point, rank)
};

struct Sprint_User : Sprint {
    Sprint_User() = default;
    explicit Sprint_User(const User& user);

    uint64_t id = 0;
    std::string name;
    int level = 0;
    std::vector<Multiplay_Card> cards;
    int pre_rank = 0;
    int pre_point = 0;
    float percent = 0;
    std::string uuid;
    std::string cert;
    OSV_DERIVED_FIELDS(Sprint, id, name, level, cards, pre_rank, pre_point, percent, uuid, cert)
};

// One run: an opponent's, or the player's own result.
struct Sprint_Data {
    void SetEndTime(bool goalIn, float endTime);

    std::optional<Sprint_User> player;
    int mapType = 0;
    int mapTier = 0;
    std::string playData;
    int goalInTime = 0;  // Whole seconds; 0 without the goal.
    OSV_FIELDS(player, mapType, mapTier, playData, goalInTime)
};

// One participant of a past race.
struct Sprint_RecordUser {
    Sprint_RecordUser() = default;
    explicit Sprint_RecordUser(const Sprint_User& user) : id(user.id), name(user.name), point(user.point) {}
    explicit Sprint_RecordUser(const Sprint_Data& data);

    int tier() const;
    bool IsGoalIn() const { return goalInTime > 0; }
    void SetEndTime(bool goalIn, float endTime);
    void SetGoalInTime(const Sprint_Data& data) { goalInTime = data.goalInTime; }

    uint64_t id = 0;
    std::string name;
    int point = 0;
    int goalInTime = 0;
    OSV_FIELDS(id, name, point, goalInTime)
};

// One past race.
struct Sprint_Record {
    static constexpr int MAX_RECORD_COUNT = 10;

    Sprint_Record() = default;
    // The opponents' times are estimates until the race has been run.
    Sprint_Record(const Sprint_User* user, int myRank, bool iAmDead, const std::vector<Sprint_Data>& enemyData,
                  int raceTier, int raceType);

    Sprint_RecordUser* GetRecordUser(uint64_t userId);
    Sprint_RecordUser* GetRecordUser(const Sprint_Data& entry) {
        return entry.player ? GetRecordUser(entry.player->id) : nullptr;
    }
    void SetGoalInTime(const Sprint_Data& entry);

    // Orders the others by their times and seats the player, one of `data` or null, at `myRank`.
    void UpdateRanking(const Sprint_RecordUser* myData, int myRank, bool iAmDead);
    void UpdateRanking(const Sprint_Data& myData, bool iAmDead) {
        UpdateRanking(GetRecordUser(myData), myData.player ? myData.player->rank : 0, iAmDead);
    }
    void UpdateRanking(uint64_t userId, int myRank, bool iAmDead) {
        UpdateRanking(GetRecordUser(userId), myRank, iAmDead);
    }
    int GetPointChange(uint64_t userId, const Sprint_RecordUser*& userData, int& rank) const;

    std::vector<Sprint_RecordUser> data;  // In finishing order.
    int mapTier = 0;
    int mapType = 0;
    int deadRank = 7;  // The first rank that did not finish.
    int saveTime = 0;
    OSV_FIELDS(data, mapTier, mapType, deadRank, saveTime)
};

// The player's season. Update moves the rankers and opponents out of the stored lists, so they are never saved.
class Sprint_League : public Sprint {
public:
    static constexpr int ENEMY_COUNT = 5;
    static constexpr int RANK_MAX = 30;

    int pre_tier() const;

    void UpdateEnemyData() { _enemyDataClone = std::exchange(enemyData, {}); }
    std::vector<Sprint_Data>& GetEnemyData() { return _enemyDataClone; }
    void UpdateRankers() { _rankersClone = std::exchange(rankers, {}); }
    std::vector<Sprint_User>& GetRankers() { return _rankersClone; }
    static Sprint_User* GetUserInfo(std::vector<Sprint_User>& list) { return FindOwnEntry(list); }
    Sprint_User* GetUserInfo() { return GetUserInfo(_rankersClone); }
    static int GetUserRank(std::vector<Sprint_User>& list) { return GetUserInfo(list) ? GetUserInfo(list)->rank : 0; }
    int GetUserRank() { return GetUserRank(_rankersClone); }

    void Update();
    void SortRankers();

    // A race enters the history as lost and last, and stays so unless it is finished.
    void MakeNewRecord(int mapTier, int mapType);
    void UpdateLastRecord(const Sprint_Data* myData, bool iAmDead);
    void ClearLastRecord() { _raceIsOpen = false; }
    // For a result that cannot be sent.
    void AddLastPlayPointChange();

    std::string app_version;
    std::vector<Sprint_User> rankers;
    std::vector<Sprint_Data> enemyData;
    std::string cert;  // Of the race; at first contact, the player's id.
    int serverTime = 0;
    int seasonStartTime = 0;
    int nextSeasonTime = 0;
    int pre_rank = 0;
    int pre_point = 0;
    int pre_seasonNum = 0;
    bool notified = false;
    std::vector<Sprint_Record> histories;  // Oldest first.
    OSV_DERIVED_FIELDS(Sprint, app_version, rankers, enemyData, cert, serverTime, seasonStartTime, nextSeasonTime,
                       pre_rank, pre_point, pre_seasonNum, notified, histories)

private:
    Sprint_Record* LastPlayData() { return _raceIsOpen && !histories.empty() ? &histories.back() : nullptr; }
    int LastPlace() const { return static_cast<int>(_enemyDataClone.size()) + 1; }

    double updateTime = 0;
    bool _raceIsOpen = false;
    std::vector<Sprint_Data> _enemyDataClone;
    std::vector<Sprint_User> _rankersClone;
};

// What this client has already taken or shown in each season.
class Sprint_Transaction : public SeasonWindow {
public:
    bool HasSeasonReward(int pre_seasonNum, int pre_point) const {
        return pre_seasonNum >= std::max(seasonNum_reward, 0) && pre_point > 0;
    }
    void SetSeasonRewarded(int pre_seasonNum) { seasonNum_reward = pre_seasonNum + 1; }
    // The first look in a season only notes the tier.
    bool NeedCheckTierUp(int pre_seasonNum, int tier);
    void SetTierUpChecked(int pre_seasonNum, int tier);

    int seasonNum_reward = 0;
    int preSeasonNum_tierUp = 0;
    int tierUp = 0;
    OSV_FIELDS(seasonNum_reward, preSeasonNum_tierUp, tierUp)
};

}  // namespace Ostrevan
