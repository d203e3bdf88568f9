#pragma once

#include <optional>

#include "engine/base/fields.h"

namespace Ostrevan {

enum class RewardType {
    None,
    Exp,
    Gem,
    Gold,
    Energy,
    Revival,
    BoxKey,
    GoldKey,
    Item,
    Scroll,
    Wyvel,
    Unit,
    Token,
    Buff
};

// What the reward screens say a reward came for.
enum class RewardFromType { None, UserLevelUp, Stage_3star };

// One granted reward, queued for the reward screens.
struct Reward {
    RewardType type = RewardType::None;
    int id = 0;  // The owned instance for cards and items; the table key for scrolls, tokens and buffs.
    int count = 0;
    RewardFromType fromType = RewardFromType::None;

    Reward MakeClone() const { return *this; }

    OSV_FIELDS(type, id, count, fromType)
};

// A card, item, scroll, token or buff, as far as showing it goes. What does not apply is 0.
struct RewardEntry {
    int dbKey = 0;
    int grade = 0;
    int count = 0;
};

// A reward bundle as DbReward sees it.
class IRewardBundle {
public:
    // The plain number of a type from Exp to GoldKey.
    virtual int GetAmount(RewardType type) const = 0;
    // Entry `number` in the list of a type from Item to Buff, if there is one. Wyvel and Unit both mean the cards.
    virtual std::optional<RewardEntry> GetEntry(RewardType type, int number) const = 0;

protected:
    ~IRewardBundle() = default;
};

// What the tables ask about the player's belongings. The data manager sets `instance` while it exists.
class IOwnedGoods {
public:
    static inline const IOwnedGoods* instance = nullptr;

    // By instance id.
    virtual std::optional<RewardEntry> FindOwnedCard(int id) const = 0;
    virtual std::optional<RewardEntry> FindOwnedItem(int id) const = 0;
    virtual int GetOwnedScrollCount(int scrollType) const = 0;

protected:
    ~IOwnedGoods() = default;
};

}  // namespace Ostrevan
