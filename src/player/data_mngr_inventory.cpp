// Scrolls, tokens and buffs, and the limits on cards and items.
#include "core/tables/db_ingame_rule.h"
#include "player/amounts.h"
#include "player/data_mngr.h"

namespace Ostrevan {

namespace {

// Adds to the stack of the same type, or appends a new stack for that type first, so a type
// without a stack needs no preparation by the caller.
template <class Kind>
void AddToStack(std::vector<Kind>& stacks, const Kind& addition) {
    Kind* stack = FindStack(stacks, addition.type);
    AddAmount((stack ? *stack : stacks.emplace_back(addition.type)).stack, addition.stack);
}

}  // namespace

// The reward entry does not depend on the user: without one, the scrolls are still listed as a
// reward. An amount of 0 or less is not listed.
void DataMngr::AddScroll(Scroll newScroll, bool addToReward, bool addToRewardHead, RewardFromType from) {
    if (_user) AddToStack(_user->scrolls, newScroll);
    if (addToReward && newScroll.stack > 0)
        AddReward(RewardType::Scroll, newScroll.type, newScroll.stack, addToRewardHead, from);
}

// Works as AddScroll does. A token's type is the id of the card it belongs to, as the token draw
// for chests shows.
void DataMngr::AddToken(Token newToken, bool addToReward, bool addToRewardHead, RewardFromType from) {
    if (_user) AddToStack(_user->tokens, newToken);
    if (addToReward && newToken.stack > 0)
        AddReward(RewardType::Token, newToken.type, newToken.stack, addToRewardHead, from);
}

// A running buff starts again; it never stacks.
void DataMngr::AddBuff(Buff newBuff, bool addToReward, bool addToRewardHead, RewardFromType from) {
    if (_user) _user->GetBuff(newBuff.type)->Update();
    // The reward names the buff by its enum number and has the fixed amount 1, as a buff has no
    // stack to count.
    if (addToReward && newBuff.type > UserBuffType::None)
        AddReward(RewardType::Buff, static_cast<int>(newBuff.type), 1, addToRewardHead, from);
}

void DataMngr::AddScrollList(const std::vector<Scroll>& list, bool addToReward, bool addToRewardHead,
                             RewardFromType from) {
    for (const Scroll& scroll : list) AddScroll(scroll, addToReward, addToRewardHead, from);
}

void DataMngr::AddTokenList(const std::vector<Token>& list, bool addToReward, bool addToRewardHead,
                            RewardFromType from) {
    for (const Token& token : list) AddToken(token, addToReward, addToRewardHead, from);
}

void DataMngr::AddBuffList(const std::vector<Buff>& list, bool addToReward, bool addToRewardHead, RewardFromType from) {
    for (const Buff& buff : list) AddBuff(buff, addToReward, addToRewardHead, from);
}

// Turns a value below 1 into 0, which IsTooMany reads as no limit.
int DataMngr::GetCountLimit(IngameRule type) {
    return DbIngameRule::instance()->GetValue(type) < 1 ? 0 : DbIngameRule::instance()->GetIntValue(type);
}

bool DataMngr::IsTooMany(IngameRule type, int& count, int& max) const {
    // Both are set before the first return, so callers may pass uninitialized variables.
    count = max = 0;
    if (type != IngameRule::MaxCardCount && type != IngameRule::MaxItemCount) return false;
    if (_user) count = static_cast<int>(type == IngameRule::MaxCardCount ? _user->cards.size() : _user->items.size());
    max = GetCountLimit(type);
    // Reaching the limit is already too many, since the question is whether one more fits: with a
    // limit of 200, 199 gives false and 200 gives true.
    return max > 0 && count >= max;  // A limit below 1 limits nothing.
}

bool DataMngr::IsTooManyWithErrMsg(IngameRule type) {
    int count;
    int max;
    if (!IsTooMany(type, count, max)) return false;
    // The screens only add the message; without them the result is the same.
    if (_ui) _ui->ShowError_TooMany(type == IngameRule::MaxCardCount, type == IngameRule::MaxItemCount);
    return true;
}

bool DataMngr::IsTooManyWithErrMsg() {
    int count;
    int max;
    // Both checks run before either result is used, so that a single message can name cards and
    // items together. The second call overwrites count and max, which are not needed here.
    const bool cards = IsTooMany(IngameRule::MaxCardCount, count, max);
    const bool items = IsTooMany(IngameRule::MaxItemCount, count, max);
    if (_ui && (cards || items)) _ui->ShowError_TooMany(cards, items);
    return cards || items;
}

void DataMngr::ResetCache() {
    // A store that has not been created is skipped.
    for (DataStore<int>* seen : {cachedCards.get(), cachedItems.get(), cachedRewardableShopAd.get()}) {
        if (seen) seen->Reset();
    }
    // These two answers are remembered apart from the stores, so they need their own reset.
    ResetComposableCards();
    ResetComposableItems();
}

}  // namespace Ostrevan
