/*
 * Builds the quest lines from the type table, groups them into sets by tab and moves them past the
 * steps that the user has claimed. The sets and the lookup by type share the same line objects, so
 * a step moved through one shows in the other. Whether a line can be claimed is remembered here
 * and in the sets, so a change of step has to clear both.
 */
#include "player/quests/quest_cache_ctrl.h"

#include "engine/scene/world.h"
#include "player/profile_owner.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan {

QuestCacheCtrl* QuestCacheCtrl::instance() {
    return &World::Current().Service<QuestCacheCtrl>();
}

// The lookup is emptied first so that ReadDb builds new lines instead of restarting old ones.
// Claims are read last because they move lines that must already exist.
void QuestCacheCtrl::Reload() {
    _sets.clear();
    _dic.clear();
    _hasCompleted.reset();
    ReadDb();
    ReadCompletedQuests();
}

void QuestCacheCtrl::ReadDb() {
    bool restarted = false;
    for (const int type : DbQuestType::instance()->GetKeys()) {
        if (const std::shared_ptr<QuestCache> line = GetQuestCache(type)) {
            restarted |= line->Restart();
        } else if (const int tab = DbQuestType::instance()->GetInt(type, DbQuestType_Int::tab); tab != 0) {
            // A type that the set turns down is stored as null, which GetQuestCache returns just
            // as for an unknown type.
            _dic[type] = GetOrAddSet(tab).AddQuest(type);
        }
    }
    if (restarted) ClearCompleted();
}

IQuestCacheSet& QuestCacheCtrl::GetOrAddSet(int tab) {
    if (const std::shared_ptr<IQuestCacheSet> set = GetQuestCacheSet(tab)) return *set;
    if (tab == kCardTab) return *_sets.emplace_back(std::make_shared<QuestCacheSet_CardTab>(tab, false));
    return *_sets.emplace_back(std::make_shared<QuestCacheSet>(tab, tab == kDailyTab));
}

void QuestCacheCtrl::ReadCompletedQuests() {
    const ServerTimeUtil& clock = *ServerTimeUtil::instance();
    _time = clock.GetServerUnixtime();
    User* user = CurrentUser();
    if (!user) return;
    user->actCounter.CheckDayChange(_time);
    // If a type has two entries, the backward walk lets the one nearer the front win, as each
    // SetNextQuest replaces the step set before.
    for (auto claim = user->quests.rbegin(); claim != user->quests.rend(); ++claim) {
        const std::shared_ptr<QuestCache> line = GetQuestCache(claim->type);
        if (line && (!line->IsDailyQuest() || clock.IsInDayLimit(_time, claim->time))) line->SetNextQuest(claim->id);
    }
    ClearCompleted();
}

void QuestCacheCtrl::AddCompletedQuest(int questType, int questId) {
    const std::shared_ptr<QuestCache> line = GetQuestCache(questType);
    if (!line) return;
    line->SetNextQuest(questId);
    ClearCompleted();
}

void QuestCacheCtrl::CheckDay() {
    const int now = ServerTimeUtil::instance()->GetServerUnixtime();
    if (ServerTimeUtil::instance()->IsInDayLimit(now, _time)) return;
    _time = now;
    if (User* user = CurrentUser()) user->actCounter.CheckDayChange(now);
    for (const auto& set : _sets) set->ClearDailyQuests();
    _hasCompleted.reset();
}

void QuestCacheCtrl::UpdateAllQuests() {
    _hasCompleted = UpdateAllQuestSets(_sets);
}

void QuestCacheCtrl::UpdateCompleted() {
    // Only a known true is kept; an empty or false answer is searched for again.
    if (_hasCompleted != true) _hasCompleted = UpdateQuestSetsUntilCompleted(_sets);
}

bool QuestCacheCtrl::HasCompleted() {
    if (!_hasCompleted) UpdateCompleted();
    return *_hasCompleted;
}

void QuestCacheCtrl::ClearCompleted() {
    for (const auto& set : _sets) set->ClearCompleted();
    _hasCompleted.reset();
}

void QuestCacheCtrl::Sort() {
    for (const auto& set : _sets) set->Sort();
}

std::shared_ptr<QuestCache> QuestCacheCtrl::GetQuestCache(int questType) const {
    const auto entry = _dic.find(questType);
    return entry == _dic.end() ? nullptr : entry->second;
}

}  // namespace Ostrevan
