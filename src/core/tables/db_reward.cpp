/*
 * Resolves rewards to a table key, grade and count, and builds the names and counts that labels
 * show. A bundle is asked for an amount or an entry, while a granted reward carries its own id and
 * count, and for cards and items that id is looked up among the owned goods. Both paths end in the
 * same kind of result, so naming works from type, key and grade alone. A failed lookup leaves the
 * type None, which has an empty name.
 */
#include "core/tables/db_reward.h"

#include "core/tables/db_card.h"
#include "core/tables/db_item.h"
#include "core/tables/db_scroll.h"

namespace Ostrevan {
namespace {

using enum RewardType;

// The range test relies on the order in which RewardType declares its values: a type inserted
// between Exp and GoldKey becomes an amount. IsEntry depends on the order in the same way.
bool IsAmount(RewardType type) {
    return type >= Exp && type <= GoldKey;
}

bool IsEntry(RewardType type) {
    return type >= Item && type <= Buff;
}

bool IsCounted(RewardType type) {
    return IsAmount(type) || type == Scroll || type == Token;
}

// Both outputs are written in either case, so a failed lookup leaves zeros rather than the
// caller's earlier values.
bool Answer(const std::optional<RewardEntry>& entry, int& dbKey, int& grade) {
    dbKey = entry ? entry->dbKey : 0;
    grade = entry ? entry->grade : 0;
    return entry.has_value();
}

std::optional<RewardEntry> EntryOf(const Reward& reward) {
    const IOwnedGoods* owned = IOwnedGoods::instance;
    switch (reward.type) {
        case Scroll:
        case Token:
        case Buff: return RewardEntry{reward.id};
        // Cards and items are looked up by the reward's id among the owned goods, which also know
        // the grade. Without an IOwnedGoods instance they stay unresolved.
        case Wyvel:
        case Unit: return owned ? owned->FindOwnedCard(reward.id) : std::nullopt;
        case Item: return owned ? owned->FindOwnedItem(reward.id) : std::nullopt;
        default: return RewardEntry{};
    }
}

}  // namespace

const DbReward* DbReward::instance() {
    static const DbReward reward;
    return &reward;
}

bool DbReward::TryGetRewardDbKey(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber, int& dbKey,
                                 int& grade) const {
    if (!rewardFig) return Answer(std::nullopt, dbKey, grade);
    // A type outside the entry range has no entry to look for, so a default one stands in and the
    // lookup succeeds. The reward number matters only for entries.
    return Answer(IsEntry(rewardType) ? rewardFig->GetEntry(rewardType, rewardNumber) : RewardEntry{}, dbKey, grade);
}

bool DbReward::TryGetRewardDbKey(const Reward* reward, int& dbKey, int& grade) const {
    return Answer(reward ? EntryOf(*reward) : std::nullopt, dbKey, grade);
}

DbReward::Shown DbReward::Resolve(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const {
    Shown shown;
    if (TryGetRewardDbKey(rewardType, rewardFig, rewardNumber, shown.dbKey, shown.grade)) shown.type = rewardType;
    return shown;
}

DbReward::Shown DbReward::Resolve(const Reward* reward) const {
    Shown shown;
    if (TryGetRewardDbKey(reward, shown.dbKey, shown.grade)) shown.type = reward->type;
    return shown;
}

bool DbReward::TryGetRewardCount(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber,
                                 int& count) const {
    count = 0;
    if (!rewardFig || !IsCounted(rewardType)) return false;
    if (IsAmount(rewardType)) {
        // An amount of 0 is still an answer: the result is true with a count of 0, whereas a
        // missing entry gives false.
        count = rewardFig->GetAmount(rewardType);
        return true;
    }
    const std::optional<RewardEntry> entry = rewardFig->GetEntry(rewardType, rewardNumber);
    if (entry) count = entry->count;
    return entry.has_value();
}

bool DbReward::TryGetRewardCount(const Reward* reward, int& count) const {
    const bool counted = reward && IsCounted(reward->type);
    count = counted ? reward->count : 0;
    return counted;
}

RewardType DbReward::GetRewardType(const IRewardBundle* rewardFig) const {
    if (!rewardFig) return None;
    // Amounts win over entries, and the order of the list decides between amounts: a bundle with 5
    // gems and 100 gold gives Gem.
    for (RewardType type : {Exp, Gem, Gold, Energy, Revival, BoxKey, GoldKey}) {
        if (rewardFig->GetAmount(type) > 0) return type;
    }
    for (RewardType type : {Item, Scroll, Unit, Token, Buff}) {
        const std::optional<RewardEntry> first = rewardFig->GetEntry(type, 0);
        // A bundle is asked for Unit entries only, so the card's own type decides whether the
        // answer becomes Wyvel.
        if (first) return type == Unit && DbCard::GetCardType(first->dbKey) == CardType::Wyvel ? Wyvel : type;
    }
    return None;
}

std::string DbReward::ApplyGradeColor(const std::string& str, int grade) const {
    constexpr int kFirstColouredGrade = 2;
    constexpr std::array kColours{"[5FDD3E]", "[3E97FF]", "[D356DF]", "[01BDB3]"};
    // Grade 2 takes colour 0 and grade 5 colour 3. Grade 1 is too low and grade 6 gives 6 - 2 = 4,
    // past the last index, so both leave the text plain.
    if (grade < kFirstColouredGrade || grade - kFirstColouredGrade >= std::ssize(kColours)) return str;
    return kColours[grade - kFirstColouredGrade] + str + "[-]";
}

std::string DbReward::GetNameStr(RewardType rewardType, int dbKey, int grade) const {
    switch (rewardType) {
        case Wyvel:
        case Unit: return ApplyGradeColor(DbCard::instance()->GetLocalStr(dbKey, DbCard_Local::name), grade);
        case Item: return ApplyGradeColor(DbItem::instance()->GetLocalStr(dbKey, DbItem_Local::name), grade);
        // A scroll's grade is ignored. Amounts, tokens and buffs fall through to the default and
        // have no name here.
        case Scroll: return DbScroll::instance()->GetLocalStr(dbKey, DbScroll_Local::name);
        default: return {};
    }
}

std::string DbReward::GetNameStr(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const {
    const Shown shown = Resolve(rewardType, rewardFig, rewardNumber);
    return GetNameStr(shown.type, shown.dbKey, shown.grade);
}

std::string DbReward::GetNameStr(const Reward* reward) const {
    const Shown shown = Resolve(reward);
    return GetNameStr(shown.type, shown.dbKey, shown.grade);
}

// An empty name is passed on to the label rather than skipped.
void DbReward::SetNameLabel(Label* label, RewardType rewardType, int dbKey, int grade) const {
    DbLabelUtil::SetText(label, GetNameStr(rewardType, dbKey, grade));
}

void DbReward::SetNameLabel(Label* label, RewardType rewardType, const IRewardBundle* rewardFig,
                            int rewardNumber) const {
    DbLabelUtil::SetText(label, GetNameStr(rewardType, rewardFig, rewardNumber));
}

void DbReward::SetNameLabel(Label* label, const Reward* reward) const {
    DbLabelUtil::SetText(label, GetNameStr(reward));
}

std::string DbReward::GetCountStr(RewardType rewardType, int count) const {
    return IsCounted(rewardType) ? FormatNumber(count, "N0") : "";
}

std::string DbReward::GetCountStr(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) const {
    int count = 0;
    return TryGetRewardCount(rewardType, rewardFig, rewardNumber, count) ? GetCountStr(rewardType, count) : "";
}

// The count comes straight from the reward without a lookup in the owned goods; the overload
// called here returns an empty text for types that are not counted.
std::string DbReward::GetCountStr(const Reward* reward) const {
    return reward ? GetCountStr(reward->type, reward->count) : "";
}

void DbReward::SetCountLabel(Label* label, RewardType rewardType, int count) const {
    DbLabelUtil::SetText(label, GetCountStr(rewardType, count));
}

void DbReward::SetCountLabel(Label* label, RewardType rewardType, const IRewardBundle* rewardFig,
                             int rewardNumber) const {
    DbLabelUtil::SetText(label, GetCountStr(rewardType, rewardFig, rewardNumber));
}

void DbReward::SetCountLabel(Label* label, const Reward* reward) const {
    DbLabelUtil::SetText(label, GetCountStr(reward));
}

}  // namespace Ostrevan
