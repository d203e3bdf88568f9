#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/tables/card_stat.h"

namespace Ostrevan {
class DbCardSkill_Record;
}

namespace Ostrevan::Ingame::Model {

// A card of a side's profile, as the battle reads it.
struct ProfileCard {
    int id = 0;       // Its number among the profile's cards.
    int tableId = 0;  // Its key in the card table.
    int grade = 1;
    int level = 1;
    int skill = 0;
    bool isLeader = false;
    bool isMinion = false;
};

struct ProfileTrap {
    int tableId = 0;
    int level = 0;
};

// What a card gives the units it brings, or what a unit without one has.
struct UnitStats {
    std::vector<CardStat> stats;  // By `DbStatType`.
    std::optional<std::array<int, 3>> itemSkillIds;
    std::vector<int> abilLevels;  // The card's, by ability slot, once its stats are read.
};

// A side's profile as the battle reads it: its cards and traps, and what those and its talents add. Whoever starts
// the battle supplies one for each side that has a profile, and one for the player. A `cardId` is the `id` of a
// ProfileCard, or -1 for none.
class ISideProfile {
public:
    // In the profile's order.
    virtual std::vector<ProfileCard> GetCards() const = 0;
    virtual std::vector<ProfileTrap> GetTraps() const = 0;
    virtual std::optional<ProfileCard> FindCard(int cardId) const = 0;
    virtual int GetLeaderCardId() const = 0;
    virtual int GetTowerTier() const = 0;

    virtual bool TryGetTalentValue(DbStatType dbStatType, float& value) const = 0;
    virtual bool TryGetAbilValue(int cardId, DbStatType dbStatType, float& value) const = 0;
    virtual bool TryGetAbilValueByAbilId(int cardId, int abilId, float& value) const = 0;
    virtual bool TryGetItemValue(int cardId, DbStatType dbStatType, float& value) const = 0;
    // The stats of the card's units, or of the unit `uid` when the card is -1.
    virtual UnitStats MakeUnitStats(int cardId, int uid) const = 0;
    // What summoning the card costs; a Wyvel's is that of its skill.
    virtual int GetSpCost(int cardId, bool isWyvel, const DbCardSkill_Record* wyvelSkill) const = 0;

protected:
    ~ISideProfile() = default;
};

}  // namespace Ostrevan::Ingame::Model
