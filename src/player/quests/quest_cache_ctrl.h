#pragma once

#include <map>

#include "player/quests/quest_cache_set.h"

namespace Ostrevan {

// Every quest line of the current profile, by tab. It is empty until the first Reload.
class QuestCacheCtrl {
public:
    static constexpr int kDailyTab = 2;
    static constexpr int kCardTab = 4;

    static QuestCacheCtrl* instance();

    // After a profile has been loaded. Sets and lines from before are no longer kept up.
    void Reload();
    void ReadDb();
    void ReadCompletedQuests();
    void AddCompletedQuest(int questType, int questId);
    // Restarts the daily lines once a new day has begun.
    void CheckDay();

    void UpdateAllQuests();
    void UpdateCompleted();
    bool HasCompleted();
    void ClearCompleted();
    void Sort();

    std::shared_ptr<IQuestCacheSet> GetQuestCacheSet(int tab) const { return FindQuestSet(_sets, tab); }
    std::shared_ptr<QuestCache> GetQuestCache(int questType) const;
    // Of the last reload or change of day.
    int GetTime() const { return _time; }

private:
    IQuestCacheSet& GetOrAddSet(int tab);

    IQuestCacheSet::Sets _sets;
    std::map<int, std::shared_ptr<QuestCache>> _dic;
    int _time = 0;
    std::optional<bool> _hasCompleted;  // Empty while stale.
};

}  // namespace Ostrevan
