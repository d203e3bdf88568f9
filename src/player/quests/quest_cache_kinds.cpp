// What each category of quest measures, and how it is shown.
#include "core/tables/db_ability.h"
#include "core/tables/db_card.h"
#include "core/tables/db_sprint_tier.h"
#include "core/tables/db_stage_tower_tier.h"
#include "player/profile_owner.h"
#include "player/quests/quest_cache_set.h"
#include "player/user.h"

namespace Ostrevan {

namespace {

using enum QuestCategory;

// A line that reads the profile; without one its value is 0.
template <QuestCategory Category>
class QuestKind : public QuestCache {
public:
    using QuestCache::QuestCache;
    QuestCategory GetQuestCategory() const final { return Category; }

private:
    virtual int Read(User& user) = 0;
    // Final, so a kind supplies Read instead and can count on a user being there.
    int ReadUserVal() final { return CurrentUser() ? Read(*CurrentUser()) : 0; }
};

// A line that counts an action: today's in a daily set, else all.
template <QuestCategory Category, int ActionCounter::*Total, int ActionCounter::*Daily>
class CounterQuest : public QuestKind<Category> {
public:
    using QuestKind<Category>::QuestKind;

protected:
    // The two counters are template arguments, pointers to members, so one class serves all these
    // kinds. A StagePlay line in a daily set reads stagePlay_daily, and elsewhere stagePlay.
    int Read(User& user) override { return user.actCounter.*(this->IsDailyQuest() ? Daily : Total); }
};

// A line whose text does not name the target.
template <class Base>
class PlainText : public Base {
public:
    using Base::Base;
    void ShowText(Label* label) override { this->ShowTextArgs(label, {}); }
};

// A line whose target is a row of a table of tiers.
template <QuestCategory Category, class Tiers>
class TierQuest : public QuestKind<Category> {
public:
    using QuestKind<Category>::QuestKind;

    // The target doubles as the key of the tier's row: a step with target 3 shows the icon and the
    // name of row 3.
    void ShowIcon(Sprite* sprite) override {
        DbSpriteUtil::SetSprite(sprite, SpriteData::FindAtlas(&SpriteData::questAtlas),
                                Tiers::instance()->GetStr(this->GetQuestVal(), Tiers::Str::icon));
    }
    void ShowText(Label* label) override {
        this->ShowTextArgs(label, {Tiers::instance()->GetLocalStr(this->GetQuestVal(), Tiers::Local::name)});
    }
    // A tier is reached or not, so the comparison itself is shown as the value, out of 1. With
    // target 3, tier 2 reads "0 / 1" and tier 4 reads "1 / 1".
    void ShowNumber(Label* label, ProgressBar* bar) override {
        QuestCache::ShowNumber(label, bar, this->GetUserVal() >= this->GetQuestVal(), 1);
    }
};

using Counts = ActionCounter;
using QuestCache_StagePlay = CounterQuest<StagePlay, &Counts::stagePlay, &Counts::stagePlay_daily>;
using QuestCache_TowerPlay = CounterQuest<TowerPlay, &Counts::towerPlay, &Counts::towerPlay_daily>;
using QuestCache_SprintPlay = CounterQuest<SprintPlay, &Counts::sprintPlay, &Counts::sprintPlay_daily>;
using QuestCache_StageBoxOpen = CounterQuest<StageBoxOpen, &Counts::stageGoalGet, &Counts::stageGoalGet_daily>;
using QuestCache_ItemCompose = CounterQuest<ItemCompose, &Counts::itemCompose, &Counts::itemCompose_daily>;
using QuestCache_ItemGamble = CounterQuest<ItemGamble, &Counts::itemGamble, &Counts::itemGamble_daily>;
using QuestCache_ItemLevelUp = PlainText<CounterQuest<ItemLevelUp, &Counts::itemLevelUp, &Counts::itemLevelUp_daily>>;

// A player whose cards can use no more tokens cannot buy any, and is let off.
struct QuestCache_TokenGamble : CounterQuest<TokenGamble, &Counts::tokenGamble, &Counts::tokenGamble_daily> {
    using CounterQuest::CounterQuest;
    // Returning the target as the player's value makes the comparison in UpdateCompleted hold for
    // whichever step the line is on.
    int Read(User& user) override { return user.CanGetCharacterToken() ? CounterQuest::Read(user) : GetQuestVal(); }
};

// Counts the cleared stages of type 0. The progress level is the highest playable stage, not the
// last one won, so level 8 gives 7. A user without that progress gets 0.
struct QuestCache_StageClear : QuestKind<StageClear> {
    using QuestKind::QuestKind;
    int Read(User& user) override { return user.GetProgress(0) ? user.GetProgress(0)->level - 1 : 0; }
};

struct QuestCache_Nickname : PlainText<QuestKind<Nickname>> {
    using PlainText::PlainText;
    int Read(User& user) override { return user.nameChanged; }
};

// There is one counter for this kind, so a line in a daily set reads the same number as one in
// another set.
struct QuestCache_DataSave : PlainText<QuestKind<DataSave>> {
    using PlainText::PlainText;
    int Read(User& user) override { return user.actCounter.cloudSave; }
};

struct QuestCache_TalentLevel : QuestKind<TalentLevel> {
    using QuestKind::QuestKind;
    int Read(User& user) override { return user.talent; }
};

// Reached once every other line of its set is finished.
class QuestCache_DailyComplete : public PlainText<QuestKind<DailyComplete>> {
public:
    // The set owns this line through a shared pointer, so the line refers back weakly; a shared
    // pointer here would form a cycle and neither would be freed.
    QuestCache_DailyComplete(int questType, bool isDailyQuest, std::weak_ptr<const IQuestCacheSet> set)
        : PlainText(questType, isDailyQuest), _set(std::move(set)) {}

private:
    // Gives 1 when the other lines are finished, else 0. With three other lines of which two are
    // finished, the third ends the loop with 0. It looks only at their claimed state and not at
    // their values, so the order in which the lines are updated does not matter.
    int Read(User&) override {
        const std::shared_ptr<const IQuestCacheSet> set = _set.lock();
        if (!set) return 0;
        bool anyFinished = false;
        // QuestCacheSet::AddQuest passes itself as the set, and that kind holds lines, so the list
        // is not null.
        for (const std::shared_ptr<QuestCache>& line : *set->GetQuestCaches()) {
            // The line has to pass over itself, since it can only be finished after its own last
            // step has been completed and claimed.
            if (line->GetQuestCategory() == DailyComplete) continue;
            // Reaching the target is not enough: the last step of the other line must have been
            // claimed as well.
            if (!line->HasNoMoreQuest()) return 0;
            anyFinished = true;
        }
        // Stays false when there is no other line, so a set of this kind alone does not complete
        // itself.
        return anyFinished;
    }

    std::weak_ptr<const IQuestCacheSet> _set;
};

// Tiers are compared as plain numbers with >=, so a higher number counts as further along.
struct QuestCache_Tier : TierQuest<Tier, DbStageTowerTier> {
    using TierQuest::TierQuest;
    int Read(User& user) override { return user.infiniteTower.tier; }
};

struct QuestCache_SprintTier : TierQuest<SprintTier, DbSprintTier> {
    using TierQuest::TierQuest;
    int Read(User& user) override { return user.actCounter.sprintMaxTier; }
};

struct QuestCache_ItemLevel : QuestKind<ItemLevel> {
    using QuestKind::QuestKind;
    // The highest level among the items of the type that the quest type's row names, or 0 without
    // one. With levels 3, 7 and 5 of that type and a 9 of another, the result is 7.
    int Read(User& user) override {
        const int type = GetTypeInt(DbQuestType_Int::item_type);
        int highest = 0;
        for (const std::shared_ptr<Item>& item : user.items) {
            if (item->level > highest && item->typeInt() == type) highest = item->level;
        }
        return highest;
    }
};

struct QuestCache_ItemGet : QuestKind<ItemGet> {
    using QuestKind::QuestKind;
    // The grade comes from the quest type's row, so lines of this category can each count a
    // different grade.
    int Read(User& user) override { return user.actCounter.GetItemGet(GetTypeInt(DbQuestType_Int::item_grade)); }
};

std::string CardName(int cardId) {
    return DbCard::instance()->GetLocalStr(cardId, DbCard_Local::name);
}

struct QuestCache_CardGet : QuestKind<CardGet> {
    using QuestKind::QuestKind;
    // Owning the card counts as 1 and lacking it as 0, so a target of 1 means having it. GetCard
    // looks the user up itself, which is why the parameter is unused.
    int Read(User&) override { return GetCard() != nullptr; }
    void ShowIcon(Sprite* sprite) override { DbCard::instance()->SetStrSprite(sprite, GetCardId(), DbCard_Str::icon); }
    void ShowText(Label* label) override { ShowTextArgs(label, {CardName(GetCardId())}); }
};

struct QuestCache_CardLevel : QuestKind<CardLevel> {
    using QuestKind::QuestKind;
    // A card that the user does not own has level 0, so the line starts from there and needs no
    // separate case.
    int Read(User&) override { return GetCardLevel(); }
    void ShowText(Label* label) override { ShowTextArgs(label, {CardName(GetCardId()), GetQuestVal()}); }
};

struct QuestCache_CardAbilLevel : QuestKind<CardAbilLevel> {
    using QuestKind::QuestKind;
    // The ability number comes from the type's row, already counted from 0. A card that is not
    // owned gives 0.
    int Read(User&) override { return GetCardAbilLevel(); }
    void ShowIcon(Sprite* sprite) override {
        DbAbility::instance()->SetStrSprite(sprite, GetCardAbilId(), DbAbility_Str::icon);
    }
    void ShowText(Label* label) override {
        ShowTextArgs(label,
                     {DbAbility::instance()->GetLocalStr(GetCardAbilId(), DbAbility_Local::name), GetQuestVal()});
    }
};

}  // namespace

// The table stores the category as a number that is cast straight to the enum. The order of the
// enumerators is therefore part of the data: one inserted in the middle would shift the meaning of
// the rows after it.
std::shared_ptr<QuestCache> QuestCache::Make(int type, bool daily, std::weak_ptr<const IQuestCacheSet> set) {
    switch (static_cast<QuestCategory>(DbQuestType::instance()->GetInt(type, DbQuestType_Int::category))) {
        case StageClear: return std::make_shared<QuestCache_StageClear>(type, daily);
        case StagePlay: return std::make_shared<QuestCache_StagePlay>(type, daily);
        case TowerPlay: return std::make_shared<QuestCache_TowerPlay>(type, daily);
        case Nickname: return std::make_shared<QuestCache_Nickname>(type, daily);
        case DataSave: return std::make_shared<QuestCache_DataSave>(type, daily);
        case TalentLevel: return std::make_shared<QuestCache_TalentLevel>(type, daily);
        case TokenGamble: return std::make_shared<QuestCache_TokenGamble>(type, daily);
        case StageBoxOpen: return std::make_shared<QuestCache_StageBoxOpen>(type, daily);
        // The one kind that needs its set, to look at the other lines.
        case DailyComplete: return std::make_shared<QuestCache_DailyComplete>(type, daily, std::move(set));
        case Tier: return std::make_shared<QuestCache_Tier>(type, daily);
        case ItemCompose: return std::make_shared<QuestCache_ItemCompose>(type, daily);
        case ItemGamble: return std::make_shared<QuestCache_ItemGamble>(type, daily);
        case ItemLevelUp: return std::make_shared<QuestCache_ItemLevelUp>(type, daily);
        case ItemLevel: return std::make_shared<QuestCache_ItemLevel>(type, daily);
        case ItemGet: return std::make_shared<QuestCache_ItemGet>(type, daily);
        case CardGet: return std::make_shared<QuestCache_CardGet>(type, daily);
        case CardLevel: return std::make_shared<QuestCache_CardLevel>(type, daily);
        case CardAbilLevel: return std::make_shared<QuestCache_CardAbilLevel>(type, daily);
        case SprintPlay: return std::make_shared<QuestCache_SprintPlay>(type, daily);
        case SprintTier: return std::make_shared<QuestCache_SprintTier>(type, daily);
        // Takes in None and numbers outside the enum. AddQuest then leaves the type out of its
        // set.
        default: return nullptr;
    }
}

}  // namespace Ostrevan
