/*
 * Keeps one quest line's current step and remembers its target, the player's value and whether the
 * step is completed. A getter computes its value only when that is empty. Moving to another step
 * empties the target and the completed answer but not the player's value, so after the profile
 * changes UpdateCompleted has to run before IsCompleted can be relied on to show it.
 */
#include "player/quests/quest_cache.h"

#include "core/tables/db_card.h"
#include "engine/math/math.h"
#include "engine/ui/progress_bar.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan {

const RewardFigure* QuestCache::GetCachedRewardFigure() const {
    return DbQuest::instance()->GetCachedRewardFigure(_questId);
}

int QuestCache::GetQuestVal() {
    if (!_questVal) UpdateQuestVal();
    return *_questVal;
}

int QuestCache::GetUserVal() {
    if (!_userVal) UpdateUserVal();
    return *_userVal;
}

bool QuestCache::IsCompleted() {
    if (!_isCompleted) UpdateCompleted();
    return *_isCompleted;
}

void QuestCache::UpdateQuestVal() {
    _questVal = DbQuest::instance()->GetInt(_questId, DbQuest_Int::value);
}

void QuestCache::UpdateCompleted() {
    // Reads the player's value again first, since GetUserVal alone would return the remembered
    // one. A line whose last step is claimed is not completed, whatever the value.
    UpdateUserVal();
    _isCompleted = !_hasNoMoreQuest && GetUserVal() >= GetQuestVal();
}

void QuestCache::SetQuest(int questId) {
    _questId = questId;
    _hasNoMoreQuest = false;
    _questVal.reset();
    _isCompleted.reset();
}

// Past the last step the line stays on questId and is marked as finished. The mark is set after
// SetQuest, which clears it.
void QuestCache::SetNextQuest(int questId) {
    const DbQuest_Record* next = DbQuest::instance()->GetNextRecord(GetDbQuest(questId));
    SetQuest(next ? next->GetKey() : questId);
    _hasNoMoreQuest = !next;
}

// Without a first step the line is left as it was.
bool QuestCache::Restart() {
    const DbQuest_Record* first = DbQuest::instance()->GetRecord(_questType, 1);
    if (first) SetQuest(first->GetKey());
    return first != nullptr;
}

void QuestCache::ShowIcon(Sprite* sprite) {
    DbQuestType::instance()->SetStrSprite(sprite, _questType, DbQuestType_Str::icon);
}

void QuestCache::ShowText(Label* label) {
    ShowTextArgs(label, {GetQuestVal()});
}

void QuestCache::ShowTextArgs(Label* label, LabelArgs args) const {
    DbQuestType::instance()->SetLocalLabel(label, _questType, DbQuestType_Local::local, args);
}

void QuestCache::ShowNumber(Label* label, ProgressBar* bar) {
    ShowNumber(label, bar, GetUserVal(), GetQuestVal());
}

void QuestCache::ShowNumber(Label* label, ProgressBar* bar, int userVal, int questVal) {
    DbLabelUtil::SetText(label, FormatText("{0} / {1}", userVal, questVal));
    // A target below 1 fills the bar and avoids a division by zero. Otherwise 3 of 4 gives 0.75,
    // and 6 of 4 is held at 1.
    if (bar) bar->SetValue(questVal < 1 ? 1 : Clamp01(static_cast<float>(userVal) / static_cast<float>(questVal)));
}

std::shared_ptr<Card> QuestCache::GetCard(int card_id) {
    const User* user = CurrentUser();
    if (!user) return nullptr;
    const auto card = std::ranges::find(user->cards, card_id, &Card::card_id);
    return card == user->cards.end() ? nullptr : *card;
}

bool QuestCache::TryGetCardId(int& card_id) const {
    return DbQuestType::instance()->TryGetInt(_questType, DbQuestType_Int::card_id, card_id);
}

int QuestCache::GetCardLevel() const {
    const std::shared_ptr<Card> card = GetCard();
    return card ? card->level : 0;
}

bool QuestCache::TryGetCardAbilNum(int& abilNum) const {
    abilNum = GetCardAbilNum();
    return GetDbQuestType() != nullptr;
}

// The table counts abilities from 1.
int QuestCache::GetCardAbilNum() const {
    // Ability 1 in the table is 0 here. A missing type row gives 0 too, which TryGetCardAbilNum
    // tells apart by its result.
    return GetDbQuestType() ? GetTypeInt(DbQuestType_Int::card_abilNum) - 1 : 0;
}

int QuestCache::GetCardAbilLevel(int abilNumber) const {
    const std::shared_ptr<Card> card = GetCard();
    return card ? card->GetAbilLevel(abilNumber) : 0;
}

bool QuestCache::TryGetCardAbilId(int& abilId) const {
    abilId = GetCardAbilId();
    return abilId > 0;
}

int QuestCache::GetCardAbilId() const {
    return DbCard::instance()->GetAbilId(GetCardId(), GetCardAbilNum());
}

}  // namespace Ostrevan
