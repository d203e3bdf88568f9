/*
 * Describes a card's columns, the questions that one row can answer and the table that answers
 * them by card id. Many table methods take a row that may be null and either give a default or
 * hand the work to the record. Two results are kept after their first use: a record's parsed skill
 * types and the table's index of ids, which is why const methods write to mutable fields.
 */
#pragma once

#include "core/tables/card_types.h"
#include "core/tables/db_table.h"
#include "core/tables/reward.h"

namespace Ostrevan {

// Named but not defined here, because this header only hands out pointers to it.
class DbCardSkill_Record;

// The skills column is a text column that holds a JSON array; GetSkillTypes parses it.
OSV_COLUMNS(DbCard,
            Ints(type, tokenType, sp, jobType, atkType, ability1_id, ability2_id, ability3_id, ability4_id, ability5_id,
                 leaderSkillIndex),
            Floats(cool, coolUpRatio, dpsDivision), Bools(), Strs(icon, iconOff, icon_token, skills),
            IntArrs(shopIcon, uIds, gradeUnit, sameUnit), Locals(name));

// One card.
class DbCard_Record : public DbRecord<DbCard_Columns> {
public:
    static constexpr int NullLeaderSkillIndex = -1;
    // Text ids that go to the label along with the card's name, one for gaining a card and one for
    // raising its level.
    static constexpr int AcquisitionLocalId = 1526;
    static constexpr int LevelUpLocalId = 1527;
    static constexpr int CardTypeSize = 4;
    // The position is the slot number: slot 0 reads ability1_id and slot 4 reads ability5_id.
    // GetAbilIdField indexes this array and TryGetAbilNumber returns positions in it, so a change
    // of order would renumber the slots.
    static constexpr std::array AbilIdFields{Int::ability1_id, Int::ability2_id, Int::ability3_id, Int::ability4_id,
                                             Int::ability5_id};

    // A slot outside 0 to 4 has no column and no ability: a saved card may list more slots than there are.
    static std::optional<Int> GetAbilIdField(int abilNumber);
    // Gives 0 for a slot that does not exist, so callers need no range check of their own.
    int GetAbilId(int abilNumber) const;
    int GetLeaderSkillIndex() const { return NullLeaderSkillIndex; }
    // The reference points into this record and lives no longer than it does.
    const std::vector<int>& GetSkillTypes() const;

    static std::string GetSpStr(int sp) { return std::to_string(sp); }
    void SetNameAndCardGet(Label* label) const;
    void SetNameAndLevelUp(Label* label) const;

    static Asset<Atlas> GetCardAtlas();
    // A sprite that depends only on a value: a job, attack, card or stat type, or a grade.
    static std::string GetSpriteName(CardSpriteType spriteType, int value, Asset<Atlas>& atlas);
    static std::string GetBossTypeSpriteName(std::string_view iconSpriteName);
    static std::vector<std::string> GetCardTypeWhiteSpriteNames();
    static std::vector<std::string> GetCardTypeBlackSpriteNames();
    static std::vector<std::string> GetCardTypeBlackBigSpriteNames();
    static std::vector<std::string> GetStatTypeSpriteNames();
    std::string GetRecordSpriteName(CardSpriteType spriteType, Asset<Atlas>& atlas, int grade = 0) const;
    void SetRecordSprite(Sprite* sprite, CardSpriteType spriteType, int grade = 0) const;
    std::string GetIntSpriteName(Int t, Asset<Atlas>& atlas) const override;
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override;

protected:
    std::string GetIntLabelText(Int t) const override;

private:
    // Empty until GetSkillTypes is first called; an empty vector inside means that the card was
    // parsed and has none.
    mutable std::optional<std::vector<int>> _skillTypes;
};

// The cards that a player collects, by card id.
class DbCard : public DbTable<DbCard, DbCard_Record> {
public:
    // A dpsDivision must be greater than this to count as set.
    static constexpr float FloatToler = 0.0001f;
    static constexpr int NullLeaderSkillIndex = DbCard_Record::NullLeaderSkillIndex;

    // An id without a row is judged by its range.
    static int GetCardTypeInt(int card_id) { return static_cast<int>(GetCardType(card_id)); }
    static CardType GetCardType(int card_id);
    // Leader and normal cards count as units, Wyvel cards as their own kind, and the rest as None.
    static RewardType GetRewardType(CardType cardType);
    // Holds the cards of type Normal, without the leader. The reference is valid until ClearKeys
    // drops the index.
    const std::vector<int>& GetMinionCardIds() const { return GetIndex().minionCardIds; }
    const std::vector<int>& GetWyvelCardIds() const { return GetIndex().wyvelCardIds; }
    // The card that puts a unit into battle.
    bool TryGetId(int uid, int& cardId) const { return TryGetValue(GetIndex().uidToId, uid, cardId); }

    // A null row gives a shared default list in place of a record's own.
    const std::vector<int>& GetSkillTypes(Row row) const;
    bool TryGetSkillTypes(Row row, std::vector<int>& value) const { return Answer(row, GetSkillTypes(row), value); }
    int GetLeaderSkillIndex(Row) const { return NullLeaderSkillIndex; }
    bool TryGetLeaderSkillIndex(Row row, int& value) const { return Answer(row, NullLeaderSkillIndex, value); }
    // The button skill of a Wyvel card.
    const DbCardSkill_Record* GetUserWyvelSkillData(Row row) const;
    // A null row gives 0, as a slot without a column does.
    int GetAbilId(Row row, int abilNumber) const { return row ? row->GetAbilId(abilNumber) : 0; }
    // The highest slot that holds the ability, else -1.
    bool TryGetAbilNumber(Row row, int abilId, int& abilNumber) const;
    // What turns the attack stat into the attack value shown.
    bool TryGetDpsDevision(int cardId, float& dpsDivision) const;

    // The card id matters only for attack, whose format carries that card's divisor; other stats
    // look the same for every card.
    std::string GetStatLabelText(int cardId, UnitStatType statType, float value) const;
    // The same text in brackets, with a plus sign for values of 0 or more, to be shown as a
    // change.
    std::string GetItemStatLabelText(int cardId, UnitStatType statType, float value) const;
    // Both values are formatted with one format, and the results come back through the last three
    // parameters.
    void GetLevelUpStatLabelTexts(int cardId, UnitStatType statType, float beforeStat, float afterStat,
                                  std::string& before, std::string& after, std::string& statUp) const;
    void GetLevelLabelTexts(int beforeLevel, int afterLevel, std::string& before, std::string& after,
                            std::string& levelUp) const;
    void SetStatLabel(Label* label, int cardId, UnitStatType statType, float value) const;
    void SetItemStatLabel(Label* label, int cardId, UnitStatType statType, float value) const;
    void SetLevelUpStatLabels(Label* beforeLabel, Label* afterLabel, Label* upLabel, int cardId, UnitStatType statType,
                              float beforeStat, float afterStat) const;
    void SetLevelLabels(Label* beforeLabel, Label* afterLabel, Label* upLabel, int beforeLevel, int afterLevel) const;
    void SetSpCost(Label* label, int sp) const;
    void SetNameAndCardGet(Label* label, Row row) const;
    void SetNameAndLevelUp(Label* label, Row row) const;

    void SetSprite(Sprite* sprite, CardSpriteType spriteType, int value) const;
    void SetSprite(Sprite* sprite, Row row, CardSpriteType spriteType, int grade) const;
    void SetCardSlotSprite(Sprite* sprite, CardType cardType) const;

protected:
    // Extends the base class's reset, because the index would otherwise go on naming cards of the
    // earlier load.
    void ClearKeys() override;

private:
    // Built in one go by GetIndex, so the three members describe the same load of the table.
    struct Index {
        std::vector<int> minionCardIds;
        std::vector<int> wyvelCardIds;
        // Keyed by unit id, from both the uIds and the gradeUnit columns.
        std::unordered_map<int, int> uidToId;
    };

    const Index& GetIndex() const;

    // Empty means not built yet. It is filled from const methods without a lock.
    mutable std::optional<Index> _index;
};

}  // namespace Ostrevan
