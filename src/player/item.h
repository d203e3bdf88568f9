#pragma once

#include <memory>
#include <vector>

#include "player/grade_weight.h"

namespace Ostrevan {

class Card;
class DbItem_Record;
enum class ItemType;
struct Scroll;

struct ItemSecondaryStat {
    int statId = 0;
    float value = 0;
};

// What an item is, whoever owns it.
class Base_Item {
public:
    virtual ~Base_Item() = default;

    // Draws secondary stats until there is one for each grade.
    virtual void Update();
    static int GetRandomItemId(int type);

    std::vector<ItemSecondaryStat> secondaryStats() const;
    const DbItem_Record* record() const;
    int typeInt() const;
    ItemType type() const { return static_cast<ItemType>(typeInt()); }
    int statId() const;
    float statValue() const;

    bool isMaxGrade() const;
    // What the next level needs.
    int levelUpGrade() const;
    int levelUpScroll() const;
    int levelUpCost() const;
    bool isMaxLevel() const { return levelUpScroll() < 1 || levelUpCost() < 1; }
    bool needUpgradeToLevelup() const { return grade < levelUpGrade(); }

    int item_id = 0;  // In the item table. In a table's reward, 0 stands for a random item.
    int grade = 1;
    int level = 1;
    std::vector<int> secondary;
    OSV_FIELDS(item_id, grade, level, secondary)
};

// An item of the profile or of a reward.
class Item : public Base_Item {
public:
    static constexpr int UpgradeSelectCount = 3;

    Item() = default;
    explicit Item(int itemId, int itemGrade = 1);

    // Draws whatever a table's reward left open.
    void Update() override;
    int GetRandomGrade() const { return GradeWeight::Draw(grades); }
    void Upgrade();

    bool isNew() const;
    void SetOld() const;

    // These read the current profile.
    Scroll* GetScroll() const;
    std::shared_ptr<Card> GetEquippedCard() const;
    bool hasLevelUpCost() const;
    bool hasLevelUpScroll() const;
    bool canLevelUpSkipCost() const { return hasLevelUpScroll() && !isMaxLevel() && !needUpgradeToLevelup(); }
    bool canLevelUp() const { return hasLevelUpCost() && canLevelUpSkipCost(); }

    bool GetDecomposeReward(int& scroll, int& gold) const;

    int id = 0;         // Of this instance.
    int card_id = 0;    // The instance id of the card that carries it.
    int card_slot = 0;  // Numbered like the item types.
    std::vector<GradeWeight> grades;
    int itemType = 0;  // Of a random item.
    bool delete_ = false;
    OSV_DERIVED_FIELDS(Base_Item, id, card_id, card_slot, grades, itemType, StoredAs("delete", delete_))
};

}  // namespace Ostrevan
