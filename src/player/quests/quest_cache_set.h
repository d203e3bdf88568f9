#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "player/quests/quest_cache.h"

namespace Ostrevan {

// The quest lines of one tab, or of one card within the card tab.
class IQuestCacheSet {
public:
    using Quests = std::vector<std::shared_ptr<QuestCache>>;
    using Sets = std::vector<std::shared_ptr<IQuestCacheSet>>;

    virtual ~IQuestCacheSet() = default;

    virtual int GetSetId() const = 0;
    // A set holds lines or other sets; the other list is null.
    virtual const Quests* GetQuestCaches() const = 0;
    virtual const Sets* GetCardQuestCacheSets() const = 0;
    virtual std::shared_ptr<QuestCache> AddQuest(int questType) = 0;
    virtual void UpdateAllQuests() = 0;
    // Stops at the first line that can be claimed, and does nothing when one is known already.
    virtual void UpdateCompleted() = 0;
    virtual bool HasCompleted() = 0;
    virtual void ClearCompleted() = 0;
    virtual void ClearDailyQuests() = 0;
    // Lines to claim come first, finished ones last.
    virtual void Sort() = 0;
    virtual bool HasNoMoreQuests() = 0;
};

// The two remembered answers that both kinds of set keep.
class QuestCacheSetBase : public IQuestCacheSet {
public:
    QuestCacheSetBase(int setId, bool isDailyQuestSet) : _setId(setId), _isDailyQuestSet(isDailyQuestSet) {}

    int GetSetId() const override { return _setId; }
    void UpdateCompleted() override;
    bool HasCompleted() override;
    void ClearCompleted() override;
    bool HasNoMoreQuests() override;
    virtual void UpdateNoMoreQuests() = 0;

protected:
    virtual bool FindCompleted() = 0;

    int _setId;
    bool _isDailyQuestSet;
    // Empty while stale.
    std::optional<bool> _hasCompleted;
    std::optional<bool> _hasNoMoreQuests;
};

// A set of lines.
class QuestCacheSet : public QuestCacheSetBase, public std::enable_shared_from_this<QuestCacheSet> {
public:
    using QuestCacheSetBase::QuestCacheSetBase;

    const Quests* GetQuestCaches() const override { return &_quests; }
    const Sets* GetCardQuestCacheSets() const override { return nullptr; }
    std::shared_ptr<QuestCache> AddQuest(int questType) override;
    void UpdateAllQuests() override;
    void UpdateNoMoreQuests() override;
    void ClearDailyQuests() override;
    void Sort() override;

private:
    bool FindCompleted() override;

    Quests _quests;
};

// The card tab: a set for each card, whose id is the card's in the card table.
class QuestCacheSet_CardTab : public QuestCacheSetBase {
public:
    using QuestCacheSetBase::QuestCacheSetBase;

    const Quests* GetQuestCaches() const override { return nullptr; }
    const Sets* GetCardQuestCacheSets() const override { return &_questSets; }
    std::shared_ptr<IQuestCacheSet> GetCardQuestCacheSet(int card_id) const;
    std::shared_ptr<QuestCache> AddQuest(int questType) override;
    void UpdateAllQuests() override;
    void UpdateNoMoreQuests() override;
    void ClearCompleted() override;
    void ClearDailyQuests() override;
    void Sort() override;

private:
    bool FindCompleted() override;

    Sets _questSets;
};

std::shared_ptr<IQuestCacheSet> FindQuestSet(const IQuestCacheSet::Sets& sets, int setId);
// Each updates the sets and answers whether any has a line to claim.
bool UpdateAllQuestSets(const IQuestCacheSet::Sets& sets);
bool UpdateQuestSetsUntilCompleted(const IQuestCacheSet::Sets& sets);

}  // namespace Ostrevan
