#pragma once

#include <memory>
#include <optional>

#include "core/tables/db_quest.h"
#include "core/tables/db_quest_type.h"

namespace Ostrevan::inline Engine {
class ProgressBar;
}

namespace Ostrevan {

class Card;
class IQuestCacheSet;

// What a line of quests measures.
enum class QuestCategory {
    None,
    StageClear,
    StagePlay,
    TowerPlay,
    Nickname,
    DataSave,
    TalentLevel,
    TokenGamble,
    StageBoxOpen,
    DailyComplete,
    Tier,
    ItemCompose,
    ItemGamble,
    ItemLevelUp,
    ItemLevel,
    ItemGet,
    CardGet,
    CardLevel,
    CardAbilLevel,
    SprintPlay,
    SprintTier,
};

// One line of quests: the step that the player works on, and how far they have come. There is a subclass for each
// category. The player's value is read again only by the Update operations.
class QuestCache {
public:
    // Null for a type without a known category.
    static std::shared_ptr<QuestCache> Make(int questType, bool isDailyQuest, std::weak_ptr<const IQuestCacheSet> set);

    QuestCache(int questType, bool isDailyQuest) : _questType(questType), _isDailyQuest(isDailyQuest) {}
    virtual ~QuestCache() = default;

    virtual QuestCategory GetQuestCategory() const = 0;
    int GetQuestType() const { return _questType; }
    bool IsDailyQuest() const { return _isDailyQuest; }
    int GetQuestId() const { return _questId; }
    const DbQuestType_Record* GetDbQuestType() const { return DbQuestType::instance()->GetRecord(_questType); }
    const DbQuest_Record* GetDbQuest() const { return GetDbQuest(_questId); }
    static const DbQuest_Record* GetDbQuest(int questId) { return DbQuest::instance()->GetRecord(questId); }
    const RewardFigure* GetCachedRewardFigure() const;

    int GetQuestVal();
    int GetUserVal();
    bool IsCompleted();
    // The last step has been claimed.
    bool HasNoMoreQuest() const { return _hasNoMoreQuest; }
    void UpdateQuestVal();
    void UpdateUserVal() { _userVal = ReadUserVal(); }
    void UpdateCompleted();

    void SetQuest(int questId);
    // Moves to the step after that one.
    void SetNextQuest(int questId);
    void SetNextQuest() { SetNextQuest(_questId); }
    // Back to the first step; false when the line has none.
    bool Restart();

    virtual void ShowIcon(Sprite* sprite);
    virtual void ShowText(Label* label);
    virtual void ShowNumber(Label* label, ProgressBar* bar);
    void ShowTextArgs(Label* label, LabelArgs args) const;
    static void ShowNumber(Label* label, ProgressBar* bar, int userVal, int questVal);

    // The card and the ability that the line is about.
    static std::shared_ptr<Card> GetCard(int card_id);
    bool TryGetCardId(int& card_id) const;
    int GetCardId() const { return GetTypeInt(DbQuestType_Int::card_id); }
    std::shared_ptr<Card> GetCard() const { return GetCard(GetCardId()); }
    int GetCardLevel() const;
    bool TryGetCardAbilNum(int& abilNum) const;
    int GetCardAbilNum() const;
    int GetCardAbilLevel(int abilNumber) const;
    int GetCardAbilLevel() const { return GetCardAbilLevel(GetCardAbilNum()); }
    bool TryGetCardAbilId(int& abilId) const;
    int GetCardAbilId() const;

protected:
    virtual int ReadUserVal() = 0;
    int GetTypeInt(DbQuestType_Int column) const { return DbQuestType::instance()->GetInt(_questType, column); }

private:
    int _questType;
    bool _isDailyQuest;
    int _questId = 0;
    bool _hasNoMoreQuest = false;
    // Empty while stale.
    std::optional<int> _questVal;
    std::optional<int> _userVal;
    std::optional<bool> _isCompleted;
};

}  // namespace Ostrevan
