#pragma once

#include <memory>
#include <vector>

#include "core/tables/card_types.h"
#include "core/tables/reward.h"
#include "player/item.h"

namespace Ostrevan {

struct Token;

// What a card is, whoever owns it.
class Base_Card {
public:
    static constexpr int kLeaderCardId = 101;
    static constexpr int kAbilityCount = 5;

    virtual ~Base_Card() = default;

    // Draws the skill type when none is drawn yet.
    virtual void Update();
    int GetRandomSkillType() const;
    static int GetRandomWyvelId();

    int skill() const;
    // Told by the id's range when the table lacks the card.
    CardType type() const;
    CardType cardType() const { return type(); }
    RewardType rewardType() const;
    bool isLeader() const { return type() == CardType::Leader; }
    bool isMinion() const { return type() == CardType::Normal; }
    bool isWyvel() const { return type() == CardType::Wyvel; }
    bool isBoss() const { return type() == CardType::Boss; }
    int spCost() const;

    bool isMaxGrade() const;
    bool isMaxLevel() const;
    int levelUpCost() const;
    int levelUpToken() const;

    // An ability opens at level 1 the first time it is asked for once the card's level allows it.
    int GetAbilLevel(int abilNumber) const;
    void SetAbilLevel(int abilNumber, int abilLevel) { StoreAbilLevel(abilNumber, abilLevel); }
    void IncAbilLevel(int abilNumber) { SetAbilLevel(abilNumber, GetAbilLevel(abilNumber) + 1); }
    int GetAbilLevelUpCost(int abilNumber) const;
    int GetAbilLevelUpToken(int abilNumber) const;
    bool IsAbilMaxLevel(int abilNumber) const;

    int card_id = 0;  // In the card table. In a table's reward, 0 stands for a random Wyvel.
    int grade = 1;
    int level = 1;
    int skillType = 0;
    mutable std::vector<int> abilLevels;  // Empty until first asked for.
    OSV_FIELDS(card_id, grade, level, skillType, abilLevels)

private:
    void StoreAbilLevel(int abilNumber, int abilLevel) const;
};

// A card of the profile or of a reward.
class Card : public Base_Card {
public:
    static constexpr int MaxItemSlot = 3;
    static constexpr int WyvelGambleCount = 2;

    Card() = default;
    explicit Card(int cardId, int cardGrade = 1);

    // Draws whatever a table's reward left open.
    void Update() override;
    int GetRandomGrade() const { return GradeWeight::Draw(grades); }

    bool isNew() const;
    void SetOld() const;

    // These read the current profile.
    std::vector<std::shared_ptr<Item>> GetItems() const;
    bool isEquipped() const;
    Token* GetToken() const;
    int GetTokenCount() const;
    // How many more tokens its levels and abilities can use, beyond those owned or waiting in the idle chest.
    int GetMaxRestToken() const;
    bool hasLevelUpCost() const;
    bool hasLevelUpToken() const { return !isMaxLevel() && GetTokenCount() >= levelUpToken(); }
    bool canLevelUpSkipCost() const { return hasLevelUpToken(); }
    bool canLevelUp() const { return hasLevelUpToken() && hasLevelUpCost(); }
    bool HasAbilLevelUpCost(int abilNumber) const;
    bool HasAbilLevelUpToken(int abilNumber) const { return GetTokenCount() >= GetAbilLevelUpToken(abilNumber); }
    bool CanAbilLevelUp(int abilNumber) const {
        return !IsAbilMaxLevel(abilNumber) && HasAbilLevelUpCost(abilNumber) && HasAbilLevelUpToken(abilNumber);
    }

    // Runes and card stacks are retired.
    int GetRune(int /*index*/) const { return -1; }
    static int GetCardMaxStack(CardType, int /*cardLevel*/) { return 0; }
    static int GetCardStack(int /*cardDotCardId*/) { return 0; }

    int id = 0;  // Of this instance.
    bool delete_ = false;
    std::vector<GradeWeight> grades;
    int count = 0;
    OSV_DERIVED_FIELDS(Base_Card, id, StoredAs("delete", delete_), grades, count)
};

// A card with its items, as the game server and other players see it.
class Multiplay_Card : public Base_Card {
public:
    Multiplay_Card() = default;
    explicit Multiplay_Card(const Base_Card& card) : Base_Card(card) {}

    std::vector<Base_Item> items;
    OSV_DERIVED_FIELDS(Base_Card, items)
};

}  // namespace Ostrevan
