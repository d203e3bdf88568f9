// The records of the attack-and-defence league. Its server is switched off, but profiles and screens still know them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/card.h"
#include "player/custom_map.h"
#include "player/rune.h"
#include "player/trap.h"

namespace Ostrevan {

class LeagueLog;
class User;

// This build keeps no league record and its league limits are 0, for no server serves the league. A rehearsal of the
// league's screens (the tests and the drive's league fixture) lends the profile what that server would keep: the
// profile's own `leagues` are then found by their type, and these limits hold. The game itself never lends any.
struct LeagueLoan {
    static inline const LeagueLoan* current = nullptr;

    int goldPerHourInChest = 0;  // Gold a second, despite the name.
    int maxGoldInChest = 0;      // Of one box.
    int boxKeyMax = 0;
    int boxKeyRechargeRestTime = 0;   // To the next key, while keys are below the most.
    LeagueLog* attackInfo = nullptr;  // The opponent that the last search found.
};

class League {
public:
    static constexpr int DayInSec = 86400;

    League() = default;
    League(int leagueType, int points, int bestPoints) : type(leagueType), point(points), maxPoint(bestPoints) {}

    int tier() const;
    int maxTier() const;
    bool HasTheme(int themeType) const;
    // Past the season's end, the length of this month.
    int GetRestTimeSeasonEnd(bool& hasValidRestTime) const;
    bool IsDefenseRewardInDayLimit(int serverUnixtime) const;
    bool CanGetDefenseReward() const { return false; }

    int GetAttackWinCount() const { return _attack.wins; }
    int GetAttackDefeatCount() const { return _attack.defeats; }
    float GetAttackWinRatio() const { return _attack.ratio; }
    int GetDefenseWinCount() const { return _defense.wins; }
    int GetDefenseDefeatCount() const { return _defense.defeats; }
    float GetDefenseWinRatio() const { return _defense.ratio; }
    void SetAttackWinRatio(int winCount, int totalCount) { _attack = Tally::Of(winCount, totalCount); }
    void SetDefenseWinRatio(int winCount, int totalCount) { _defense = Tally::Of(winCount, totalCount); }

    int GetRestTimeToBoxReset() const;
    int GetStolenGold(int index) const;
    int GetRestGoldInBox(float goldProductionPerHour, int boxIndex, int MaxGoldInChest) const;
    int GetBoxGold(float goldProductionPerHour, int MaxGoldInChest) const;
    int GetRestStealGold() const;
    int GetRefindCount(int& max, bool& onRecharging, int& rechargeNextTime, bool& hasRechargeRestTime,
                       int& rechargeRestTime) const;
    int GetRefindCount() const { return 0; }

    int type = 0;
    int point = 0;
    int maxPoint = 0;
    int first = 0;
    int theme = 0;  // Bit t - 1 for each theme t that is owned.
    int reward = 0;
    int nextSeasonTime = 0;
    int rank = 0;
    int total = 0;
    int day_defense = 0;
    int day_defenseTime = 0;
    int boxResetOffset = 0;
    int boxGold = 0;
    int stolenTime = 0;
    std::vector<int> stolenGold;  // Today, from each box.
    int day_gold = 0;
    int day_goldTime = 0;
    int refindUsed = 0;
    int refindTimer = 0;
    OSV_FIELDS(type, point, maxPoint, first, theme, reward, nextSeasonTime, rank, total, day_defense, day_defenseTime,
               boxResetOffset, boxGold, stolenTime, stolenGold, day_gold, day_goldTime, refindUsed, refindTimer)

private:
    struct Tally {
        static Tally Of(int winCount, int totalCount);

        int wins = 0;
        int defeats = 0;
        float ratio = 0;
    };

    int BoxDaysSinceTheft() const;

    mutable int _tier = 0;
    mutable int _maxTier = 0;
    Tally _attack;
    Tally _defense;
};

// One battle of the league.
class LeagueLog {
public:
    static constexpr int MaxRetry = 1;

    struct Goal {
        int gold = 0;
        int time = 0;  // Above 0 once the chest was taken.
        OSV_FIELDS(gold, time)
    };

    int tier() const;
    int enemy_tier() const;
    const std::string& GetValidEnemyName() const;
    int beforeTime() const;
    std::string startTimeText() const;
    // A profile that stands for the opponent.
    std::shared_ptr<User> GetEnemy() const;
    void DeckMakeFromJson();
    int GetStolenGold() const;

    std::string tag;
    int type = 0;
    bool result = false;
    int startTime = 0;
    int duration = 0;
    int point = 0;
    int maxPoint = 0;
    int resultPoint = 0;
    int winPoint = 0;
    int defeatPoint = 0;
    std::string enemy_tag;
    std::string enemy_name;
    int enemy_level = 0;
    int enemy_point = 0;
    int enemy_maxPoint = 0;
    std::vector<Card> deck;
    std::string deckJson;
    std::vector<Card> enemy_cards;
    std::vector<Rune> enemy_runes;
    std::vector<Trap> enemy_traps;
    CustomMap map;
    std::vector<Goal> goals;
    bool revenge = false;
    int tryCount = 0;
    bool defenseReward = false;
    bool ignoredInWinRatio = false;
    bool buff1 = false;
    bool buff2 = false;
    OSV_FIELDS(tag, type, result, startTime, duration, point, maxPoint, resultPoint, winPoint, defeatPoint, enemy_tag,
               enemy_name, enemy_level, enemy_point, enemy_maxPoint, deck, deckJson, enemy_cards, enemy_runes,
               enemy_traps, map, goals, revenge, tryCount, defenseReward, ignoredInWinRatio, buff1, buff2)

private:
    mutable int _tier = 0;
    mutable int _enemy_tier = 0;
    mutable std::optional<std::string> _validEnemyName;
};

}  // namespace Ostrevan
