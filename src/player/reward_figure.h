#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "player/buff.h"
#include "player/card.h"
#include "player/league.h"
#include "player/stacks.h"

namespace Ostrevan {

// The one shape of goods: what a stage, chest, quest or shop offer gives. A bundle owns its entries, so a copy may be
// granted without touching the one that a table keeps.
class RewardFigure : public IRewardBundle {
public:
    virtual ~RewardFigure() = default;

    // From a table's cell; null for an empty one.
    static std::shared_ptr<RewardFigure> MakeFromDbJson(std::string_view dbJson);

    // The one thing that a single icon shows. After changing fields by hand, call Update.
    void Update() const;
    bool hasNonZero() const { return Main().nonZero; }
    RewardType rewardType() const { return Main().type; }
    int dbKey() const { return Main().dbKey; }
    int rewardCount() const { return Main().count; }
    RewardType GetRewardType() const;

    void Add(const RewardFigure* addition);
    void CopyTo(RewardFigure& to) const;

    int GetScrollCount() const;
    int GetTokenCount() const;
    // The most that the random entries can come to, with the fixed ones.
    int GetMaxScrollCount() const;
    int GetMaxTokenCount() const;

    // Draws the random scrolls and tokens. No card is given more tokens than it can use.
    void Generates();
    void GenerateScrolls();
    void GenerateTokens();

    int GetAmount(RewardType type) const override;
    std::optional<RewardEntry> GetEntry(RewardType type, int number) const override;

    int exp = 0;
    int gold = 0;
    int gem = 0;
    int boxKey = 0;
    int goldKey = 0;
    int energy = 0;
    int revival = 0;
    std::vector<Card> cards;
    std::vector<Item> items;
    std::vector<Scroll> scrolls;
    std::vector<Token> tokens;
    std::vector<Buff> buffs;
    // Shown only by the league's screens; never added or granted.
    int doubleKey = 0;
    int token = 0;
    std::vector<Trap> traps;
    std::vector<LeagueLog::Goal> goals;
    OSV_FIELDS(exp, gold, gem, boxKey, goldKey, energy, revival, cards, items, scrolls, tokens, buffs, doubleKey, token,
               traps, goals)

private:
    struct MainReward {
        bool updated = false;
        bool nonZero = false;
        RewardType type = RewardType::None;
        int dbKey = 0;
        int count = 0;
    };

    const MainReward& Main() const;

    mutable MainReward _main;
};

// An offer of the day shop.
class DayShop : public RewardFigure {
public:
    int type = 0;  // The shop id modulo 10000.
    bool purchased = false;
    OSV_DERIVED_FIELDS(RewardFigure, type, purchased)
};

}  // namespace Ostrevan
