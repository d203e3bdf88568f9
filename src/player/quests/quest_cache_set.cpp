/*
 * Answers for a group of quest lines whether one can be claimed and whether all are finished, and
 * remembers both until they are cleared. A plain set asks its lines; the card tab holds a plain
 * set for each card and passes the work on to them. A full update visits every line, while the
 * shorter search goes from the back and stops at the first line to claim.
 */
#include "player/quests/quest_cache_set.h"

#include <algorithm>

namespace Ostrevan {

std::shared_ptr<IQuestCacheSet> FindQuestSet(const IQuestCacheSet::Sets& sets, int setId) {
    const auto set = std::ranges::find(sets, setId, &IQuestCacheSet::GetSetId);
    return set == sets.end() ? nullptr : *set;
}

// Two passes, because any_of stops at the first hit and would leave the later sets without an
// update.
bool UpdateAllQuestSets(const IQuestCacheSet::Sets& sets) {
    for (const auto& set : sets) set->UpdateAllQuests();
    return std::ranges::any_of(sets, &IQuestCacheSet::HasCompleted);
}

// Sets in front of the first hit from the back are not updated.
bool UpdateQuestSetsUntilCompleted(const IQuestCacheSet::Sets& sets) {
    return std::any_of(sets.rbegin(), sets.rend(), [](const auto& set) {
        set->UpdateCompleted();
        return set->HasCompleted();
    });
}

void QuestCacheSetBase::UpdateCompleted() {
    // A false answer is searched for again, since the player's values may have grown; a true one
    // stays until ClearCompleted.
    if (_hasCompleted != true) _hasCompleted = FindCompleted();
}

bool QuestCacheSetBase::HasCompleted() {
    if (!_hasCompleted) UpdateCompleted();
    return *_hasCompleted;
}

void QuestCacheSetBase::ClearCompleted() {
    _hasCompleted.reset();
    _hasNoMoreQuests.reset();
}

bool QuestCacheSetBase::HasNoMoreQuests() {
    if (!_hasNoMoreQuests) UpdateNoMoreQuests();
    return *_hasNoMoreQuests;
}

std::shared_ptr<QuestCache> QuestCacheSet::AddQuest(int questType) {
    // The weak pointer is only usable if a shared pointer already owns this set, so sets are made
    // with make_shared.
    const std::shared_ptr<QuestCache> line = QuestCache::Make(questType, _isDailyQuestSet, weak_from_this());
    if (!line || !line->Restart()) return nullptr;
    _quests.push_back(line);
    _hasNoMoreQuests.reset();
    return line;
}

void QuestCacheSet::UpdateAllQuests() {
    for (const auto& line : _quests) line->UpdateCompleted();
    _hasCompleted = std::ranges::any_of(_quests, &QuestCache::IsCompleted);
    UpdateNoMoreQuests();
}

bool QuestCacheSet::FindCompleted() {
    return std::any_of(_quests.rbegin(), _quests.rend(), [](const auto& line) {
        line->UpdateCompleted();
        return line->IsCompleted();
    });
}

void QuestCacheSet::UpdateNoMoreQuests() {
    // True for a set without lines, as all_of is for an empty range.
    _hasNoMoreQuests = std::ranges::all_of(_quests, &QuestCache::HasNoMoreQuest);
}

void QuestCacheSet::ClearDailyQuests() {
    if (!_isDailyQuestSet) return;
    for (const auto& line : _quests) line->Restart();
    ClearCompleted();
}

void QuestCacheSet::Sort() {
    // A copy, since a line may look at the others of its set to tell whether it is completed.
    Quests sorted = _quests;
    // False sorts before true: a line to claim has the key (false, false), one in progress (true,
    // false) and a finished one (true, true). Equal keys keep their order.
    std::ranges::stable_sort(sorted, {},
                             [](const auto& line) { return std::pair(!line->IsCompleted(), line->HasNoMoreQuest()); });
    std::ranges::move(sorted, _quests.begin());
}

std::shared_ptr<IQuestCacheSet> QuestCacheSet_CardTab::GetCardQuestCacheSet(int card_id) const {
    return FindQuestSet(_questSets, card_id);
}

std::shared_ptr<QuestCache> QuestCacheSet_CardTab::AddQuest(int questType) {
    const int cardId = DbQuestType::instance()->GetInt(questType, DbQuestType_Int::card_id);
    if (cardId == 0) return nullptr;
    std::shared_ptr<IQuestCacheSet> set = GetCardQuestCacheSet(cardId);
    // The set for a card is made with its first quest type and found again by card id for the next
    // ones.
    if (!set) set = _questSets.emplace_back(std::make_shared<QuestCacheSet>(cardId, _isDailyQuestSet));
    _hasNoMoreQuests.reset();
    return set->AddQuest(questType);
}

void QuestCacheSet_CardTab::UpdateAllQuests() {
    _hasCompleted = UpdateAllQuestSets(_questSets);
    UpdateNoMoreQuests();
}

bool QuestCacheSet_CardTab::FindCompleted() {
    return UpdateQuestSetsUntilCompleted(_questSets);
}

void QuestCacheSet_CardTab::UpdateNoMoreQuests() {
    _hasNoMoreQuests = std::ranges::all_of(_questSets, &IQuestCacheSet::HasNoMoreQuests);
}

void QuestCacheSet_CardTab::ClearCompleted() {
    // The cards' sets remember answers of their own, and clearing only the tab's would bring the
    // old ones back.
    for (const auto& set : _questSets) set->ClearCompleted();
    QuestCacheSetBase::ClearCompleted();
}

void QuestCacheSet_CardTab::ClearDailyQuests() {
    if (!_isDailyQuestSet) return;
    for (const auto& set : _questSets) set->ClearDailyQuests();
    ClearCompleted();
}

void QuestCacheSet_CardTab::Sort() {
    for (const auto& set : _questSets) set->Sort();
}

}  // namespace Ostrevan
